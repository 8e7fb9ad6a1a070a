// The document's end-point commands: the end points detected again with
// changed conditions, one deleted, one set by hand at a volume, between two
// data points or where two tangents cross. Every accepted change runs the
// edit commit sequence; the pin-point dialog stays with the document.
#include "CorlaRecalcPTDoc.h"
#include "EPEditDlgs.h"
#include "EPEditIds.h"
#include "EPRedetection.h"
#include "MainFrameIds.h"
#include "QVariant.h"
#include "TdocPT83Common.h"

using orv::pt::kTitrDataPT95;

void CCorlaRecalcPTDoc::AddEPEditCommands() {
  OnCommandId(ID_REDETECT_EP_CONDITIONS, [this] { OnEPConditions(); });
  OnUpdateCommandUI(ID_REDETECT_EP_CONDITIONS, [this](CCmdUI* ui) { OnUpdateEPConditions(ui); });
  OnCommandId(ID_REDETECT_DELETE_EP, [this] { OnDeleteEP(); });
  OnUpdateCommandUI(ID_REDETECT_DELETE_EP, [this](CCmdUI* ui) { OnUpdateDeleteEP(ui); });
  OnCommandId(ID_REDETECT_PINPOINT, [this] { OnPinPointEP(); });
  OnUpdateCommandUI(ID_REDETECT_PINPOINT, [this](CCmdUI* ui) { OnUpdatePinPointEP(ui); });
  OnCommandId(ID_REDETECT_COMPULSIVE, [this] { OnCompulsiveIntersection(); });
  OnUpdateCommandUI(ID_REDETECT_COMPULSIVE, [this](CCmdUI* ui) { OnUpdateCompulsiveIntersection(ui); });
}

namespace {
int FormOf(CCorlaRecalcPTDoc& document) {
  return document.GetTitrDataKind() == kTitrDataPT95 ? orv::pt::TitrFormOf(*document.GetPT95TitrData())
                                                     : orv::pt::TitrFormOf(*document.GetPT83TitrData());
}
int EPCountOf(CCorlaRecalcPTDoc& document) {
  return document.GetTitrDataKind() == kTitrDataPT95 ? document.GetPT95TitrData()->GetEPCount()
                                                     : document.GetPT83TitrData()->GetEPCount();
}
}  // namespace

// --- Detection conditions -----------------------------------------------------------

void CCorlaRecalcPTDoc::OnUpdateEPConditions(CCmdUI* cmdUI) {
  cmdUI->Enable(orv::pt::CanChangeEPConditions(FormOf(*this), IsPinPointEPDlgVisible()));
}

void CCorlaRecalcPTDoc::OnEPConditions() {
  const bool pt95 = m_nTitrDataKind == kTitrDataPT95;
  CEPConditionsDlg dialog(m_nTitrDataKind, pt95 ? m_PT95.GetTitrParaDetectMain() : m_PT83.GetTitrParaDetectMain());
  if (pt95) {
    dialog.m_Method95 = m_PT95.GetMethod();
  } else {
    dialog.m_Method83 = m_PT83.GetMethod();
  }
  if (dialog.DoModal() != IDOK) return;
  if (pt95) {
    m_PT95.SetMethod(dialog.m_Method95);
    RedetectPT95();
  } else {
    m_PT83.SetMethod(dialog.m_Method83);
    RedetectPT83();
  }
  CommitEdit(HINT_RESULT, true);
}

// --- Delete EP --------------------------------------------------------------------------

void CCorlaRecalcPTDoc::OnUpdateDeleteEP(CCmdUI* cmdUI) {
  cmdUI->Enable(orv::pt::CanDeleteEP(!GetPathName().IsEmpty(), EPCountOf(*this), IsPinPointEPDlgVisible()));
}

void CCorlaRecalcPTDoc::OnDeleteEP() {
  CDeleteEPDlg dialog(this);
  if (dialog.DoModal() == IDOK) {
    CommitEdit(HINT_RESULT, true);
  } else {
    UpdateAllViews(nullptr, HINT_RESULT);
  }
}

// --- Pin-point EP -------------------------------------------------------------------------

void CCorlaRecalcPTDoc::OnUpdatePinPointEP(CCmdUI* cmdUI) {
  cmdUI->Enable(orv::pt::CanAddEP(FormOf(*this), EPCountOf(*this), IsPinPointEPDlgVisible()));
}

void CCorlaRecalcPTDoc::OnPinPointEP() {
  if (!m_pPinPointEPDlg) {
    auto* dialog = new CPinPointEPDlg(this);
    if (!dialog->Create(IDD_PINPOINT_EP, AfxGetMainWnd())) {
      delete dialog;
      return;
    }
    m_pPinPointEPDlg = dialog;
  }
  static_cast<CPinPointEPDlg*>(m_pPinPointEPDlg)->Start();
}

void CCorlaRecalcPTDoc::FinishPinPointEP(int how, const orv::pt::CurvePoint& point) {
  ClearEPPreview();
  if (how == 1) {
    AddHandSetEP(orv::pt::kEPTypePinPoint, point);
    CommitEdit(HINT_RESULT, true);
  } else {
    UpdateAllViews(nullptr, HINT_RESULT);
  }
}

// --- Compulsive intersection ----------------------------------------------------------

void CCorlaRecalcPTDoc::OnUpdateCompulsiveIntersection(CCmdUI* cmdUI) {
  cmdUI->Enable(orv::pt::CanAddEP(FormOf(*this), EPCountOf(*this), IsPinPointEPDlgVisible()));
}

void CCorlaRecalcPTDoc::OnCompulsiveIntersection() {
  CCompulsiveIntersectionDlg dialog(this);
  const INT_PTR result = dialog.DoModal();
  ClearEPPreview();
  if (result == IDOK) {
    CommitEdit(HINT_RESULT, true);
  } else {
    UpdateAllViews(nullptr, HINT_RESULT);
  }
}

// --- Preview and hand-set end points --------------------------------------------------

void CCorlaRecalcPTDoc::ClearEPPreview() {
  for (int i = 0; i < 4; ++i) {
    m_EPPreview83[i].SetEnable(0);
    m_EPPreview95[i].SetEnable(0);
  }
  m_bEPPreview = 0;
}

void CCorlaRecalcPTDoc::ShowEPPreview(short type, const orv::pt::CurvePoint* points, int count, int cross) {
  ClearEPPreview();
  const bool pt95 = m_nTitrDataKind == kTitrDataPT95;
  for (int i = 0; i < count && i < 4; ++i) {
    if (pt95) {
      m_EPPreview95[i] = orv::pt::PT95EndPoint(type, 1, points[i].volume, points[i].level,
                                               m_PT95.GetTitrParaDetectMain());
    } else {
      m_EPPreview83[i] = orv::pt::PT83EndPoint(type, 1, points[i].volume, points[i].level);
    }
  }
  m_bEPPreview = cross;
  UpdateAllViews(nullptr, HINT_REDRAW);
}

void CCorlaRecalcPTDoc::AddHandSetEP(short type, const orv::pt::CurvePoint& point, const double* tanVol,
                                     const double* tanLev) {
  if (m_nTitrDataKind == kTitrDataPT95) {
    m_PT95.AddForceEPData(orv::pt::PT95EndPoint(type, 1, point.volume, point.level, m_PT95.GetTitrParaDetectMain(),
                                                tanVol, tanLev));
  } else {
    m_PT83.AddForceEPData(orv::pt::PT83EndPoint(type, 1, point.volume, point.level, tanVol, tanLev));
  }
}
