#include "EPEditDlgs.h"

#include "AnalysisLogic.h"
#include "CorlaRecalcPTDoc.h"
#include "DataExchange.h"
#include "DialogTemplate.h"
#include "EPEditIds.h"
#include "MessageBox.h"
#include "QVariant.h"
#include "RecalcDialogSupport.h"
#include "TdocPT83Common.h"

using namespace orv::pt;

namespace {

// Calls f with the document's current record.
template <class F>
auto OnRecord(CCorlaRecalcPTDoc* document, F f) {
  if (document->GetTitrDataKind() == kTitrDataPT95) return f(*document->GetPT95TitrData());
  return f(*document->GetPT83TitrData());
}

short DetectMainOf(CCorlaRecalcPTDoc* document) {
  return OnRecord(document, [](const auto& r) { return r.GetTitrParaDetectMain(); });
}

CString PotentialLabel(short detectMain) {
  CString text;
  text.Format(IDS_POTENTIAL_UNIT, CTdocPT83Common::GetStrUnitFromDetectMode(detectMain).GetString());
  return text;
}

// A whole number typed into an edit; false for anything else.
bool ReadNumber(CWnd& dialog, int id, int& value) {
  CString text;
  dialog.GetDlgItem(id)->GetWindowText(text);
  return orv::ParseIntText(text.GetString(), value);
}

CString VolumeText(double volume) { return CQVariant::DoubleToStr(volume, 4, 0); }
CString LevelText(double level, short detectMain) {
  return CQVariant::DoubleToStr(level, CTdocPT83Common::GetDecimalFromDetectMode(detectMain), 0);
}

// A combo index that keeps the value when no item is chosen (a code the
// list does not hold).
void ExchangeIndex(CDataExchange* dx, int id, int& value) {
  int index = value;
  DDX_CBIndex(dx, id, index);
  if (dx->m_bSaveAndValidate && index >= 0) value = index;
}

}  // namespace

// --- Set EP conditions ----------------------------------------------------------------

CEPConditionsDlg::CEPConditionsDlg(int kind, short detectMain, CWnd* parent)
    : CDialog(IDD_EP_CONDITIONS, parent), m_nKind(kind), m_nDetectMain(detectMain) {
  AddCommandHandler(IDC_EPCOND_FORM, CBN_SELCHANGE, [this] { ApplyEnabling(); });
  AddCommandHandler(IDC_EPCOND_ESENCE_MODE, CBN_SELCHANGE, [this] { ApplyEnabling(); });
}

BOOL CEPConditionsDlg::OnInitDialog() {
  using orv::ByLanguage;
  FillCombo(*this, IDC_EPCOND_FORM, {"EP Stop", "Level Stop", "Intersect", "Full", "Level&EP"});
  FillCombo(*this, IDC_EPCOND_DIRECTION,
            {ByLanguage("Auto", "自動").c_str(), ByLanguage("Positive", "正方向").c_str(),
             ByLanguage("Negative", "負方向").c_str()});
  FillCombo(*this, IDC_EPCOND_ESENCE_MODE, {ByLanguage("Auto", "自動").c_str(), ByLanguage("Set", "設定").c_str()});
  FillCombo(*this, IDC_EPCOND_AUTO_SIMU, {ByLanguage("Off", "オフ").c_str(), ByLanguage("On", "オン").c_str()});
  FillCombo(*this, IDC_EPCOND_STOP_MODE,
            {ByLanguage("Both", "両方向").c_str(), ByLanguage("Positive", "正方向").c_str(),
             ByLanguage("Negative", "負方向").c_str()});
  const CString unit = CTdocPT83Common::GetStrUnitFromDetectMode(m_nDetectMain);
  GetDlgItem(IDC_EPCOND_UNIT1)->SetWindowText(unit);
  GetDlgItem(IDC_EPCOND_UNIT2)->SetWindowText(unit);
  if (m_nKind == kModePT95) {
    LoadEPConditionFields(m_Method95, m_Fields);
  } else {
    LoadEPConditionFields(m_Method83, m_Fields);
  }
  CDialog::OnInitDialog();
  ApplyEnabling();
  return TRUE;
}

void CEPConditionsDlg::ApplyEnabling() {
  // The two choices as they stand now; a form the list does not hold is
  // the method's.
  auto selection = [this](int id, int fallback) {
    const int index = static_cast<CComboBox*>(GetDlgItem(id))->GetCurSel();
    return index >= 0 ? index : fallback;
  };
  const EPConditionEnabling e =
      EPConditionEnablingOf(selection(IDC_EPCOND_FORM, m_Fields.form), selection(IDC_EPCOND_ESENCE_MODE, 0));
  EnableControl(*this, IDC_EPCOND_EP_COUNT, e.epCount);
  EnableControl(*this, IDC_EPCOND_ESENCE_MODE, e.esenceMode);
  EnableControl(*this, IDC_EPCOND_AUTO_SIMU, e.autoSimu);
  EnableControl(*this, IDC_EPCOND_ESENCE, e.esence);
  EnableControl(*this, IDC_EPCOND_ESENCE_DIFF, e.esence);
  EnableControl(*this, IDC_EPCOND_STOP_MODE, e.angle);
  EnableControl(*this, IDC_EPCOND_ESENCE_DEG, e.angle);
  EnableControl(*this, IDC_EPCOND_END_LEV1, e.endLevels);
  EnableControl(*this, IDC_EPCOND_END_LEV2, e.endLevels);
}

void CEPConditionsDlg::DoDataExchange(CDataExchange* dx) {
  ExchangeIndex(dx, IDC_EPCOND_FORM, m_Fields.form);
  ExchangeIndex(dx, IDC_EPCOND_DIRECTION, m_Fields.direction);
  DDX_Text(dx, IDC_EPCOND_EP_COUNT, m_Fields.epCount);
  int lower = 1;
  int upper = 5;
  if (EPCountRange(m_Fields.form, lower, upper)) DDV_MinMaxInt(dx, m_Fields.epCount, lower, upper);
  ExchangeIndex(dx, IDC_EPCOND_ESENCE_MODE, m_Fields.esenceMode);
  ExchangeIndex(dx, IDC_EPCOND_AUTO_SIMU, m_Fields.autoSimu);
  ExchangeNumberText(dx, IDC_EPCOND_ESENCE, m_Fields.esence, m_nKind);
  ExchangeNumberText(dx, IDC_EPCOND_ESENCE_DIFF, m_Fields.esenceDiff, m_nKind);
  ExchangeIndex(dx, IDC_EPCOND_STOP_MODE, m_Fields.direcDeg);
  ExchangeNumberText(dx, IDC_EPCOND_ESENCE_DEG, m_Fields.esenceDeg, m_nKind);
  ExchangeNumberText(dx, IDC_EPCOND_END_LEV1, m_Fields.endLev1st, m_nKind);
  ExchangeNumberText(dx, IDC_EPCOND_END_LEV2, m_Fields.endLev2nd, m_nKind);
  if (dx->m_bSaveAndValidate) {
    if (m_nKind == kModePT95) {
      SaveEPConditionFields(m_Fields, m_Method95);
    } else {
      SaveEPConditionFields(m_Fields, m_Method83);
    }
  }
}

// --- Delete EP --------------------------------------------------------------------------

CDeleteEPDlg::CDeleteEPDlg(CCorlaRecalcPTDoc* document, CWnd* parent)
    : CDialog(IDD_DELETE_EP, parent), m_pDocument(document) {
  AddCommandHandler(IDC_DELETE_EP_POSITION, CBN_SELCHANGE, [this] { ShowSelected(); });
}

BOOL CDeleteEPDlg::OnInitDialog() {
  GetDlgItem(IDC_DELETE_EP_UNIT)
      ->SetWindowText(CTdocPT83Common::GetStrUnitFromDetectMode(DetectMainOf(m_pDocument)));
  auto* list = static_cast<CComboBox*>(GetDlgItem(IDC_DELETE_EP_POSITION));
  const std::vector<int> entries = OnRecord(m_pDocument, [](const auto& r) { return DeletableEPs(r); });
  for (int i : entries) {
    CString text;
    text.Format(IDS_EP_ENTRY, i + 1);
    list->SetItemData(list->AddString(text), static_cast<DWORD_PTR>(i));
  }
  if (!entries.empty()) list->SetCurSel(0);
  CDialog::OnInitDialog();
  ShowSelected();
  return TRUE;
}

void CDeleteEPDlg::ShowSelected() {
  auto* list = static_cast<CComboBox*>(GetDlgItem(IDC_DELETE_EP_POSITION));
  const int selected = list->GetCurSel();
  CString volume;
  CString level;
  if (selected >= 0) {
    const int i = static_cast<int>(list->GetItemData(selected));
    volume = OnRecord(m_pDocument, [i](const auto& r) { return r.GetFormattedEPDataVolume(i); });
    level = OnRecord(m_pDocument, [i](const auto& r) { return r.GetFormattedEPDataLevel(i); });
  }
  GetDlgItem(IDC_DELETE_EP_VOLUME)->SetWindowText(volume);
  GetDlgItem(IDC_DELETE_EP_LEVEL)->SetWindowText(level);
}

void CDeleteEPDlg::OnOK() {
  auto* list = static_cast<CComboBox*>(GetDlgItem(IDC_DELETE_EP_POSITION));
  const int selected = list->GetCurSel();
  if (selected < 0) return;
  const short n = static_cast<short>(list->GetItemData(selected) + 1);
  CString question;
  question.Format(IDS_DELETE_EP_QUESTION, static_cast<int>(n));
  if (AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  OnRecord(m_pDocument, [n](auto& r) { r.DeleteEPData(n); });
  EndDialog(IDOK);
}

// --- Pin-point EP -------------------------------------------------------------------------

CPinPointEPDlg::CPinPointEPDlg(CCorlaRecalcPTDoc* document) : CDialog(IDD_PINPOINT_EP), m_pDocument(document) {
  AddCommandHandler(IDC_PIN_DIRECT, BN_CLICKED, [this] {
    m_nMethod = 0;
    ApplyMethod();
  });
  AddCommandHandler(IDC_PIN_TWO_POINTS, BN_CLICKED, [this] {
    m_nMethod = 1;
    ApplyMethod();
  });
  AddCommandHandler(IDC_PIN_ADD, BN_CLICKED, [this] { OnAdd(); });
  m_pDocument->m_PinPointCurveHandler = [this](int found, double volume, double) { OnCurveClick(found, volume); };
}

CPinPointEPDlg::~CPinPointEPDlg() {
  if (m_pDocument) m_pDocument->m_PinPointCurveHandler = nullptr;
}

BOOL CPinPointEPDlg::OnInitDialog() {
  m_Spin1.SubclassDlgItem(IDC_PIN_SPIN1, this);
  m_Spin2.SubclassDlgItem(IDC_PIN_SPIN2, this);
  static_cast<CButton*>(GetDlgItem(IDC_PIN_DIRECT))->SetCheck(1);
  return CDialog::OnInitDialog();
}

int CPinPointEPDlg::DataCount() const {
  return OnRecord(m_pDocument, [](const auto& r) { return static_cast<int>(r.GetDataListCnt()); });
}

CurvePoint CPinPointEPDlg::PointAt(int n) const {
  return OnRecord(m_pDocument, [n](const auto& r) { return DataPoint(r, n); });
}

void CPinPointEPDlg::Start() {
  const int count = DataCount();
  m_Spin1.SetRange(1, count > 0 ? count : 1);
  m_Spin2.SetRange(1, count > 0 ? count : 1);
  GetDlgItem(IDC_EP_POTENTIAL_LABEL1)->SetWindowText(PotentialLabel(DetectMainOf(m_pDocument)));
  m_Pending = PointAt(1);
  m_nFirst = 1;
  m_nSecond = 1;
  ApplyMethod();
  if (!IsWindowVisible()) ShowWindow(SW_SHOW);
}

void CPinPointEPDlg::ApplyMethod() {
  const bool two = m_nMethod == 1;
  static_cast<CButton*>(GetDlgItem(IDC_PIN_DIRECT))->SetCheck(two ? 0 : 1);
  static_cast<CButton*>(GetDlgItem(IDC_PIN_TWO_POINTS))->SetCheck(two ? 1 : 0);
  for (int id : {IDC_PIN_NO_LABEL, IDC_EP_NO1, IDC_PIN_SPIN1, IDC_PIN_POINT1_LABEL, IDC_PIN_POINT2_LABEL, IDC_EP_NO2,
                 IDC_PIN_SPIN2, IDC_EP_VOLUME2, IDC_EP_LEVEL2})
    ShowControl(*this, id, two);
  static_cast<CEdit*>(GetDlgItem(IDC_EP_VOLUME1))->SetReadOnly(two);
  if (two) {
    // The data numbers as the controls hold them.
    int n = m_nFirst;
    if (ReadNumber(*this, IDC_EP_NO1, n)) m_nFirst = n;
    if (ReadNumber(*this, IDC_EP_NO2, n)) m_nSecond = n;
  }
  ShowPoints();
  WritePreview();
}

void CPinPointEPDlg::ShowPoints() {
  m_bShowing = true;
  const short detect = DetectMainOf(m_pDocument);
  if (m_nMethod == 1) {
    m_Spin1.SetPos(m_nFirst);
    m_Spin2.SetPos(m_nSecond);
    const CurvePoint a = PointAt(m_nFirst);
    const CurvePoint b = PointAt(m_nSecond);
    GetDlgItem(IDC_EP_VOLUME1)->SetWindowText(VolumeText(a.volume));
    GetDlgItem(IDC_EP_LEVEL1)->SetWindowText(LevelText(a.level, detect));
    GetDlgItem(IDC_EP_VOLUME2)->SetWindowText(VolumeText(b.volume));
    GetDlgItem(IDC_EP_LEVEL2)->SetWindowText(LevelText(b.level, detect));
    EnableControl(*this, IDC_PIN_ADD, m_nFirst != m_nSecond);
  } else {
    GetDlgItem(IDC_EP_VOLUME1)->SetWindowText(VolumeText(m_Pending.volume));
    GetDlgItem(IDC_EP_LEVEL1)->SetWindowText(LevelText(m_Pending.level, detect));
    EnableControl(*this, IDC_PIN_ADD, true);
  }
  m_bShowing = false;
}

void CPinPointEPDlg::WritePreview() {
  if (m_nMethod == 1) {
    const CurvePoint points[2] = {PointAt(m_nFirst), PointAt(m_nSecond)};
    m_pDocument->ShowEPPreview(kEPTypePinPoint, points, 2, 0);
  } else {
    m_pDocument->ShowEPPreview(kEPTypePinPoint, &m_Pending, 1, 1);
  }
}

BOOL CPinPointEPDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (HIWORD(wParam) == EN_CHANGE && !m_bShowing) {
    const int id = LOWORD(wParam);
    if (id == IDC_EP_VOLUME1 && m_nMethod == 0) {
      OnVolumeChange();
      return TRUE;
    }
    if ((id == IDC_EP_NO1 || id == IDC_EP_NO2) && m_nMethod == 1) {
      int n = 0;
      const int count = DataCount();
      // A number outside the data list waits for the range check of Add.
      if (ReadNumber(*this, id, n) && n >= 1 && n <= count) {
        (id == IDC_EP_NO1 ? m_nFirst : m_nSecond) = n;
        ShowPoints();
        WritePreview();
      } else {
        EnableControl(*this, IDC_PIN_ADD, false);
      }
      return TRUE;
    }
  }
  return CDialog::OnCommand(wParam, lParam);
}

// The direct method's volume as typed: on the curve it moves the pending
// end point; a volume outside the data list leaves the pending one.
void CPinPointEPDlg::OnVolumeChange() {
  CString text;
  GetDlgItem(IDC_EP_VOLUME1)->GetWindowText(text);
  double volume = 0.0;
  if (!orv::ParseDoubleText(text.GetString(), volume)) return;
  const CurveLookup lookup = OnRecord(m_pDocument, [volume](const auto& r) { return LookUpVolume(r, volume); });
  if (lookup.where != OnCurve::Found) return;
  m_Pending = lookup.point;
  m_bShowing = true;
  GetDlgItem(IDC_EP_LEVEL1)->SetWindowText(LevelText(m_Pending.level, DetectMainOf(m_pDocument)));
  m_bShowing = false;
  WritePreview();
}

void CPinPointEPDlg::OnCurveClick(int found, double volume) {
  // Only the direct method takes a point from the curve; a click beside the
  // plot has no volume.
  if (m_nMethod != 0 || found == 0 || !IsWindowVisible()) return;
  m_Pending = OnRecord(m_pDocument, [volume](const auto& r) { return PinPointFromClick(r, volume); });
  ShowPoints();
  WritePreview();
}

void CPinPointEPDlg::DoDataExchange(CDataExchange* dx) {
  if (m_nMethod == 0) {
    DDX_Text(dx, IDC_EP_VOLUME1, m_dVolume);
  } else {
    const int count = DataCount();
    DDX_Text(dx, IDC_EP_NO1, m_nFirst);
    DDV_MinMaxInt(dx, m_nFirst, 1, count);
    DDX_Text(dx, IDC_EP_NO2, m_nSecond);
    DDV_MinMaxInt(dx, m_nSecond, 1, count);
  }
}

void CPinPointEPDlg::OnAdd() {
  if (!UpdateData(TRUE)) return;
  CurvePoint ep;
  if (m_nMethod == 0) {
    const double volume = m_dVolume;
    const CurveLookup lookup = OnRecord(m_pDocument, [volume](const auto& r) { return LookUpVolume(r, volume); });
    // A volume the data list does not hold has no level on the curve.
    if (lookup.where != OnCurve::Found) {
      AfxMessageBox(IDS_VOLUME_BEYOND_DATA_LIST, MB_OK | MB_ICONEXCLAMATION);
      return;
    }
    ep = lookup.point;
  } else {
    if (m_nFirst == m_nSecond) return;
    const int p = m_nFirst;
    const int q = m_nSecond;
    ep = OnRecord(m_pDocument, [p, q](const auto& r) { return TwoPointEP(r, p, q); });
  }
  ShowWindow(SW_HIDE);
  m_pDocument->FinishPinPointEP(1, ep);
}

void CPinPointEPDlg::OnOK() { OnAdd(); }

void CPinPointEPDlg::OnCancel() {
  ShowWindow(SW_HIDE);
  m_pDocument->FinishPinPointEP(2);
}

// --- Compulsive intersection ----------------------------------------------------------

namespace {
constexpr int kNumberIds[4] = {IDC_EP_NO1, IDC_EP_NO2, IDC_EP_NO3, IDC_EP_NO4};
constexpr int kVolumeIds[4] = {IDC_EP_VOLUME1, IDC_EP_VOLUME2, IDC_EP_VOLUME3, IDC_EP_VOLUME4};
constexpr int kLevelIds[4] = {IDC_EP_LEVEL1, IDC_EP_LEVEL2, IDC_EP_LEVEL3, IDC_EP_LEVEL4};
constexpr int kSpinIds[4] = {IDC_CROSS_SPIN1, IDC_CROSS_SPIN2, IDC_CROSS_SPIN3, IDC_CROSS_SPIN4};

int& NumberAt(TangentNumbers& numbers, int k) { return k < 2 ? numbers.first[k] : numbers.second[k - 2]; }
}  // namespace

CCompulsiveIntersectionDlg::CCompulsiveIntersectionDlg(CCorlaRecalcPTDoc* document, CWnd* parent)
    : CDialog(IDD_COMPULSIVE_INTERSECTION, parent), m_pDocument(document) {
  AddCommandHandler(IDC_PIN_ADD, BN_CLICKED, [this] { OnOK(); });
}

BOOL CCompulsiveIntersectionDlg::OnInitDialog() {
  const int count = OnRecord(m_pDocument, [](const auto& r) { return static_cast<int>(r.GetDataListCnt()); });
  for (int k = 0; k < 4; ++k) {
    m_Spin[k].SubclassDlgItem(kSpinIds[k], this);
    m_Spin[k].SetRange(1, count > 0 ? count : 1);
  }
  const CString label = PotentialLabel(DetectMainOf(m_pDocument));
  GetDlgItem(IDC_EP_POTENTIAL_LABEL1)->SetWindowText(label);
  GetDlgItem(IDC_EP_POTENTIAL_LABEL2)->SetWindowText(label);
  m_Numbers = TangentNumbers{};
  m_bShowing = true;
  CDialog::OnInitDialog();
  m_bShowing = false;
  ShowPoints();
  return TRUE;
}

void CCompulsiveIntersectionDlg::DoDataExchange(CDataExchange* dx) {
  const int count = OnRecord(m_pDocument, [](const auto& r) { return static_cast<int>(r.GetDataListCnt()); });
  for (int k = 0; k < 4; ++k) {
    DDX_Text(dx, kNumberIds[k], NumberAt(m_Numbers, k));
    DDV_MinMaxInt(dx, NumberAt(m_Numbers, k), 1, count);
  }
}

BOOL CCompulsiveIntersectionDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (HIWORD(wParam) == EN_CHANGE && !m_bShowing) {
    for (int id : kNumberIds) {
      if (LOWORD(wParam) == id) {
        ReadNumbers();
        ShowPoints();
        return TRUE;
      }
    }
  }
  return CDialog::OnCommand(wParam, lParam);
}

void CCompulsiveIntersectionDlg::ReadNumbers() {
  const int count = OnRecord(m_pDocument, [](const auto& r) { return static_cast<int>(r.GetDataListCnt()); });
  for (int k = 0; k < 4; ++k) {
    int n = 0;
    // A number outside the data list waits for the range check of Add.
    if (ReadNumber(*this, kNumberIds[k], n) && n >= 1 && n <= count) {
      NumberAt(m_Numbers, k) = n;
      // The spin steps on from the number typed.
      m_bShowing = true;
      m_Spin[k].SetPos(n);
      m_bShowing = false;
    }
  }
}

void CCompulsiveIntersectionDlg::ShowPoints() {
  const short detect = DetectMainOf(m_pDocument);
  CurvePoint points[4];
  m_bShowing = true;
  for (int k = 0; k < 4; ++k) {
    const int n = NumberAt(m_Numbers, k);
    points[k] = OnRecord(m_pDocument, [n](const auto& r) { return DataPoint(r, n); });
    GetDlgItem(kVolumeIds[k])->SetWindowText(VolumeText(points[k].volume));
    GetDlgItem(kLevelIds[k])->SetWindowText(LevelText(points[k].level, detect));
  }
  m_bShowing = false;
  m_pDocument->ShowEPPreview(kEPTypeCompulsive, points, 4, 0);
  // Tangents that never cross (parallel) cannot be added either.
  IntersectionEP ep;
  const TangentNumbers numbers = m_Numbers;
  const bool crossing = OnRecord(m_pDocument, [&](const auto& r) { return FindIntersection(r, numbers, ep); });
  EnableControl(*this, IDC_PIN_ADD, crossing);
}

void CCompulsiveIntersectionDlg::OnOK() {
  if (!UpdateData(TRUE)) return;
  IntersectionEP ep;
  const TangentNumbers numbers = m_Numbers;
  if (!OnRecord(m_pDocument, [&](const auto& r) { return FindIntersection(r, numbers, ep); })) return;
  m_pDocument->AddHandSetEP(kEPTypeCompulsive, {ep.volume, ep.level}, ep.tanVol, ep.tanLev);
  m_pDocument->ClearEPPreview();
  EndDialog(IDOK);
}
