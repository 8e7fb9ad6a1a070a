// A simple list of changes: each item a name with its text before and after.
#pragma once

#include <vector>

#include "Object.h"
#include "OrvString.h"

class CDiffItem : public CObject {
 public:
  CDiffItem();
  CDiffItem(const CDiffItem& src);
  ~CDiffItem() override;
  CDiffItem& operator=(const CDiffItem& src);

  void InitParameter();

  const CString& GetName() const { return Name; }
  void SetName(const CString& value) { Name = value; }
  const CString& GetBefore() const { return Before; }
  void SetBefore(const CString& value) { Before = value; }
  const CString& GetAfter() const { return After; }
  void SetAfter(const CString& value) { After = value; }

 private:
  CString Name;
  CString Before;
  CString After;
};

class CQDiffList : public CObject {
 public:
  CQDiffList();
  ~CQDiffList() override;

  void InitParameter();
  int GetCount() const;
  // Copies the item at the position (from 0); FALSE outside the list.
  BOOL GetDiffItemIndex(int index, CDiffItem* out) const;
  // Appends a copy; duplicates allowed.
  void AddDiffItem(CDiffItem item);

 private:
  std::vector<CDiffItem> m_Items;
};
