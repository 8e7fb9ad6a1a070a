// The method of a KF result, as the HV-83 and HC-83 libraries both hold it:
// its name, the parameter blocks stored before the edit information, the
// edit information, and the constant block written last (version "2.00";
// a "1.00" method has the default constants). Also the print block's item
// rule. Each library declares and implements its classes with these macros,
// passing its own block list, class names and module-state macro.
#pragma once

#include "Object.h"
#include "OleDateTime.h"
#include "OrvString.h"
#include "TdocEditInformation.h"
#include "TdocKFParts.h"
#include "TdocKFRules.h"
#include "TdocRecordMacros.h"

// Print items of a method's print block, X(short, Name, default) in item
// order (item 0 first): kItem<Name> numbers them; the getter of an item
// answers GetDefaultPrint of its number, the setter stores the flag.
#define ORV_KF_PRINT_ITEM_NUMBER(type, name, def) kItem##name,
#define ORV_KF_PRINT_ITEM_ACCESSORS(type, name, def)              \
  type Get##name() const { return GetDefaultPrint(kItem##name); } \
  void Set##name(const type& value) { m_##name = value; }
#define ORV_KF_PRINT_ITEM_CASE(type, name, def) \
  case kItem##name:                             \
    return m_##name;

// The edit information's fields: X(type, Name).
#define ORV_KF_EDIT_INFO_FIELDS(X) \
  X(COleDateTime, CreateDate)      \
  X(CString, CreateOprator)        \
  X(COleDateTime, EditDate)        \
  X(CString, EditOprator)          \
  X(int, EditCount)

#define ORV_KF_METHOD_COPY_BLOCK(Class, name) m_##name = src.m_##name;
#define ORV_KF_METHOD_INIT_BLOCK(Class, name) m_##name.InitParameter();
#define ORV_KF_METHOD_SERIALIZE_BLOCK(Class, name) m_##name.Serialize(ar);
#define ORV_KF_METHOD_SPAN_BLOCK(Class, name) at = Class::StoredSpan(a, at);
#define ORV_KF_METHOD_BLOCK_IN(Class, name) \
  p = ::orv::tdoc::BlockIn(p, end, ::orv::tdoc::PartIn(e, &Self::m_##name));
#define ORV_KF_METHOD_DELEGATE_EDIT_INFO(type, name) ORV_TDOC_DELEGATE(EditInfo, type, name)

// A method's flat Get<Block><Field> and Set<Block><Field> of every field of
// a block, over the block's list X(type, Name, default).
#define ORV_KF_METHOD_TITR(type, name, def) ORV_TDOC_DELEGATE(TitrPara, type, name)
#define ORV_KF_METHOD_CTRL(type, name, def) ORV_TDOC_DELEGATE(CtrlPara, type, name)
#define ORV_KF_METHOD_CALC(type, name, def) ORV_TDOC_DELEGATE(CalcPara, type, name)
#define ORV_KF_METHOD_PRINT(type, name, def) ORV_TDOC_DELEGATE(PrintPara, type, name)
#define ORV_KF_METHOD_REAGENT(type, name, def) ORV_TDOC_DELEGATE(ReagentPara, type, name)
#define ORV_KF_METHOD_OPTION(type, name, def) ORV_TDOC_DELEGATE(OptionPara, type, name)
#define ORV_KF_METHOD_REPEAT(type, name, def) ORV_TDOC_DELEGATE(RepeatPara, type, name)
#define ORV_KF_METHOD_SERVICE(type, name, def) ORV_TDOC_DELEGATE(ServicePara, type, name)
#define ORV_KF_METHOD_MAKER(type, name, def) ORV_TDOC_DELEGATE(MakerPara, type, name)
#define ORV_KF_METHOD_CONST(type, name, def) ORV_TDOC_DELEGATE(ConstPara, type, name)

// Declares the method Class: life cycle, name, whole blocks (BLOCKS is the
// list X(Class, Name) of the blocks stored before the edit information),
// the constants ConstClass, the edit information and its flat accessors;
// leaves the class in its public section for the blocks' flat accessors.
#define ORV_KF_DECLARE_METHOD(Class, BLOCKS, ConstClass)                \
  ORV_TDOC_DECLARE_LIFECYCLE(Class)                                     \
  CString GetMethodName() const { return m_MethodName; }                \
  void SetMethodName(const CString& value) { m_MethodName = value; }    \
  BLOCKS(ORV_TDOC_PART_ACCESSORS)                                       \
  ORV_TDOC_PART_ACCESSORS(ConstClass, ConstPara)                        \
  ORV_TDOC_PART_ACCESSORS(CTdocEditInformation, EditInfo)               \
  ORV_KF_EDIT_INFO_FIELDS(ORV_KF_METHOD_DELEGATE_EDIT_INFO)             \
  /* The offset past a "2.00" method stored at offset at past the */    \
  /* read position, or kNoSpan; StoredIn walks a "2.00" method where */ \
  /* it lies in the buffer (TdocFields.h). */                           \
  static std::size_t StoredSpan(CArchive& ar, std::size_t at);          \
  static const BYTE* StoredIn(const BYTE* p, const BYTE* end, Class* element); \
                                                                        \
 private:                                                               \
  static const ::orv::tdoc::ClassHeader& StoredHeader();                \
  static std::size_t MembersSpan(CArchive& ar, std::size_t at);         \
  void LoadFields(CArchive& ar, const CString& version);                \
  void SerializeBlocks(CArchive& ar);                                   \
                                                                        \
  CString m_MethodName;                                                 \
  BLOCKS(ORV_TDOC_PART_MEMBER)                                          \
  ConstClass m_ConstPara;                                               \
  CTdocEditInformation m_EditInfo;                                      \
                                                                        \
 public:

// Each block carries its own header and version and judges them itself:
// one it does not read keeps its values and the next reads on.
#define ORV_KF_IMPLEMENT_METHOD(MANAGE, Class, BLOCKS)                                     \
  ORV_TDOC_IMPLEMENT_LIFECYCLE(Class)                                                      \
  Class& Class::operator=(const Class& src) {                                              \
    MANAGE();                                                                              \
    m_MethodName = src.m_MethodName;                                                       \
    BLOCKS(ORV_KF_METHOD_COPY_BLOCK)                                                       \
    m_ConstPara = src.m_ConstPara;                                                         \
    m_EditInfo = src.m_EditInfo;                                                           \
    return *this;                                                                          \
  }                                                                                        \
  void Class::InitParameter() {                                                            \
    MANAGE();                                                                              \
    m_MethodName.Empty();                                                                  \
    BLOCKS(ORV_KF_METHOD_INIT_BLOCK)                                                       \
    m_ConstPara.InitParameter();                                                           \
    m_EditInfo.InitParameter();                                                            \
  }                                                                                        \
  const ::orv::tdoc::ClassHeader& Class::StoredHeader() {                                  \
    static const ::orv::tdoc::ClassHeader header(#Class, "2.00");                         \
    return header;                                                                         \
  }                                                                                        \
  /* The name, the blocks, the edit information and the constants. */                     \
  std::size_t Class::MembersSpan(CArchive& a, std::size_t at) {                            \
    at = ::orv::tdoc::SpanText(a, at);                                                     \
    BLOCKS(ORV_KF_METHOD_SPAN_BLOCK)                                                       \
    at = CTdocEditInformation::StoredSpan(a, at);                                          \
    return decltype(m_ConstPara)::StoredSpan(a, at);                                       \
  }                                                                                        \
  /* Every block checked whole before any is assigned. */                                \
  const BYTE* Class::StoredIn(const BYTE* p, const BYTE* end, Class* element) {            \
    using Self = Class;                                                                    \
    return ::orv::tdoc::HeaderThenChecked<ORV_TDOC_HEADER_BYTES(Class, "2.00")>(           \
        StoredHeader(), p, end, element, [](const BYTE* p, const BYTE* end, auto e) {     \
          p = ::orv::tdoc::ValueIn(p, end, ::orv::tdoc::PartIn(e, &Self::m_MethodName));   \
          BLOCKS(ORV_KF_METHOD_BLOCK_IN)                                                   \
          p = ::orv::tdoc::BlockIn(p, end, ::orv::tdoc::PartIn(e, &Self::m_EditInfo));     \
          return ::orv::tdoc::BlockIn(p, end, ::orv::tdoc::PartIn(e, &Self::m_ConstPara)); \
        });                                                                                \
  }                                                                                        \
  std::size_t Class::StoredSpan(CArchive& ar, std::size_t at) {                            \
    return ::orv::tdoc::SpanIn<Class>(ar, at);                                             \
  }                                                                                        \
  void Class::Serialize(CArchive& ar) {                                                    \
    MANAGE();                                                                              \
    const ::orv::tdoc::ClassHeader& header = StoredHeader();                               \
    if (ar.IsStoring()) {                                                                  \
      header.Store(ar);                                                                    \
      ar << m_MethodName;                                                                  \
      SerializeBlocks(ar);                                                                 \
      m_ConstPara.Serialize(ar);                                                           \
      return;                                                                              \
    }                                                                                      \
    if (::orv::tdoc::LoadIn(ar, *this)) return;                                            \
    /* In place only when every block is there with its own header. */                   \
    ::orv::tdoc::LoadObject(                                                               \
        ar, *this, header, {"1.00", "2.00"},                                               \
        [&](Class& loaded, const CString& version) { loaded.LoadFields(ar, version); },    \
        [](CArchive& a) { return ::orv::tdoc::SpanEnd(a, MembersSpan(a, 0)); });           \
  }                                                                                        \
  void Class::LoadFields(CArchive& ar, const CString& version) {                           \
    ar >> m_MethodName;                                                                    \
    SerializeBlocks(ar);                                                                   \
    m_ConstPara.InitParameter();                                                           \
    if (version == "2.00") m_ConstPara.Serialize(ar);                                      \
  }                                                                                        \
  void Class::SerializeBlocks(CArchive& ar) {                                              \
    BLOCKS(ORV_KF_METHOD_SERIALIZE_BLOCK)                                                  \
    m_EditInfo.Serialize(ar);                                                              \
  }

// The print block Class: HEAD(X) the format and the graph and data-list
// switches, ITEMS(X) the report items in item order (item 0 first), both
// X(short, Name, default). The item getters answer GetDefaultPrint of their
// item; the setters store the switch.
#define ORV_KF_DECLARE_PRINT_PARA(Class, HEAD, ITEMS)                             \
  ORV_TDOC_DECLARE_LIFECYCLE(Class)                                               \
  enum Item { ITEMS(ORV_KF_PRINT_ITEM_NUMBER) kItemCount };                       \
  HEAD(ORV_TDOC_ACCESSORS)                                                        \
  ITEMS(ORV_KF_PRINT_ITEM_ACCESSORS)                                              \
  /* 0 prints nothing, 1 every item, 2 the standard set, 3 the stored switches. */ \
  short GetDefaultPrint(int item) const;                                          \
  ORV_TDOC_DECLARE_BLOCK_SPAN(Class)                                              \
  void LoadFields(CArchive& ar);                                                  \
  short StoredItem(int item) const;                                               \
  HEAD(ORV_TDOC_MEMBER)                                                           \
  ITEMS(ORV_TDOC_MEMBER)                                                          \
                                                                                  \
 public:

// FIELDS is HEAD followed by ITEMS, the stored order.
#define ORV_KF_IMPLEMENT_PRINT_PARA(MANAGE, Class, FIELDS, ITEMS)            \
  ORV_TDOC_IMPLEMENT_BLOCK_IN(MANAGE, Class, FIELDS, "1.00")                  \
  short Class::GetDefaultPrint(int item) const {                              \
    MANAGE();                                                                 \
    return ::orv::kf::DefaultPrint(m_Format, item, StoredItem(item));         \
  }                                                                           \
  short Class::StoredItem(int item) const {                                   \
    switch (item) {                                                           \
      ITEMS(ORV_KF_PRINT_ITEM_CASE)                                           \
      default:                                                                \
        return 0;                                                             \
    }                                                                         \
  }
