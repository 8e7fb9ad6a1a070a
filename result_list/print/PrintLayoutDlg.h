// CPrintLayoutDlg: how the result list prints, the list itself or one, two
// or four results a page, and which blocks the one-result layouts print.
// A picture shows the page of the layout chosen. It only edits its
// members; the print layout command reads and writes the module ini.
#pragma once

#include "DC.h"
#include "Dialog.h"
#include "ListPrintLogic.h"
#include "ModuleState.h"

class CPrintLayoutDlg : public CDialog {
 public:
  static constexpr UINT kTemplateId = 139;
  static constexpr int kListRadio = 1033;  // the group's first radio: layout 0
  static constexpr int kOneRadio = 1034;
  static constexpr int kTwoRadio = 1035;
  static constexpr int kFourRadio = 1036;
  static constexpr int kOneType2Radio = 1037;  // PT
  static constexpr int kNoneRadio = 1038;      // hidden: no layout of the group
  static constexpr int kResult1Check = 1041;
  static constexpr int kCalc1Check = 1042;     // PT
  static constexpr int kDataList1Check = 1043;
  static constexpr int kEPInfo1Check = 1044;   // PT
  static constexpr int kPictureId = 1045;
  static constexpr int kResult2Check = 1046;   // PT
  static constexpr int kDataList2Check = 1047; // PT
  static constexpr int kEPInfo2Check = 1048;   // PT

  explicit CPrintLayoutDlg(CWnd* parent = nullptr);
  ~CPrintLayoutDlg() override;

  // The values edited, from a stored settings set and back.
  void SetSettings(const orv::list::PrintSettings& settings);
  orv::list::PrintSettings Settings() const;

  int m_nLayout = -1;  // 0 for 1033, 1 for 1034 ...; another value checks none
  int m_bResult1 = 0;
  int m_bCalc1 = 0;
  int m_bDataList1 = 0;
  int m_bEPInfo1 = 0;
  int m_bResult2 = 0;
  int m_bDataList2 = 0;
  int m_bEPInfo2 = 0;

  // The picture shown (its bitmap id).
  UINT GetPictureShown() const { return m_nPicture; }

  static void RegisterTemplate(orv::ModuleState& program);

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;

 private:
  // The block checks follow the layout; the picture too.
  void UpdateChoice();

  UINT m_nPicture = orv::list::IDB_LAYOUT_ONE;
};

namespace orv::list {
// The picture of a layout's page (bitmap 143, 144, 145, 146 or 151) in box.
void DrawLayoutPicture(CDC& dc, UINT bitmapId, const CRect& box);
}  // namespace orv::list
