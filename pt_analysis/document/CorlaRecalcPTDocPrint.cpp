// The document's printing: the print steps the views hand over, the Print
// Layout command and the sheet of layouts 2 and 3 printed before it goes.
#include "CorlaRecalcPTDoc.h"
#include "RecalcPrintLayoutDlg.h"

orv::pt::PrintRecord CCorlaRecalcPTDoc::GetPrintRecord() {
  orv::pt::PrintRecord record;
  if (m_nTitrDataKind == orv::pt::kTitrDataPT95) {
    record.pt95 = &m_PT95;
  } else {
    record.pt83 = &m_PT83;
  }
  return record;
}

int CCorlaRecalcPTDoc::FlushPrintOut() { return orv::pt::FlushPrintOut(*m_pReportBuilder); }

int CCorlaRecalcPTDoc::PreparePrintPages(CPrintInfo* info) {
  return orv::pt::PreparePrintPages(*m_pReportBuilder, GetPrintRecord(), orv::pt::ProgramIniPath(), info,
                                    m_nPrintLayout);
}

void CCorlaRecalcPTDoc::PrintPage(CDC* dc, CPrintInfo* info) {
  orv::pt::PrintPage(*m_pReportBuilder, GetPrintRecord(), m_nPrintLayout, dc, info);
}

void CCorlaRecalcPTDoc::OnPrint(CDC* dc, CPrintInfo* info) { m_pReportBuilder->OnPrint(dc, info); }

void CCorlaRecalcPTDoc::InitializePrint() { m_pReportBuilder->Initialize(); }

void CCorlaRecalcPTDoc::OnPrintLayout() {
  FlushPrintOut();
  CRecalcPrintLayoutDlg dialog;
  dialog.Run(orv::pt::ProgramIniPath());
}

bool CCorlaRecalcPTDoc::IsPinPointEPDlgVisible() const {
  return m_pPinPointEPDlg && m_pPinPointEPDlg->m_hWnd && m_pPinPointEPDlg->IsWindowVisible();
}

void CCorlaRecalcPTDoc::SetPinPointFromCurve(int found, double volume, double potential) {
  if (m_PinPointCurveHandler) m_PinPointCurveHandler(found, volume, potential);
}
