#include "Object.h"

#include <map>
#include <mutex>
#include <string>

namespace {

struct Registry {
  std::mutex mutex;
  std::map<std::string, const CRuntimeClass*> byName;
};

// Built on first use, so libraries may register from their static
// initialisers in any order; never destroyed, so unregistering at unload
// after this library's own statics are gone stays safe.
Registry& GetRegistry() {
  static Registry* registry = new Registry;
  return *registry;
}

}  // namespace

CObject* CRuntimeClass::CreateObject() const {
  return m_pfnCreateObject ? m_pfnCreateObject() : nullptr;
}

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const {
  if (!base) return false;
  for (const CRuntimeClass* rc = this; rc; rc = rc->m_pBaseClass)
    if (rc == base) return true;
  return false;
}

const CRuntimeClass* CRuntimeClass::FromName(const char* className) {
  if (!className) return nullptr;
  Registry& registry = GetRegistry();
  std::lock_guard<std::mutex> lock(registry.mutex);
  auto it = registry.byName.find(className);
  return it == registry.byName.end() ? nullptr : it->second;
}

namespace orv {

RuntimeClassRegistration::RuntimeClassRegistration(const CRuntimeClass* runtimeClass)
    : class_(runtimeClass) {
  Registry& registry = GetRegistry();
  std::lock_guard<std::mutex> lock(registry.mutex);
  // A name registered twice keeps its first class.
  registry.byName.emplace(runtimeClass->m_lpszClassName, runtimeClass);
}

RuntimeClassRegistration::~RuntimeClassRegistration() {
  Registry& registry = GetRegistry();
  std::lock_guard<std::mutex> lock(registry.mutex);
  auto it = registry.byName.find(class_->m_lpszClassName);
  if (it != registry.byName.end() && it->second == class_) registry.byName.erase(it);
}

}  // namespace orv

const CRuntimeClass CObject::classCObject = {"CObject", static_cast<int>(sizeof(CObject)),
                                             CRuntimeClass::kNotSerializable, nullptr, nullptr};
static const orv::RuntimeClassRegistration orvRuntimeClassRegistration_CObject(
    RUNTIME_CLASS(CObject));

const CRuntimeClass* CObject::GetRuntimeClass() const { return RUNTIME_CLASS(CObject); }

void CObject::Serialize(CArchive&) {}

void CObject::AssertValid() const {}

void CObject::Dump(CDumpContext& dc) const {
  dc << "a " << GetRuntimeClass()->m_lpszClassName;
}

bool CObject::IsKindOf(const CRuntimeClass* runtimeClass) const {
  return GetRuntimeClass()->IsDerivedFrom(runtimeClass);
}
