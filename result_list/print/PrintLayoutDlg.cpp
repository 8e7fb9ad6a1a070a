#include "PrintLayoutDlg.h"

#include <algorithm>

#include "Controls.h"
#include "DataExchange.h"
#include "DialogTemplate.h"
#include "DrawnPicture.h"
#include "ListBuild.h"
#include "MessageBox.h"
#include "WxDC.h"

using namespace orv::list;

namespace {

constexpr UINT IDS_NO_BLOCK = 20012;

constexpr int kRadios[] = {CPrintLayoutDlg::kListRadio, CPrintLayoutDlg::kOneRadio, CPrintLayoutDlg::kTwoRadio,
                           CPrintLayoutDlg::kFourRadio, CPrintLayoutDlg::kOneType2Radio};
constexpr int kType1Checks[] = {CPrintLayoutDlg::kResult1Check, CPrintLayoutDlg::kCalc1Check,
                                CPrintLayoutDlg::kDataList1Check, CPrintLayoutDlg::kEPInfo1Check};
constexpr int kType2Checks[] = {CPrintLayoutDlg::kResult2Check, CPrintLayoutDlg::kDataList2Check,
                                CPrintLayoutDlg::kEPInfo2Check};

int RadioCount() { return ThisBuild().kf ? 4 : 5; }

orv::DialogTemplate PrintLayoutTemplate() {
  using orv::ByLanguage;
  using orv::ControlKind;
  const bool kf = ThisBuild().kf;
  orv::DialogTemplate t;
  t.caption = ByLanguage("Print Layout", "印刷の設定");
  t.cx = 300;
  t.cy = kf ? 150 : 208;
  const DWORD radio = WS_VISIBLE | WS_TABSTOP | BS_AUTORADIOBUTTON;
  const DWORD check = WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX;
  const int bottom = t.cy - 20;
  t.items = {
      {ControlKind::Button, IDC_STATIC, kf ? ByLanguage("Print Layout", "印刷レイアウト") : ByLanguage("Print layout", "印刷レイアウト"),
       6, 4, 176, bottom - 8, WS_VISIBLE | BS_GROUPBOX},
      {ControlKind::Button, CPrintLayoutDlg::kListRadio, ByLanguage("Result list", "一覧表"), 14, 16, 160, 12,
       radio | WS_GROUP},
      {ControlKind::Button, CPrintLayoutDlg::kOneRadio,
       kf ? ByLanguage("1 Result / 1 Page", "1 結果 / 1ページ")
          : ByLanguage("1 Result / 1 Page (Type1)", "1 結果 / 1ページ (タイプ1)"),
       14, 30, 160, 12, radio},
  };
  int y = 44;
  auto add = [&](ControlKind kind, int id, const std::string& text, int x, DWORD style) {
    t.items.push_back({kind, id, text, x, y, 174 - x, 12, style});
    y += 13;
  };
  add(ControlKind::Button, CPrintLayoutDlg::kResult1Check,
      kf ? ByLanguage("Meas. results", "測定結果") : ByLanguage("Titration results", "滴定結果"), 28, check);
  if (!kf) add(ControlKind::Button, CPrintLayoutDlg::kCalc1Check, ByLanguage("Formula / Constant", "計算式・定数"), 28, check);
  add(ControlKind::Button, CPrintLayoutDlg::kDataList1Check, ByLanguage("Data list", "データリスト"), 28, check);
  if (!kf) add(ControlKind::Button, CPrintLayoutDlg::kEPInfo1Check, ByLanguage("EP sense level", "終点判断値"), 28, check);
  add(ControlKind::Button, CPrintLayoutDlg::kTwoRadio, ByLanguage("2 Result / 1 Page", "2 結果 / 1ページ"), 14, radio);
  add(ControlKind::Button, CPrintLayoutDlg::kFourRadio, ByLanguage("4 Result / 1 Page", "4 結果 / 1ページ"), 14, radio);
  if (!kf) {
    add(ControlKind::Button, CPrintLayoutDlg::kOneType2Radio,
        ByLanguage("1 Result / 1 Page (Type2)", "1 結果 / 1ページ (タイプ2)"), 14, radio);
    add(ControlKind::Button, CPrintLayoutDlg::kResult2Check,
        ByLanguage("Titration result / Formula / Constant", "滴定結果、計算式・定数"), 28, check);
    add(ControlKind::Button, CPrintLayoutDlg::kDataList2Check, ByLanguage("Data list", "データリスト"), 28, check);
    add(ControlKind::Button, CPrintLayoutDlg::kEPInfo2Check, ByLanguage("End sense", "終点判断値"), 28, check);
  }
  // Holds the group's check while the layout is none of the group's.
  t.items.push_back({ControlKind::Button, CPrintLayoutDlg::kNoneRadio, "", 0, 0, 1, 1, BS_AUTORADIOBUTTON});
  t.items.push_back({ControlKind::Static, IDC_STATIC, ByLanguage("Preview", "プレビュー"), 190, 6, 100, 10, WS_VISIBLE});
  t.items.push_back({ControlKind::Plain, CPrintLayoutDlg::kPictureId, "", 190, 18, 102, bottom - 26,
                     WS_VISIBLE | WS_BORDER});
  t.items.push_back({ControlKind::Button, IDOK, "OK", 184, bottom + 2, 52, 14,
                     WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON | WS_GROUP});
  t.items.push_back(
      {ControlKind::Button, IDCANCEL, ByLanguage("Cancel", "キャンセル"), 240, bottom + 2, 52, 14, WS_VISIBLE | WS_TABSTOP});
  return t;
}

}  // namespace

CPrintLayoutDlg::CPrintLayoutDlg(CWnd* parent) : CDialog(kTemplateId, parent) {
  for (int i = 0; i < RadioCount(); ++i) {
    AddCommandHandler(kRadios[i], BN_CLICKED, [this, i] {
      m_nLayout = i;
      UpdateChoice();
    });
  }
}

CPrintLayoutDlg::~CPrintLayoutDlg() = default;

void CPrintLayoutDlg::RegisterTemplate(orv::ModuleState& program) {
  orv::RegisterDialogTemplate(program, kTemplateId, PrintLayoutTemplate);
}

void CPrintLayoutDlg::SetSettings(const PrintSettings& s) {
  m_nLayout = s.layout;
  m_bResult1 = s.result1;
  m_bCalc1 = s.calc1;
  m_bDataList1 = s.dataList1;
  m_bEPInfo1 = s.epInfo1;
  m_bResult2 = s.result2;
  m_bDataList2 = s.dataList2;
  m_bEPInfo2 = s.epInfo2;
}

PrintSettings CPrintLayoutDlg::Settings() const {
  PrintSettings s;
  s.layout = m_nLayout;
  s.result1 = m_bResult1;
  s.calc1 = m_bCalc1;
  s.dataList1 = m_bDataList1;
  s.epInfo1 = m_bEPInfo1;
  s.result2 = m_bResult2;
  s.dataList2 = m_bDataList2;
  s.epInfo2 = m_bEPInfo2;
  return s;
}

BOOL CPrintLayoutDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  UpdateChoice();
  return TRUE;
}

void CPrintLayoutDlg::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  // The layout changes by a click only, so that a stored layout outside the
  // group survives a toolkit whose groups always hold a checked button.
  if (!dx->m_bSaveAndValidate) {
    const bool inGroup = m_nLayout >= 0 && m_nLayout < RadioCount();
    const int checked = inGroup ? kRadios[m_nLayout] : kNoneRadio;
    for (int i = 0; i < RadioCount(); ++i)
      if (auto* button = dynamic_cast<CButton*>(GetDlgItem(kRadios[i]))) button->SetCheck(kRadios[i] == checked);
    if (auto* none = dynamic_cast<CButton*>(GetDlgItem(kNoneRadio))) none->SetCheck(!inGroup);
  }
  DDX_Check(dx, kResult1Check, m_bResult1);
  DDX_Check(dx, kDataList1Check, m_bDataList1);
  if (ThisBuild().kf) return;
  DDX_Check(dx, kCalc1Check, m_bCalc1);
  DDX_Check(dx, kEPInfo1Check, m_bEPInfo1);
  DDX_Check(dx, kResult2Check, m_bResult2);
  DDX_Check(dx, kDataList2Check, m_bDataList2);
  DDX_Check(dx, kEPInfo2Check, m_bEPInfo2);
}

void CPrintLayoutDlg::OnOK() {
  if (!UpdateData(TRUE)) return;
  if (!LayoutHasBlock(Settings(), ThisBuild().kf)) {
    AfxMessageBox(IDS_NO_BLOCK, MB_OK | MB_ICONSTOP);
    return;
  }
  EndDialog(IDOK);
}

void CPrintLayoutDlg::UpdateChoice() {
  for (int id : kType1Checks)
    if (CWnd* check = GetDlgItem(id)) check->EnableWindow(Type1BlocksEnabled(m_nLayout));
  for (int id : kType2Checks)
    if (CWnd* check = GetDlgItem(id)) check->EnableWindow(Type2BlocksEnabled(m_nLayout));
  if (const UINT picture = LayoutPicture(m_nLayout, ThisBuild().kf)) m_nPicture = picture;
  orv::ShowPictureIn(GetDlgItem(kPictureId), [bitmap = m_nPicture](CDC& dc, const CRect& client) {
    DrawLayoutPicture(dc, bitmap, client);
  });
}

namespace orv::list {

void DrawLayoutPicture(CDC& dc, UINT bitmapId, const CRect& box) {
  // A sheet of A4 proportions, landscape for the list, in the middle of the box.
  const bool landscape = bitmapId == IDB_LAYOUT_LIST;
  const int room = (landscape ? box.Width() : box.Height()) - 8;
  const int longSide = std::min(room, (landscape ? box.Height() : box.Width()) * 297 / 210 - 8);
  const int shortSide = longSide * 210 / 297;
  const int width = landscape ? longSide : shortSide;
  const int height = landscape ? shortSide : longSide;
  const int left = box.left + (box.Width() - width) / 2;
  const int top = box.top + (box.Height() - height) / 2;
  auto x = [&](int permille) { return left + width * permille / 1000; };
  auto y = [&](int permille) { return top + height * permille / 1000; };
  CPen edge(PS_SOLID, 1, RGB(96, 96, 96));
  CPen ink(PS_SOLID, 1, RGB(40, 40, 40));
  CPen red(PS_SOLID, 1, RGB(200, 0, 0));
  CBrush paper(RGB(255, 255, 255));
  CPen* oldPen = dc.SelectObject(&edge);
  CBrush* oldBrush = dc.SelectObject(&paper);
  dc.Rectangle(left, top, left + width, top + height);
  auto line = [&](int x1, int y1, int x2, int y2) {
    dc.MoveTo(x(x1), y(y1));
    dc.LineTo(x(x2), y(y2));
  };
  auto rows = [&](int l, int r, int from, int to, int step) {
    dc.SelectObject(&ink);
    for (int t = from; t <= to; t += step) line(l, t, r, t);
  };
  auto curve = [&](int l, int t, int r, int b) {
    dc.SelectObject(&ink);
    line(l, t, l, b);
    line(l, b, r, b);
    dc.SelectObject(&red);
    const int pts[][2] = {{0, 90}, {35, 80}, {45, 70}, {50, 30}, {58, 15}, {75, 10}, {100, 8}};
    const int w = r - l;
    const int h = b - t;
    dc.MoveTo(x(l + w * pts[0][0] / 100), y(t + h * pts[0][1] / 100));
    for (const auto& p : pts) dc.LineTo(x(l + w * p[0] / 100), y(t + h * p[1] / 100));
  };
  // One result as a block from top to bottom of the sheet (permille).
  auto block = [&](int t, int b) {
    const int h = b - t;
    rows(100, 450, t + h / 10, t + h * 5 / 10, std::max(1, h / 8));
    curve(520, t + h / 10, 900, t + h * 8 / 10);
  };
  switch (bitmapId) {
    case IDB_LAYOUT_LIST:
      line(80, 60, 350, 60);
      rows(80, 920, 140, 860, 45);
      for (int c = 80; c <= 920; c += 120) line(c, 140, c, 860);
      break;
    case IDB_LAYOUT_TWO:
      block(60, 480);
      rows(80, 920, 500, 500, 1);
      block(520, 940);
      break;
    case IDB_LAYOUT_FOUR:
      for (int b = 0; b < 4; ++b) block(50 + b * 230, 260 + b * 230);
      break;
    case IDB_LAYOUT_ONE_TYPE2:
      line(300, 60, 700, 60);
      rows(100, 900, 110, 300, 30);
      curve(150, 340, 850, 640);
      rows(100, 900, 680, 920, 30);
      break;
    default:  // one result a page, type 1
      line(300, 60, 700, 60);
      rows(100, 900, 110, 400, 30);
      curve(150, 450, 850, 880);
      break;
  }
  dc.SelectObject(oldPen);
  dc.SelectObject(oldBrush);
}

}  // namespace orv::list
