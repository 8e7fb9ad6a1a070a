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

 private:
  COleDateTime m_CreateDate;
  CString m_CreateOprator;
  COleDateTime m_EditDate;
  CString m_EditOprator;
  int m_EditCount = 0;
};
