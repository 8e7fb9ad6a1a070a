#include "KFViews.h"

#include <type_traits>

#include "Corla6KF10.h"
#include "KFDocumentLogic.h"
#include "ORVResource.h"
#include "QVariant.h"

namespace {

template <class Record>
constexpr bool kCoulometric = std::is_same_v<Record, CTdocHC83TitrData>;

}  // namespace

// --- Graph -------------------------------------------------------------------------------

template <class Record>
void CKFTitrViewGraph<Record>::InitializeParameter() {
  if constexpr (kCoulometric<Record>) {
    m_Graph.InitializeKCParameter(-1);
  } else {
    m_Graph.InitializeKVParameter(-1);
  }
}

template <class Record>
void CKFTitrViewGraph<Record>::Refresh() {
  this->m_nColorMode = orv::shell::ReadColorMode();
  m_Graph.SetBGColorMode(this->m_nColorMode);
  InitializeParameter();
  if (auto* document = this->GetDocument()) m_Graph.SetData(document->GetTitrData(), 0);
}

template <class Record>
void CKFTitrViewGraph<Record>::Repaint() {
  this->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

template <class Record>
void CKFTitrViewGraph<Record>::OnInitialUpdate() {
  CView::OnInitialUpdate();
  Refresh();
  Repaint();
}

template <class Record>
void CKFTitrViewGraph<Record>::OnUpdate(CView* sender, LPARAM hint, CObject* hintObject) {
  if (hint == 1 || hint == 3 || hint == 5 || hint == 6) Refresh();
  if (hint == 5 || hint == 6) {
    Repaint();
    return;
  }
  CView::OnUpdate(sender, hint, hintObject);
}

template <class Record>
void CKFTitrViewGraph<Record>::OnDraw(CDC* dc) {
  orv::shell::DrawGraphBuffered(*this, dc, this->m_nColorMode, this->kMinDrawWidth, this->kMinDrawHeight,
                                [this](CDC& memory, int width, int height) {
                                  m_Graph.SetDrawSizeStyle(0);
                                  m_Graph.SetDrawSize(width, height);
                                  m_Graph.GraphDraw(&memory, 0, 0);
                                });
}

template <class Record>
LRESULT CKFTitrViewGraph<Record>::OnCopyGraphToClipboard() {
  auto* document = this->GetDocument();
  if (!document) return 0;
  const Record* record = document->GetTitrData();
  const BOOL copied = orv::shell::CopyPictureToClipboard(
      *this, this->kClipboardWidth, this->kClipboardHeight, [this, record](CDC& memory, int screenDpi) {
        m_Graph.SetBGColorMode(1);
        InitializeParameter();
        m_Graph.SetData(record, screenDpi);
        m_Graph.SetDrawSizeStyle(1);
        m_Graph.SetDrawSize(this->kClipboardWidth, this->kClipboardHeight);
        m_Graph.GraphDraw(&memory, 0, 0);
        // The screen's state again.
        m_Graph.SetBGColorMode(this->m_nColorMode);
        InitializeParameter();
        m_Graph.SetData(record, 0);
      });
  return copied ? 0 : -1;
}

template <class Record>
LRESULT CKFTitrViewGraph<Record>::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == orv::KfCopyGraphMessage()) return OnCopyGraphToClipboard();
  return CView::WindowProc(message, wParam, lParam);
}

// --- Information -------------------------------------------------------------------------

template <class Record>
orv::kf::InfoPlan CKFTitrViewInformation<Record>::BuildContent() {
  auto* document = this->GetDocument();
  if (!document) return {};
  return orv::kf::BuildInformation(*document->GetTitrData());
}

template <class Record>
void CKFTitrViewInformation<Record>::OnInitialUpdate() {
  CView::OnInitialUpdate();
  this->SetScrollSizes(MM_TEXT, CSize(100, 100));
}

template <class Record>
void CKFTitrViewInformation<Record>::OnUpdate(CView* sender, LPARAM hint, CObject* hintObject) {
  if (hint == 6) this->m_nColorMode = orv::shell::ReadColorMode();
  if (hint == 2 || hint == 3 || hint == 6)
    this->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  CView::OnUpdate(sender, hint, hintObject);
}

template <class Record>
void CKFTitrViewInformation<Record>::OnPrepareDC(CDC* dc, CPrintInfo* info) {
  if (this->GetMapMode() == 0) this->SetScrollSizes(MM_TEXT, CSize(100, 100));
  CView::OnPrepareDC(dc, info);
}

template <class Record>
void CKFTitrViewInformation<Record>::OnDraw(CDC* dc) {
  orv::shell::DrawInformationBuffered(*this, dc, this->m_nColorMode, [this](CDC& memory) {
    const orv::kf::InfoPlan plan = BuildContent();
    constexpr UINT kLine = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
    auto text = [&memory](const CString& value, CRect box, UINT align) {
      if (!value.IsEmpty()) memory.DrawText(value, &box, align | kLine);
    };
    CFont* previous = memory.SelectObject(&this->m_TitleFont);
    text(orv::shell::LoadProgramString(plan.title), orv::kf::InfoTitleRect(), DT_CENTER);
    memory.SelectObject(&this->m_BodyFont);
    for (const orv::kf::InfoLine& line : plan.lines) {
      const CString label = orv::shell::LoadProgramString(line.label);
      switch (line.kind) {
        case orv::kf::InfoKind::kValue:
          text(label, orv::kf::InfoLabelRect(line.line), DT_LEFT);
          text(line.value, orv::kf::InfoValueRect(line), DT_RIGHT);
          if (line.HasUnit())
            text(line.formulaUnit ? line.unitText : CORVResource::GetStrUnit(line.unitCode),
                 orv::kf::InfoUnitRect(line), DT_LEFT);
          break;
        case orv::kf::InfoKind::kRange:
          text(label, orv::kf::InfoLabelRect(line.line), DT_RIGHT);
          text(line.value, orv::kf::InfoValueRect(line), DT_RIGHT);
          break;
        case orv::kf::InfoKind::kNote:
          text(label, orv::kf::InfoNoteRect(line.line), DT_CENTER);
          break;
      }
    }
    memory.SelectObject(previous);
  });
}

// --- Data list ---------------------------------------------------------------------------

namespace orv::kf {

template <class Record>
bool DataListCell(const Record& r, int row, int column, CString& text) {
  if (row < 0 || row >= DataListRowCount(r.GetDataListCnt())) return false;
  const int point = row + 1;
  switch (column) {
    case 0:
      text.Format("%d", point);
      return true;
    case 1:
      text = r.GetFormattedDataListTime(point);
      return true;
    case 2:
      text = r.GetFormattedDataListUnitMois(point);
      return true;
    case 3:
      text = r.GetFormattedDataListTotalMois(point);
      return true;
    default:
      return false;
  }
}

template bool DataListCell(const CTdocHV83TitrData&, int, int, CString&);
template bool DataListCell(const CTdocHC83TitrData&, int, int, CString&);

}  // namespace orv::kf

template <class Record>
void CKFTitrViewDataList<Record>::SetRowCount() {
  auto* document = this->GetDocument();
  const int rows = document ? orv::kf::DataListRowCount(document->GetTitrData()->GetDataListCnt()) : 0;
  this->GetListCtrl().SetItemCountEx(rows, LVSICF_NOINVALIDATEALL);
}

template <class Record>
void CKFTitrViewDataList<Record>::OnInitialUpdate() {
  CView::OnInitialUpdate();
  this->ApplyColorMode();
  this->SetHeader(IDS_KF_DATALIST_COLUMNS);
  // Full-row selection needs no style: the toolkit's report list selects
  // rows whole.
  SetRowCount();
}

template <class Record>
void CKFTitrViewDataList<Record>::OnUpdate(CView* sender, LPARAM hint, CObject* hintObject) {
  if (hint == 5) SetRowCount();
  if (hint == 6) {
    this->ApplyColorMode();
    this->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  }
  CView::OnUpdate(sender, hint, hintObject);
}

template <class Record>
bool CKFTitrViewDataList<Record>::CellText(int row, int column, CString& text) {
  auto* document = this->GetDocument();
  return document && orv::kf::DataListCell(*document->GetTitrData(), row, column, text);
}

template class CKFTitrViewGraph<CTdocHV83TitrData>;
template class CKFTitrViewGraph<CTdocHC83TitrData>;
template class CKFTitrViewInformation<CTdocHV83TitrData>;
template class CKFTitrViewInformation<CTdocHC83TitrData>;
template class CKFTitrViewDataList<CTdocHV83TitrData>;
template class CKFTitrViewDataList<CTdocHC83TitrData>;
