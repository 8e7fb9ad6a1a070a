// The result list's filter condition, display order and option dialogs,
// and the list view's commands that run them. Their rules are toolkit-free
// beside them (FilterFields, OrderFields, OptionFields).
#pragma once

#include <vector>

#include "Dialog.h"
#include "FilterFields.h"
#include "ResultCacheBase.h"
#include "ResultFindCondition.h"

namespace orv::list {
class ResultListView;

// The view's commands: the filter condition (applied on OK), the display
// order (the columns built again on OK) and the data folder (used from the
// next refresh on).
void RunConditionCommand(ResultListView& view);
void RunCustomizeCommand(ResultListView& view);
void RunOptionCommand(CWnd* parent);
}  // namespace orv::list

class CSortConditionDlg : public CDialog {
 public:
  static constexpr UINT IDD = 130;
  explicit CSortConditionDlg(CWnd* parent = nullptr);

  void LoadCondition(const CResultFindCondition& condition);
  void SaveCondition(CResultFindCondition& condition) const;

  // Offers the cache's values; without it the lists stay empty.
  orv::cache::ResultCacheBase* m_pCache = nullptr;
  orv::list::FilterFields m_Fields;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
};

class CDisplayOrderDlg : public CDialog {
 public:
  static constexpr UINT IDD = 140;
  explicit CDisplayOrderDlg(CWnd* parent = nullptr);

 protected:
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnOK() override;

 private:
  void Move(int direction);
  void SetButtons();
  std::vector<CString> m_titles;  // by column number - 1
  std::vector<int> m_columns;     // the entries' column numbers
};

class COptionDlg : public CDialog {
 public:
  static constexpr UINT IDD = 151;
  explicit COptionDlg(CWnd* parent = nullptr);

  CString m_strFolder;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnOK() override;

 private:
  CString EditText();
};
