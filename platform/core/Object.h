// CObject and its run-time class information: class name, size, schema,
// factory and base class, a process-wide registry for lookup by name, and the
// macros that give a class these.
//
// Every class that uses an ORV_IMPLEMENT_* macro is registered by name while
// its library is loaded. Names compare case-sensitively.
#pragma once

#include <ostream>

#include "Archive.h"
#include "OrvString.h"
#include "OrvTypes.h"

class CObject;
class CDumpContext;

struct CRuntimeClass {
  // Marks a class that can be created but not read from an archive.
  static constexpr UINT kNotSerializable = 0xFFFF;

  const char* m_lpszClassName;
  int m_nObjectSize;
  UINT m_wSchema;
  CObject* (*m_pfnCreateObject)();
  const CRuntimeClass* m_pBaseClass;

  // A new object, or nullptr when the class is not dynamically creatable.
  CObject* CreateObject() const;
  bool IsDerivedFrom(const CRuntimeClass* base) const;
  bool IsSerializable() const { return m_wSchema != kNotSerializable; }

  // The registered class of that name, or nullptr.
  static const CRuntimeClass* FromName(const char* className);
};

namespace orv {
// Registers a class for FromName while it lives (one static object per class).
class RuntimeClassRegistration {
 public:
  explicit RuntimeClassRegistration(const CRuntimeClass* runtimeClass);
  ~RuntimeClassRegistration();
  RuntimeClassRegistration(const RuntimeClassRegistration&) = delete;
  RuntimeClassRegistration& operator=(const RuntimeClassRegistration&) = delete;

 private:
  const CRuntimeClass* class_;
};
}  // namespace orv

// Diagnostic output of Dump(); writes nowhere unless given a stream.
class CDumpContext {
 public:
  explicit CDumpContext(std::ostream* out = nullptr) : m_out(out) {}
  int GetDepth() const { return m_depth; }
  void SetDepth(int depth) { m_depth = depth; }
  template <typename T>
  CDumpContext& operator<<(const T& value) {
    if (m_out) *m_out << value;
    return *this;
  }
  CDumpContext& operator<<(const CString& text) { return *this << text.GetString(); }

 private:
  std::ostream* m_out;
  int m_depth = 0;
};

class CObject {
 public:
  static const CRuntimeClass classCObject;

  virtual const CRuntimeClass* GetRuntimeClass() const;
  virtual ~CObject() = default;
  virtual void Serialize(CArchive& ar);
  virtual void AssertValid() const;
  virtual void Dump(CDumpContext& dc) const;

  bool IsKindOf(const CRuntimeClass* runtimeClass) const;
  bool IsSerializable() const { return GetRuntimeClass()->IsSerializable(); }

 protected:
  CObject() = default;
  // Copies only through derived classes, so a bare CObject is never sliced off.
  CObject(const CObject&) = default;
  CObject& operator=(const CObject&) = default;
};

#define RUNTIME_CLASS(Class) (&Class::class##Class)

#define ORV_DECLARE_DYNAMIC(Class) \
 public:                           \
  static const CRuntimeClass class##Class; \
  const CRuntimeClass* GetRuntimeClass() const override;

#define ORV_DECLARE_DYNCREATE(Class) \
  ORV_DECLARE_DYNAMIC(Class)         \
  static CObject* CreateObject();

#define ORV_DECLARE_SERIAL(Class) \
  ORV_DECLARE_DYNCREATE(Class)    \
  friend CArchive& operator>>(CArchive& ar, Class*& object);

#define ORV_IMPLEMENT_RUNTIMECLASS_(Class, Base, schema, create)                           \
  const CRuntimeClass Class::class##Class = {#Class, static_cast<int>(sizeof(Class)), \
                                             (schema), (create), RUNTIME_CLASS(Base)};  \
  const CRuntimeClass* Class::GetRuntimeClass() const { return RUNTIME_CLASS(Class); }     \
  static const orv::RuntimeClassRegistration orvRuntimeClassRegistration_##Class(          \
      RUNTIME_CLASS(Class));

#define ORV_IMPLEMENT_DYNAMIC(Class, Base) \
  ORV_IMPLEMENT_RUNTIMECLASS_(Class, Base, CRuntimeClass::kNotSerializable, nullptr)

#define ORV_IMPLEMENT_DYNCREATE(Class, Base)                          \
  CObject* Class::CreateObject() { return new Class; }                \
  ORV_IMPLEMENT_RUNTIMECLASS_(Class, Base, CRuntimeClass::kNotSerializable, \
                              &Class::CreateObject)

#define ORV_IMPLEMENT_SERIAL(Class, Base, schema)                                   \
  CObject* Class::CreateObject() { return new Class; }                              \
  ORV_IMPLEMENT_RUNTIMECLASS_(Class, Base, (schema), &Class::CreateObject)          \
  CArchive& operator>>(CArchive& ar, Class*& object) {                              \
    object = static_cast<Class*>(ar.ReadObject(RUNTIME_CLASS(Class)));              \
    return ar;                                                                      \
  }

// Object framing of CArchive::WriteObject/ReadObject.
CArchive& operator<<(CArchive& ar, const CObject* object);
CArchive& operator>>(CArchive& ar, CObject*& object);
