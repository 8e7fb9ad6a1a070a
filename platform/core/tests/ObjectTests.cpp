#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Object.h"

// Sample classes; their names are unique within the test program, as the
// registry requires.
class CObjTestSample : public CObject {
  ORV_DECLARE_SERIAL(CObjTestSample)
 public:
  void Serialize(CArchive& ar) override {
    if (ar.IsStoring())
      ar << m_value;
    else
      ar >> m_value;
  }
  int m_value = 0;
};
ORV_IMPLEMENT_SERIAL(CObjTestSample, CObject, 1)

class CObjTestDerived : public CObjTestSample {
  ORV_DECLARE_SERIAL(CObjTestDerived)
 public:
  void Serialize(CArchive& ar) override {
    CObjTestSample::Serialize(ar);
    if (ar.IsStoring())
      ar << m_text;
    else
      ar >> m_text;
  }
  CString m_text;
};
ORV_IMPLEMENT_SERIAL(CObjTestDerived, CObjTestSample, 2)

class CObjTestOther : public CObject {
  ORV_DECLARE_SERIAL(CObjTestOther)
};
ORV_IMPLEMENT_SERIAL(CObjTestOther, CObject, 0)

class CObjTestDynamic : public CObject {
  ORV_DECLARE_DYNAMIC(CObjTestDynamic)
};
ORV_IMPLEMENT_DYNAMIC(CObjTestDynamic, CObject)

class CObjTestCreatable : public CObject {
  ORV_DECLARE_DYNCREATE(CObjTestCreatable)
};
ORV_IMPLEMENT_DYNCREATE(CObjTestCreatable, CObject)

namespace {

using Bytes = std::vector<BYTE>;

Bytes Bytes16(const char* name) {
  return Bytes(name, name + std::char_traits<char>::length(name));
}

Bytes Cat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

TEST(RuntimeClassTest, ClassInformationAndDerivation) {
  const CRuntimeClass* sample = RUNTIME_CLASS(CObjTestSample);
  EXPECT_STREQ(sample->m_lpszClassName, "CObjTestSample");
  EXPECT_EQ(sample->m_nObjectSize, static_cast<int>(sizeof(CObjTestSample)));
  EXPECT_EQ(sample->m_wSchema, 1u);
  EXPECT_EQ(sample->m_pBaseClass, RUNTIME_CLASS(CObject));

  CObjTestDerived derived;
  const CObject& asObject = derived;
  EXPECT_EQ(asObject.GetRuntimeClass(), RUNTIME_CLASS(CObjTestDerived));
  EXPECT_TRUE(derived.IsKindOf(RUNTIME_CLASS(CObjTestSample)));
  EXPECT_TRUE(derived.IsKindOf(RUNTIME_CLASS(CObject)));
  EXPECT_FALSE(CObjTestSample().IsKindOf(RUNTIME_CLASS(CObjTestDerived)));
  EXPECT_FALSE(derived.IsKindOf(RUNTIME_CLASS(CObjTestOther)));
  EXPECT_FALSE(derived.IsKindOf(nullptr));

  EXPECT_TRUE(derived.IsSerializable());
  EXPECT_FALSE(CObjTestCreatable().IsSerializable());
  EXPECT_FALSE(CObjTestDynamic().IsSerializable());

  EXPECT_EQ(RUNTIME_CLASS(CObjTestDynamic)->CreateObject(), nullptr);
  std::unique_ptr<CObject> made(RUNTIME_CLASS(CObjTestCreatable)->CreateObject());
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetRuntimeClass(), RUNTIME_CLASS(CObjTestCreatable));

  std::ostringstream out;
  CDumpContext dc(&out);
  derived.Dump(dc);
  EXPECT_EQ(out.str(), "a CObjTestDerived");
}

TEST(RuntimeClassTest, RegistryFindsClassesByExactName) {
  EXPECT_EQ(CRuntimeClass::FromName("CObjTestDerived"), RUNTIME_CLASS(CObjTestDerived));
  EXPECT_EQ(CRuntimeClass::FromName("CObject"), RUNTIME_CLASS(CObject));
  EXPECT_EQ(CRuntimeClass::FromName("CObjTestDynamic"), RUNTIME_CLASS(CObjTestDynamic));
  EXPECT_EQ(CRuntimeClass::FromName("cobjtestderived"), nullptr);
  EXPECT_EQ(CRuntimeClass::FromName(nullptr), nullptr);

  // A class leaves the registry with its registration (a library unloading).
  static const CRuntimeClass transient = {"CObjTestTransient", 8, 0, nullptr,
                                          RUNTIME_CLASS(CObject)};
  {
    orv::RuntimeClassRegistration registration(&transient);
    EXPECT_EQ(CRuntimeClass::FromName("CObjTestTransient"), &transient);
  }
  EXPECT_EQ(CRuntimeClass::FromName("CObjTestTransient"), nullptr);
}

Bytes StoreObject(const CObject* object) {
  CMemFile file;
  CArchive ar(&file, CArchive::store);
  ar << object;
  ar.Close();
  return file.Detach();
}

TEST(ArchiveObjectTest, TagsAndRoundTrip) {
  EXPECT_EQ(StoreObject(nullptr), (Bytes{0x00, 0x00}));

  CObjTestDerived derived;
  derived.m_value = 0x0A0B0C0D;
  derived.m_text = "ok";
  const Bytes bytes = StoreObject(&derived);
  const Bytes expected = Cat({{0xFF, 0xFF, 0x02, 0x00, 0x0F, 0x00},
                              Bytes16("CObjTestDerived"),
                              {0x0D, 0x0C, 0x0B, 0x0A, 0x02, 'o', 'k'}});
  EXPECT_EQ(bytes, expected);

  CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
  CArchive ar(&file, CArchive::load);
  CObjTestSample* loaded = nullptr;
  ar >> loaded;  // a derived object read as its base class
  std::unique_ptr<CObjTestSample> owner(loaded);
  ASSERT_NE(loaded, nullptr);
  ASSERT_EQ(loaded->GetRuntimeClass(), RUNTIME_CLASS(CObjTestDerived));
  EXPECT_EQ(loaded->m_value, 0x0A0B0C0D);
  EXPECT_EQ(static_cast<CObjTestDerived*>(loaded)->m_text, "ok");

  CMemFile nullFile("\0\0", 2);
  CArchive nullAr(&nullFile, CArchive::load);
  CObject* none = &derived;
  nullAr >> none;
  EXPECT_EQ(none, nullptr);

  // A class that cannot be read from an archive is not written either.
  CObjTestCreatable creatable;
  try {
    StoreObject(&creatable);
    FAIL() << "no exception";
  } catch (const CArchiveException& e) {
    EXPECT_EQ(e.m_cause, CArchiveException::badClass);
  }
}

TEST(ArchiveObjectTest, ReadingRefusesWhatItCannotTrust) {
  auto header = [](WORD schema, const char* name) {
    const Bytes n = Bytes16(name);
    return Cat({{0xFF, 0xFF, static_cast<BYTE>(schema), static_cast<BYTE>(schema >> 8),
                 static_cast<BYTE>(n.size()), 0x00},
                n});
  };
  const Bytes value = {1, 0, 0, 0};
  struct Case {
    const char* what;
    Bytes bytes;
    const CRuntimeClass* requested;
    int cause;
  } cases[] = {
      {"unknown class", Cat({header(1, "CObjTestUnknown"), value}), nullptr,
       CArchiveException::badClass},
      {"not derived from the requested class", header(0, "CObjTestOther"),
       RUNTIME_CLASS(CObjTestSample), CArchiveException::badClass},
      {"base where the derived class is requested", Cat({header(1, "CObjTestSample"), value}),
       RUNTIME_CLASS(CObjTestDerived), CArchiveException::badClass},
      {"not serialisable", header(0xFFFF, "CObjTestCreatable"), nullptr,
       CArchiveException::badClass},
      {"other schema", Cat({header(2, "CObjTestSample"), value}), nullptr,
       CArchiveException::badSchema},
      {"reference to an earlier object", {0x01, 0x80}, nullptr, CArchiveException::badIndex},
      {"name cut short", {0xFF, 0xFF, 0x01, 0x00, 0x20, 0x00, 'C'}, nullptr,
       CArchiveException::endOfFile},
      // The object is created, then its data runs out: it must not leak.
      {"object data cut short", Cat({header(1, "CObjTestSample"), {1, 0}}), nullptr,
       CArchiveException::endOfFile},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CMemFile file(c.bytes.data(), static_cast<UINT>(c.bytes.size()));
    CArchive ar(&file, CArchive::load);
    try {
      delete ar.ReadObject(c.requested);
      ADD_FAILURE() << "no exception";
    } catch (const CArchiveException& e) {
      EXPECT_EQ(e.m_cause, c.cause);
    }
  }
}

}  // namespace
