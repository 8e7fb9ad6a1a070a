#include "KFPrintLayoutDlg.h"

#include "DataExchange.h"
#include "MessageBox.h"
#include "PrintLayoutBlocks.h"
#include "SetupDialogIds.h"
#include "WxDC.h"

CKFPrintLayoutDlg::CKFPrintLayoutDlg(CWnd* parent) : CDialog(IDD_KF_PRINT_LAYOUT, parent) {}

CKFPrintLayoutDlg::~CKFPrintLayoutDlg() = default;

INT_PTR CKFPrintLayoutDlg::Run(const CString& iniPath) {
  const orv::kf::PrintSwitches stored = orv::kf::ReadPrintSwitches(iniPath);
  m_bResult = stored.resultBlock;
  m_bDataList = stored.dataListBlock;
  const INT_PTR answer = DoModal();
  if (answer == IDOK) orv::kf::WritePrintSwitches(iniPath, {m_bResult, m_bDataList});
  return answer;
}

BOOL CKFPrintLayoutDlg::OnInitDialog() {
  m_pPicture = std::make_unique<CPaintedArea>([](CDC& dc, const CRect& client) {
    dc.FillSolidRect(&client, GetSysColor(COLOR_BTNFACE));
    orv::kf::DrawPrintLayoutPicture(dc, client);
  });
  m_pPicture->SubclassDlgItem(IDC_KF_LAYOUT_PICTURE, this);
  return CDialog::OnInitDialog();
}

void CKFPrintLayoutDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Check(dx, IDC_KF_LAYOUT_RESULT, m_bResult);
  DDX_Check(dx, IDC_KF_LAYOUT_DATALIST, m_bDataList);
}

void CKFPrintLayoutDlg::OnOK() {
  if (!UpdateData(TRUE)) return;
  if (!orv::kf::HasPrintBlock({m_bResult, m_bDataList})) {
    AfxMessageBox(IDS_KF_PRINT_NO_BLOCK, MB_OK | MB_ICONINFORMATION);
    return;
  }
  EndDialog(IDOK);
}

namespace orv::kf {

void DrawPrintLayoutPicture(CDC& dc, const CRect& box) {
  // A page of A4 proportions: the title, the result lines with the curve
  // beside them, and the data list's table below.
  const shell::PageSketch page(dc, box);
  auto x = [&page](int permille) { return page.X(permille); };
  auto y = [&page](int permille) { return page.Y(permille); };
  CPen ink(PS_SOLID, 1, RGB(40, 40, 40));
  CPen unit(PS_SOLID, 1, RGB(0, 0, 255));
  CPen total(PS_SOLID, 1, RGB(0, 128, 0));
  CPen* oldPen = dc.SelectObject(&ink);
  auto rule = [&](int l, int r, int at) {
    dc.MoveTo(x(l), y(at));
    dc.LineTo(x(r), y(at));
  };
  rule(320, 680, 50);
  for (int at = 110; at <= 420; at += 32) rule(80, 460, at);
  dc.MoveTo(x(520), y(110));
  dc.LineTo(x(520), y(420));
  dc.LineTo(x(920), y(420));
  // Unit moisture falls off, the total climbs to its plateau.
  const int unitCurve[][2] = {{0, 10}, {8, 90}, {20, 55}, {40, 25}, {70, 8}, {100, 5}};
  const int totalCurve[][2] = {{0, 0}, {20, 45}, {40, 70}, {70, 85}, {100, 88}};
  auto curve = [&](const int (*points)[2], int count, CPen& pen) {
    dc.SelectObject(&pen);
    for (int i = 0; i < count; ++i) {
      const int px = x(520 + 4 * points[i][0]);
      const int py = y(420 - 3 * points[i][1]);
      if (i == 0) {
        dc.MoveTo(px, py);
      } else {
        dc.LineTo(px, py);
      }
    }
  };
  curve(unitCurve, 6, unit);
  curve(totalCurve, 5, total);
  dc.SelectObject(&ink);
  for (int at = 480; at <= 920; at += 40) rule(80, 920, at);
  for (int column : {80, 300, 560, 920}) {
    dc.MoveTo(x(column), y(480));
    dc.LineTo(x(column), y(920));
  }
  dc.SelectObject(oldPen);
}

}  // namespace orv::kf
