// Who created and who last edited a method or a result, and when. Every
// result record of the suite holds it, so it lives in the common library.
#pragma once

#include "Object.h"
#include "OleDateTime.h"
#include "OrvString.h"
#include "TdocRecordMacros.h"

class CTdocEditInformation : public CObject {
  ORV_TDOC_DECLARE_LIFECYCLE(CTdocEditInformation)

  COleDateTime GetCreateDate() const { return m_CreateDate; }
  void SetCreateDate(const COleDateTime& value) { m_CreateDate = value; }
  CString GetCreateOprator() const { return m_CreateOprator; }
  void SetCreateOprator(const CString& value) { m_CreateOprator = value; }
  COleDateTime GetEditDate() const { return m_EditDate; }
  void SetEditDate(const COleDateTime& value) { m_EditDate = value; }
  CString GetEditOprator() const { return m_EditOprator; }
  void SetEditOprator(const CString& value) { m_EditOprator = value; }
  int GetEditCount() const { return m_EditCount; }
  void SetEditCount(const int& value) { m_EditCount = value; }

  // The offset past the block (header included) stored at offset at past
  // the read position, or kNoSpan (TdocFields.h).
  static std::size_t StoredSpan(CArchive& ar, std::size_t at);
  // The block at p where it lies whole in the buffer (TdocFields.h, StoredIn).
  static const BYTE* StoredIn(const BYTE* p, const BYTE* end, CTdocEditInformation* element);

 private:
  COleDateTime m_CreateDate;
  CString m_CreateOprator;
  COleDateTime m_EditDate;
  CString m_EditOprator;
  int m_EditCount = 0;
};

// An owner's accessors of its edit information member, named EditInfo and the
// field: dates pass as day numbers, and a date set is valid.
#define ORV_TDOC_EDITINFO_DAY_ACCESSORS(member)                                          \
  double GetEditInfoCreateDate() const { return (member).GetCreateDate(); }              \
  void SetEditInfoCreateDate(const double& v) { (member).SetCreateDate(COleDateTime(v)); } \
  CString GetEditInfoCreateOprator() const { return (member).GetCreateOprator(); }       \
  void SetEditInfoCreateOprator(const CString& v) { (member).SetCreateOprator(v); }      \
  double GetEditInfoEditDate() const { return (member).GetEditDate(); }                  \
  void SetEditInfoEditDate(const double& v) { (member).SetEditDate(COleDateTime(v)); }   \
  CString GetEditInfoEditOprator() const { return (member).GetEditOprator(); }           \
  void SetEditInfoEditOprator(const CString& v) { (member).SetEditOprator(v); }          \
  int GetEditInfoEditCount() const { return (member).GetEditCount(); }                   \
  void SetEditInfoEditCount(const int& v) { (member).SetEditCount(v); }

// A record's accessors of its method's edit information under the names
// MEditInfo and the field; dates as day numbers (the method's accessors).
#define ORV_TDOC_MEDITINFO_ACCESSORS                                                            \
  double GetMEditInfoCreateDate() const { return m_Method.GetEditInfoCreateDate(); }            \
  void SetMEditInfoCreateDate(const double& v) { m_Method.SetEditInfoCreateDate(v); }           \
  CString GetMEditInfoCreateOprator() const { return m_Method.GetEditInfoCreateOprator(); }     \
  void SetMEditInfoCreateOprator(const CString& v) { m_Method.SetEditInfoCreateOprator(v); }    \
  double GetMEditInfoEditDate() const { return m_Method.GetEditInfoEditDate(); }                \
  void SetMEditInfoEditDate(const double& v) { m_Method.SetEditInfoEditDate(v); }               \
  CString GetMEditInfoEditOprator() const { return m_Method.GetEditInfoEditOprator(); }         \
  void SetMEditInfoEditOprator(const CString& v) { m_Method.SetEditInfoEditOprator(v); }        \
  int GetMEditInfoEditCount() const { return m_Method.GetEditInfoEditCount(); }                 \
  void SetMEditInfoEditCount(const int& v) { m_Method.SetEditInfoEditCount(v); }

// A record's accessors of its own edit information m_EditInfo under the
// names EditInfo and the field.
#define ORV_TDOC_RECORD_EDITINFO_ACCESSORS                                \
  ORV_TDOC_PART_FIELD(EditInfo, EditInfo, COleDateTime, CreateDate, CreateDate) \
  ORV_TDOC_PART_FIELD(EditInfo, EditInfo, CString, CreateOprator, CreateOprator) \
  ORV_TDOC_PART_FIELD(EditInfo, EditInfo, COleDateTime, EditDate, EditDate)     \
  ORV_TDOC_PART_FIELD(EditInfo, EditInfo, CString, EditOprator, EditOprator)    \
  ORV_TDOC_PART_FIELD(EditInfo, EditInfo, int, EditCount, EditCount)
