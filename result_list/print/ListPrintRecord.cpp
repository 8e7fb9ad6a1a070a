#include "ListPrintRecord.h"

#include "OrvPrintJobCommand.h"
#include "QFile.h"
#include "QVariant.h"
#include "TdocHC83TitrData.h"
#include "TdocHV83TitrData.h"
#include "TdocPT83TitrData.h"
#include "TdocPT95TitrData.h"

namespace orv::list {

namespace {

// Program strings of the PT list pages.
constexpr UINT kPtDateFormat = 8513;
constexpr UINT kPtResultError = 8524;
constexpr UINT kPtResultHeading = 8535;
// Program strings of the KF list pages.
constexpr UINT kKfDateFormat = 26001;
constexpr UINT kKfTimeFormat = 26003;
constexpr UINT kKfColumnFirst = 10001;

constexpr int kPtResultFirstColumn = 7;
constexpr int kPtResultLastColumn = 11;

ListCell Cell(const CString& text, int align) { return ListCell{text, align}; }

// The document's file name prints as a file-system name.
ListCell FileNameCell(const CString& path) {
  return ListCell{CQFile::GetFilenameFromPath(path), kAlignLeft | kPrintTextFileName};
}

CString Number(int value) {
  CString text;
  text.Format("%d", value);
  return text;
}

// PT-83 and PT-95 print the same columns; where the two records differ the
// calls are named here.
CString PtStatus(const CTdocPT83TitrData& r) { return r.GetStrCalcParaMeasContents(); }
CString PtStatus(const CTdocPT95TitrData& r) { return r.GetStrCalcParaCalcType(); }
CString PtSampleId(const CTdocPT83TitrData& r) { return r.GetSampleID(); }
CString PtSampleId(const CTdocPT95TitrData&) { return CString(); }
bool PtResultFailed(const CTdocPT83TitrData& r, int n) { return r.GetCalcError(n) != 0; }
bool PtResultFailed(const CTdocPT95TitrData& r, int n) { return r.IsCalcResultError(n) != 0; }
CString PtMode(const CTdocPT83TitrData& r) { return r.GetStrModeParaTitrMode(); }
CString PtMode(const CTdocPT95TitrData& r) { return r.GetStrTitrParaTitrMode(); }
CString PtForm(const CTdocPT83TitrData& r) { return r.GetStrModeParaTitrForm(); }
CString PtForm(const CTdocPT95TitrData& r) { return r.GetStrTitrParaTitrForm(); }
CString PtReagent(const CTdocPT83TitrData& r) { return r.GetReagentName(); }
CString PtReagent(const CTdocPT95TitrData&) { return CString(); }
CString PtMachine(const CTdocPT83TitrData& r) { return r.GetUnitModel(); }
CString PtMachine(const CTdocPT95TitrData&) { return CString("PT-95"); }

template <class Record>
bool PtCell(const Record& r, const CString& path, int column, ListCell& cell) {
  if (column >= kPtResultFirstColumn && column <= kPtResultLastColumn) {
    const int n = column - kPtResultFirstColumn;
    if (PtResultFailed(r, n)) {
      CString dash;
      dash.LoadString(kPtResultError);
      cell = Cell(dash, kAlignCentre);
    } else {
      cell = Cell(r.GetFormattedCalcResult(n), kAlignRight);
    }
    return true;
  }
  switch (column) {
    case 1: cell = Cell(r.GetSampleName(), kAlignLeft); break;
    case 2: cell = Cell(PtSampleId(r), kAlignLeft); break;
    case 3: cell = Cell(PtStatus(r), kAlignCentre); break;
    case 4: cell = Cell(r.GetTitrDate().Format(kPtDateFormat), kAlignCentre); break;
    case 5: cell = Cell(r.GetFormattedSampleNo(), kAlignCentre); break;
    case 6: cell = Cell(r.GetMethodName(), kAlignLeft); break;
    case 12: cell = FileNameCell(path); break;
    case 13: cell = Cell(Number(r.GetConnectCh()), kAlignCentre); break;
    case 14: cell = Cell(r.GetEditInfoEditOprator(), kAlignLeft); break;
    case 15: cell = Cell(PtMode(r), kAlignLeft); break;
    case 16: cell = Cell(PtForm(r), kAlignLeft); break;
    case 17: cell = Cell(PtReagent(r), kAlignLeft); break;
    case 18: cell = Cell(r.GetStrPreamp(), kAlignCentre); break;
    case 19: cell = Cell(PtMachine(r), kAlignCentre); break;
    default: return false;
  }
  return true;
}

CString KfTitrationVolume(const CTdocHV83TitrData& r) { return r.GetFormattedTitrationVolume(); }
CString KfTitrationVolume(const CTdocHC83TitrData&) { return CString(); }
CString KfDoseVolume(const CTdocHV83TitrData& r) { return r.GetFormattedDoseVolume(); }
CString KfDoseVolume(const CTdocHC83TitrData&) { return CString(); }
CString KfFactor(const CTdocHV83TitrData&) { return CString(); }
CString KfFactor(const CTdocHC83TitrData& r) { return r.GetFormattedFactor(); }

template <class Record>
bool KfCell(const Record& r, const CString& path, int column, ListCell& cell) {
  switch (column) {
    case 0: cell = Cell(r.GetUnitModel(), kAlignCentre); break;
    case 1: cell = Cell(r.GetTitrDate().Format(kKfDateFormat), kAlignCentre); break;
    case 2: cell = Cell(r.GetEditInfoEditOprator(), kAlignLeft); break;
    case 3: cell = FileNameCell(path); break;
    case 4: cell = Cell(r.GetMethodName(), kAlignLeft); break;
    case 5: cell = Cell(Number(r.GetConnectCh()), kAlignCentre); break;
    case 6: cell = Cell(r.GetStrCalcParaMeasContents(), kAlignCentre); break;
    case 7: cell = Cell(r.GetFormattedSampleNo(), kAlignCentre); break;
    case 8: cell = Cell(r.GetSampleName(), kAlignLeft); break;
    case 9: cell = Cell(r.GetSampleID(), kAlignLeft); break;
    case 10: cell = Cell(r.GetFormattedSampleNetWeight(), kAlignRight); break;
    case 11: cell = Cell(r.GetFormattedMoisture(), kAlignRight); break;
    case 12: cell = Cell(r.GetFormattedCalcResult(), kAlignRight); break;
    case 13: cell = Cell(r.GetMeasTime().Format(kKfTimeFormat), kAlignCentre); break;
    case 14: cell = Cell(r.GetFormattedDrift(), kAlignRight); break;
    case 15: cell = Cell(KfTitrationVolume(r), kAlignRight); break;
    case 16: cell = Cell(KfDoseVolume(r), kAlignRight); break;
    case 17: cell = Cell(KfFactor(r), kAlignRight); break;
    default: return false;
  }
  return true;
}

// Loads a fresh record of type Record into held; false (held empty) when
// the document does not load.
template <class Record>
bool LoadInto(std::unique_ptr<Record>& held, const CString& path) {
  held = std::make_unique<Record>();
  if (held->LoadTitrDataFile(path) == 0) return true;
  held.reset();
  return false;
}

}  // namespace

PrintRecord::PrintRecord() = default;
PrintRecord::~PrintRecord() = default;

void PrintRecord::Clear() {
  kind_ = RecordKind::None;
  pt83_.reset();
  pt95_.reset();
  hv83_.reset();
  hc83_.reset();
}

bool PrintRecord::Load(const CString& path, bool kf) {
  Clear();
  path_ = path;
  const RecordKind kind = RecordKindOfPath(path, kf);
  bool loaded = false;
  switch (kind) {
    case RecordKind::PT83: loaded = LoadInto(pt83_, path); break;
    case RecordKind::PT95: loaded = LoadInto(pt95_, path); break;
    case RecordKind::HV83: loaded = LoadInto(hv83_, path); break;
    case RecordKind::HC83: loaded = LoadInto(hc83_, path); break;
    case RecordKind::None: break;
  }
  if (loaded) kind_ = kind;
  return loaded;
}

bool ListCellOf(const PrintRecord& record, int column, ListCell& cell) {
  switch (record.Kind()) {
    case RecordKind::PT83: return PtCell(*record.PT83(), record.Path(), column, cell);
    case RecordKind::PT95: return PtCell(*record.PT95(), record.Path(), column, cell);
    case RecordKind::HV83: return KfCell(*record.HV83(), record.Path(), column, cell);
    case RecordKind::HC83: return KfCell(*record.HC83(), record.Path(), column, cell);
    case RecordKind::None: break;
  }
  return false;
}

CString ListColumnHeading(int column, bool kf) {
  CString text;
  if (kf) {
    text.LoadString(kKfColumnFirst + static_cast<UINT>(column));
    const int comma = text.Find(',');
    return comma >= 0 ? text.Left(comma) : text;
  }
  static constexpr UINT kPtHeadings[] = {0,    8562, 8508, 8554, 8519, 8505, 8507, 0,    0,    0,
                                         0,    0,    8561, 8536, 8510, 8541, 8542, 8517, 8579, 8578};
  if (column >= kPtResultFirstColumn && column <= kPtResultLastColumn) {
    CString format;
    format.LoadString(kPtResultHeading);
    text.Format(format.GetString(), column - kPtResultFirstColumn + 1);
    return text;
  }
  if (column > 0 && column < static_cast<int>(std::size(kPtHeadings))) text.LoadString(kPtHeadings[column]);
  return text;
}

}  // namespace orv::list
