#include "RecalcPrintLayoutDlg.h"

#include "Controls.h"
#include "DataExchange.h"
#include "DialogTemplate.h"
#include "DrawnPicture.h"
#include "MessageBox.h"
#include "PaintedControls.h"
#include "ViewIds.h"
#include "WxDC.h"

namespace {

constexpr int kType1Checks[] = {IDC_LAYOUT1_RESULT, IDC_LAYOUT1_CALC, IDC_LAYOUT1_DATALIST, IDC_LAYOUT1_EPINFO};
constexpr int kType2Checks[] = {IDC_LAYOUT2_RESULT, IDC_LAYOUT2_DATALIST, IDC_LAYOUT2_EPINFO};

}  // namespace

CRecalcPrintLayoutDlg::CRecalcPrintLayoutDlg(CWnd* parent) : CDialog(IDD_PRINT_LAYOUT, parent) {
  auto choose = [this](int choice) {
    m_nLayout = choice;
    ApplyChoice();
  };
  AddCommandHandler(IDC_LAYOUT_TYPE1, BN_CLICKED, [choose] { choose(0); });
  AddCommandHandler(IDC_LAYOUT_TYPE2, BN_CLICKED, [choose] { choose(1); });
}

INT_PTR CRecalcPrintLayoutDlg::Run(const char* iniPath) {
  const orv::pt::PrintLayoutSettings stored = orv::pt::ReadPrintLayoutSettings(iniPath);
  m_nLayout = orv::pt::LayoutChoiceFromStored(stored.layout);
  m_bResult1 = stored.result1;
  m_bCalc1 = stored.calc1;
  m_bDataList1 = stored.dataList1;
  m_bEPInfo1 = stored.epInfo1;
  m_bResult2 = stored.result2;
  m_bDataList2 = stored.dataList2;
  m_bEPInfo2 = stored.epInfo2;
  const INT_PTR answer = DoModal();
  if (answer == IDOK) {
    orv::pt::PrintLayoutSettings chosen = Settings();
    chosen.layout = orv::pt::StoredLayoutFromChoice(m_nLayout, stored.layout);
    orv::pt::WritePrintLayoutSettings(iniPath, chosen);
  }
  return answer;
}

BOOL CRecalcPrintLayoutDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  ApplyChoice();
  return TRUE;
}

void CRecalcPrintLayoutDlg::DoDataExchange(CDataExchange* dx) {
  // The radio buttons follow the choice; the choice itself changes only by
  // a click, so that "neither" survives a toolkit whose groups always hold
  // one checked button.
  if (!dx->m_bSaveAndValidate) {
    // Without a choice the group's hidden button holds the check.
    const int id = m_nLayout == 0 ? IDC_LAYOUT_TYPE1 : m_nLayout == 1 ? IDC_LAYOUT_TYPE2 : IDC_LAYOUT_NONE;
    for (int radio : {IDC_LAYOUT_TYPE1, IDC_LAYOUT_TYPE2, IDC_LAYOUT_NONE})
      if (auto* button = dynamic_cast<CButton*>(GetDlgItem(radio))) button->SetCheck(radio == id);
  }
  DDX_Check(dx, IDC_LAYOUT1_RESULT, m_bResult1);
  DDX_Check(dx, IDC_LAYOUT1_CALC, m_bCalc1);
  DDX_Check(dx, IDC_LAYOUT1_DATALIST, m_bDataList1);
  DDX_Check(dx, IDC_LAYOUT1_EPINFO, m_bEPInfo1);
  DDX_Check(dx, IDC_LAYOUT2_RESULT, m_bResult2);
  DDX_Check(dx, IDC_LAYOUT2_DATALIST, m_bDataList2);
  DDX_Check(dx, IDC_LAYOUT2_EPINFO, m_bEPInfo2);
}

orv::pt::PrintLayoutSettings CRecalcPrintLayoutDlg::Settings() const {
  orv::pt::PrintLayoutSettings s;
  s.result1 = m_bResult1;
  s.calc1 = m_bCalc1;
  s.dataList1 = m_bDataList1;
  s.epInfo1 = m_bEPInfo1;
  s.result2 = m_bResult2;
  s.dataList2 = m_bDataList2;
  s.epInfo2 = m_bEPInfo2;
  return s;
}

void CRecalcPrintLayoutDlg::OnOK() {
  if (!UpdateData(TRUE)) return;
  if (!orv::pt::HasBlockOfChoice(m_nLayout, Settings())) {
    AfxMessageBox(IDS_PRINT_NO_BLOCK, MB_OK | MB_ICONERROR);
    return;
  }
  EndDialog(IDOK);
}

void CRecalcPrintLayoutDlg::ApplyChoice() {
  for (int id : kType1Checks)
    if (CWnd* check = GetDlgItem(id)) check->EnableWindow(m_nLayout == 0);
  for (int id : kType2Checks)
    if (CWnd* check = GetDlgItem(id)) check->EnableWindow(m_nLayout == 1);
  m_nSample = m_nLayout == 0 ? IDB_PRINT_SAMPLE_TYPE1 : m_nLayout == 1 ? IDB_PRINT_SAMPLE_TYPE2 : 0;
  orv::ShowPictureIn(GetDlgItem(IDC_LAYOUT_SAMPLE), [sample = m_nSample](CDC& dc, const CRect& client) {
    if (sample) orv::pt::DrawPrintSample(dc, sample, client);
  });
}

namespace orv::pt {

namespace {

DialogTemplate PrintLayoutTemplate() {
  DialogTemplate t;
  t.caption = ByLanguage("Print Layout", "印刷の設定");
  t.cx = 268;
  t.cy = 172;
  const DWORD radio = WS_VISIBLE | WS_TABSTOP | BS_AUTORADIOBUTTON;
  const DWORD check = WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX;
  t.items = {
      {ControlKind::Button, IDC_LAYOUT_TYPE1, ByLanguage("1 Result / 1 Page (Type1)", "1結果 / 1ページ (タイプ1)"), 10, 8,
       150, 12, radio | WS_GROUP},
      {ControlKind::Button, IDC_LAYOUT1_RESULT, ByLanguage("Titration result", "滴定結果"), 24, 24, 136, 12, check},
      {ControlKind::Button, IDC_LAYOUT1_CALC, ByLanguage("Formula / Constant", "計算式 / 定数"), 24, 38, 136, 12, check},
      {ControlKind::Button, IDC_LAYOUT1_DATALIST, ByLanguage("Data list", "データリスト"), 24, 52, 136, 12, check},
      {ControlKind::Button, IDC_LAYOUT1_EPINFO, ByLanguage("End sense", "終点判定"), 24, 66, 136, 12, check},
      {ControlKind::Button, IDC_LAYOUT_TYPE2, ByLanguage("1 Result / 1 Page (Type2)", "1結果 / 1ページ (タイプ2)"), 10,
       86, 150, 12, radio},
      {ControlKind::Button, IDC_LAYOUT2_RESULT,
       ByLanguage("Titration result / Formula / Constant", "滴定結果 / 計算式 / 定数"), 24, 102, 136, 12, check},
      {ControlKind::Button, IDC_LAYOUT2_DATALIST, ByLanguage("Data list", "データリスト"), 24, 116, 136, 12, check},
      {ControlKind::Button, IDC_LAYOUT2_EPINFO, ByLanguage("End sense", "終点判定"), 24, 130, 136, 12, check},
      // Holds the group's check while neither type is chosen.
      {ControlKind::Button, IDC_LAYOUT_NONE, "", 0, 0, 1, 1, BS_AUTORADIOBUTTON},
      {ControlKind::Plain, IDC_LAYOUT_SAMPLE, "", 170, 8, 88, 124, WS_VISIBLE | WS_BORDER},
      {ControlKind::Button, IDOK, "OK", 150, 150, 52, 14, WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON},
      {ControlKind::Button, IDCANCEL, ByLanguage("Cancel", "キャンセル"), 208, 150, 52, 14, WS_VISIBLE | WS_TABSTOP},
  };
  return t;
}

}  // namespace

void RegisterPrintLayoutResources(ModuleState& module) {
  RegisterDialogTemplate(module, IDD_PRINT_LAYOUT, PrintLayoutTemplate);
}

void DrawPrintSample(CDC& dc, UINT bitmapId, const CRect& box) {
  const orv::shell::PageSketch page(dc, box);
  auto x = [&page](int permille) { return page.X(permille); };
  auto y = [&page](int permille) { return page.Y(permille); };
  CPen text(PS_SOLID, 1, RGB(40, 40, 40));
  CPen curve(PS_SOLID, 1, RGB(200, 0, 0));
  CPen* oldPen = dc.SelectObject(&text);
  auto lines = [&](int l, int r, int from, int to, int step) {
    for (int t = from; t <= to; t += step) {
      dc.MoveTo(x(l), y(t));
      dc.LineTo(x(r), y(t));
    }
  };
  auto graph = [&](int l, int t, int r, int b) {
    dc.SelectObject(&text);
    dc.MoveTo(x(l), y(t));
    dc.LineTo(x(l), y(b));
    dc.LineTo(x(r), y(b));
    dc.SelectObject(&curve);
    const int w = r - l;
    const int h = b - t;
    const int pts[][2] = {{0, 90}, {35, 80}, {45, 70}, {50, 30}, {58, 15}, {75, 10}, {100, 8}};
    dc.MoveTo(x(l + w * pts[0][0] / 100), y(t + h * pts[0][1] / 100));
    for (const auto& p : pts) dc.LineTo(x(l + w * p[0] / 100), y(t + h * p[1] / 100));
  };
  lines(300, 700, 60, 60, 1);  // title
  if (bitmapId == IDB_PRINT_SAMPLE_TYPE2) {
    lines(80, 920, 120, 260, 35);   // header
    lines(80, 920, 300, 380, 40);   // end points
    lines(80, 500, 430, 650, 30);   // results and constants
    graph(540, 430, 920, 680);      // the curve beside them
  } else {
    lines(80, 920, 120, 330, 35);   // header
    lines(80, 920, 370, 450, 40);   // end points
    lines(80, 600, 490, 620, 32);   // results
    graph(120, 660, 880, 930);      // the curve below
  }
  dc.SelectObject(oldPen);
}

}  // namespace orv::pt
