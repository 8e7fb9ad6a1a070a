#include "PropertySheet.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/textctrl.h>

#include "ControlWindows.h"
#include "DialogTemplate.h"
#include "HtmlHelp.h"
#include "MessageBox.h"
#include "WxText.h"

namespace orv {

UINT TemplateIdFromName(const char* name) {
  if (name == nullptr || name[0] != '#') return 0;
  UINT id = 0;
  const char* end = name + std::strlen(name);
  const auto [ptr, ec] = std::from_chars(name + 1, end, id);
  return ec == std::errc() && ptr == end ? id : 0;
}

}  // namespace orv

namespace {

// A page's panel in the dialog's colour: its static texts paint their
// background in it (the toolkit's theme would paint the page in another).
wxPanel* NewPagePanel(wxNotebook* book) {
  auto* panel = new wxPanel(book);
  panel->SetBackgroundColour(book->GetParent()->GetBackgroundColour());
  return panel;
}

bool FindPageTemplate(orv::ModuleState& module, UINT id, orv::DialogTemplate& result) {
  orv::ModuleStateGuard guard(module);
  return orv::FindDialogTemplate(id, result);
}

}  // namespace

// --- CPropertyPage ---------------------------------------------------------------

CPropertyPage::CPropertyPage() : m_pModule(&orv::CurrentModuleState()) {}

CPropertyPage::CPropertyPage(UINT templateId, UINT captionId)
    : CDialog(templateId), m_nIDCaption(captionId), m_pModule(&orv::CurrentModuleState()) {}

CPropertyPage::CPropertyPage(const char* templateName, UINT captionId)
    : CPropertyPage(orv::TemplateIdFromName(templateName), captionId) {}

CPropertyPage::~CPropertyPage() {
  if (m_pSheet) m_pSheet->RemovePage(this);
}

void CPropertyPage::SetModified(BOOL changed) {
  m_bModified = changed;
  if (m_pSheet) m_pSheet->UpdateApplyButton();
}

BOOL CPropertyPage::OnSetActive() {
  // The first time the values were shown by OnInitDialog.
  if (m_bShownBefore) UpdateData(FALSE);
  m_bShownBefore = true;
  return TRUE;
}

BOOL CPropertyPage::OnKillActive() { return UpdateData(TRUE); }

void CPropertyPage::OnOK() {}

void CPropertyPage::OnCancel() {}

BOOL CPropertyPage::OnApply() {
  OnOK();
  return TRUE;
}

BOOL CPropertyPage::OnQueryCancel() { return TRUE; }

BOOL CPropertyPage::PreTranslateMessage(MSG* msg) {
  // Esc and Enter belong to the sheet.
  return orv::SendHelpOnF1(*this, msg);
}

LRESULT CPropertyPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_HELP) return m_pSheet && m_pSheet->m_hWnd ? m_pSheet->SendMessage(message, wParam, lParam) : 0;
  return CDialog::WindowProc(message, wParam, lParam);
}

wxString CPropertyPage::TabText(const orv::DialogTemplate& pageTemplate) const {
  if (m_nIDCaption == 0) return orv::Utf8ToWx(pageTemplate.caption);
  orv::ModuleStateGuard guard(*m_pModule);
  CString caption;
  caption.LoadString(m_nIDCaption);
  return orv::ToWx(caption);
}

BOOL CPropertyPage::CreateOn(wxWindow* tab) {
  if (m_hWnd) return TRUE;
  orv::DialogTemplate t;
  if (!FindPageTemplate(*m_pModule, m_nIDTemplate, t)) return FALSE;
  for (const orv::DialogItem& item : t.items) {
    const wxRect rect(tab->ConvertDialogToPixels(wxPoint(item.x, item.y)),
                      tab->ConvertDialogToPixels(wxSize(item.cx, item.cy)));
    orv::detail::CreateControlWindow(item.kind, tab, item.id, orv::Utf8ToWx(item.text), rect,
                                     item.style | WS_CHILD, item.exStyle);
  }
  orv::RegisterWindow(tab, 0, WS_CHILD | (t.style & ~WS_VISIBLE), 0);
  if (!Attach(tab)) return FALSE;
  m_bShownBefore = false;
  OnInitDialog();
  return TRUE;
}

// --- CPropertySheet ----------------------------------------------------------------

CPropertySheet::CPropertySheet() = default;

CPropertySheet::CPropertySheet(UINT captionId, CWnd* parent, UINT selectPage)
    : m_pParentWnd(parent), m_nCurPage(selectPage) {
  m_strCaption.LoadString(captionId);
}

CPropertySheet::CPropertySheet(const char* caption, CWnd* parent, UINT selectPage)
    : m_strCaption(caption), m_pParentWnd(parent), m_nCurPage(selectPage) {}

CPropertySheet::~CPropertySheet() {
  for (CPropertyPage* page : m_pages) page->m_pSheet = nullptr;
  if (m_hWnd) DestroyWindow();
}

void CPropertySheet::AddPage(CPropertyPage* page) {
  if (page == nullptr || GetPageIndex(page) >= 0) return;
  m_pages.push_back(page);
  page->m_pSheet = this;
  if (!m_book) return;
  orv::DialogTemplate t;
  FindPageTemplate(*page->m_pModule, page->m_nIDTemplate, t);
  m_bChangingPages = true;
  m_book->AddPage(NewPagePanel(m_book), page->TabText(t));
  m_bChangingPages = false;
}

void CPropertySheet::RemovePage(CPropertyPage* page) { RemovePage(GetPageIndex(page)); }

void CPropertySheet::RemovePage(int index) {
  if (index < 0 || index >= GetPageCount()) return;
  CPropertyPage* page = m_pages[static_cast<size_t>(index)];
  m_pages.erase(m_pages.begin() + index);
  page->m_pSheet = nullptr;
  page->m_bModified = FALSE;
  if (m_book) {
    const bool wasActive = m_book->GetSelection() == index;
    m_bChangingPages = true;
    m_book->DeletePage(static_cast<size_t>(index));  // the page's window goes with its tab
    m_bChangingPages = false;
    if (wasActive && m_book->GetSelection() >= 0) ActivatePage(m_book->GetSelection());
    UpdateApplyButton();
  }
}

int CPropertySheet::GetPageCount() const { return static_cast<int>(m_pages.size()); }

CPropertyPage* CPropertySheet::GetPage(int index) const {
  return index >= 0 && index < GetPageCount() ? m_pages[static_cast<size_t>(index)] : nullptr;
}

int CPropertySheet::GetPageIndex(const CPropertyPage* page) const {
  const auto it = std::find(m_pages.begin(), m_pages.end(), page);
  return it == m_pages.end() ? -1 : static_cast<int>(it - m_pages.begin());
}

int CPropertySheet::GetActiveIndex() const {
  return m_book ? m_book->GetSelection() : static_cast<int>(m_nCurPage);
}

CPropertyPage* CPropertySheet::GetActivePage() const { return GetPage(GetActiveIndex()); }

BOOL CPropertySheet::SetActivePage(int index) {
  if (index < 0 || index >= GetPageCount()) return FALSE;
  if (!m_book) {
    m_nCurPage = static_cast<UINT>(index);
    return TRUE;
  }
  const int current = m_book->GetSelection();
  if (current == index) return TRUE;
  CPropertyPage* leaving = GetPage(current);
  if (leaving && leaving->m_hWnd && !leaving->OnKillActive()) return FALSE;
  // Switched without the toolkit's notifications: the page was asked above.
  m_bChangingPages = true;
  m_book->ChangeSelection(static_cast<size_t>(index));
  m_bChangingPages = false;
  ActivatePage(index);
  return TRUE;
}

BOOL CPropertySheet::SetActivePage(CPropertyPage* page) { return SetActivePage(GetPageIndex(page)); }

void CPropertySheet::SetTitle(const char* title) {
  m_strCaption = title;
  if (m_hWnd) SetWindowText(m_strCaption);
}

BOOL CPropertySheet::PreCreateWindow(CREATESTRUCT& cs) {
  (void)cs;
  return TRUE;
}

BOOL CPropertySheet::MakeWindow() {
  CREATESTRUCT cs;
  cs.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
  if (!PreCreateWindow(cs)) return FALSE;
  std::vector<orv::DialogTemplate> templates(m_pages.size());
  for (size_t i = 0; i < m_pages.size(); ++i)
    if (!FindPageTemplate(*m_pages[i]->m_pModule, m_pages[i]->m_nIDTemplate, templates[i])) return FALSE;

  CWnd* owner = GetSafeOwner(m_pParentWnd);
  auto* dialog = new wxDialog(owner ? owner->GetWx() : nullptr, wxID_ANY, orv::ToWx(m_strCaption), wxDefaultPosition,
                              wxDefaultSize, wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX);
  if (!Attach(dialog)) {
    dialog->Destroy();
    return FALSE;
  }
  orv::RegisterWindow(dialog, 0, cs.style, cs.dwExStyle);
  m_self = std::make_shared<CPropertySheet*>(this);

  m_book = new wxNotebook(dialog, wxID_ANY);
  wxSize pageSize(0, 0);
  m_bChangingPages = true;
  for (size_t i = 0; i < m_pages.size(); ++i) {
    pageSize.IncTo(dialog->ConvertDialogToPixels(wxSize(templates[i].cx, templates[i].cy)));
    m_book->AddPage(NewPagePanel(m_book), m_pages[i]->TabText(templates[i]));
  }
  m_bChangingPages = false;

  const wxSize margin = dialog->ConvertDialogToPixels(wxSize(7, 7));
  const wxSize button = dialog->ConvertDialogToPixels(wxSize(50, 14));
  const wxSize gap = dialog->ConvertDialogToPixels(wxSize(4, 7));
  const wxSize book = m_book->CalcSizeFromPage(pageSize);
  m_book->SetSize(margin.x, margin.y, book.x, book.y);
  const int width = std::max(book.x, 3 * button.x + 2 * gap.x);
  const int y = margin.y + book.y + gap.y;
  struct Button {
    int id;
    const char* english;
    const char* japanese;
    DWORD style;
  };
  const Button buttons[] = {{IDOK, "OK", "OK", BS_DEFPUSHBUTTON},
                            {IDCANCEL, "Cancel", "キャンセル", BS_PUSHBUTTON},
                            {ID_APPLY_NOW, "&Apply", "適用(&A)", BS_PUSHBUTTON | WS_DISABLED}};
  int x = margin.x + width - 3 * button.x - 2 * gap.x;
  for (const Button& b : buttons) {
    orv::detail::CreateControlWindow(orv::ControlKind::Button, dialog, b.id,
                                     orv::Utf8ToWx(orv::ByLanguage(b.english, b.japanese)),
                                     wxRect(wxPoint(x, y), button), b.style | WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0);
    x += button.x + gap.x;
  }
  dialog->SetClientSize(width + 2 * margin.x, y + button.y + margin.y);

  std::weak_ptr<CPropertySheet*> self = m_self;
  m_book->Bind(wxEVT_NOTEBOOK_PAGE_CHANGING, [self](wxBookCtrlEvent& event) {
    auto sheet = self.lock();
    if (sheet && *sheet) (*sheet)->OnPageChanging(event);
  });
  m_book->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, [self](wxBookCtrlEvent& event) {
    event.Skip();
    auto sheet = self.lock();
    if (sheet && *sheet) (*sheet)->OnPageChanged(event);
  });

  if (!m_pages.empty()) {
    const int first = std::min(static_cast<int>(m_nCurPage), GetPageCount() - 1);
    m_book->ChangeSelection(static_cast<size_t>(first));
    ActivatePage(first);
  }
  dialog->CentreOnParent();
  return TRUE;
}

void CPropertySheet::ActivatePage(int index) {
  CPropertyPage* page = GetPage(index);
  if (page == nullptr || !m_book) return;
  if (!page->m_hWnd && !page->CreateOn(m_book->GetPage(static_cast<size_t>(index)))) return;
  page->OnSetActive();
}

void CPropertySheet::OnPageChanging(wxBookCtrlEvent& event) {
  if (m_bChangingPages) return;
  const int stay = m_book->GetSelection();
  CPropertyPage* leaving = GetPage(stay);
  if (leaving && leaving->m_hWnd && !leaving->OnKillActive()) {
    event.Veto();
    // Should the toolkit switch all the same, the refusing page comes back.
    std::weak_ptr<CPropertySheet*> self = m_self;
    m_book->CallAfter([self, stay] {
      auto sheet = self.lock();
      if (!sheet || !*sheet || !(*sheet)->m_book || (*sheet)->m_book->GetSelection() == stay) return;
      (*sheet)->m_bChangingPages = true;
      (*sheet)->m_book->ChangeSelection(static_cast<size_t>(stay));
      (*sheet)->m_bChangingPages = false;
    });
    return;
  }
  event.Skip();
}

void CPropertySheet::OnPageChanged(wxBookCtrlEvent& event) {
  if (!m_bChangingPages) ActivatePage(event.GetSelection());
}

std::vector<CPropertyPage*> CPropertySheet::MadePages() const {
  std::vector<CPropertyPage*> made;
  for (CPropertyPage* page : m_pages)
    if (page->m_hWnd) made.push_back(page);
  return made;
}

void CPropertySheet::UpdateApplyButton() {
  CWnd* apply = m_hWnd ? GetDlgItem(ID_APPLY_NOW) : nullptr;
  if (apply == nullptr) return;
  const auto made = MadePages();
  apply->EnableWindow(std::any_of(made.begin(), made.end(), [](CPropertyPage* p) { return p->m_bModified; }));
}

void CPropertySheet::PressOK() {
  CPropertyPage* active = GetActivePage();
  if (active && active->m_hWnd && !active->OnKillActive()) return;
  for (CPropertyPage* page : MadePages()) {
    if (!page->OnApply()) {
      SetActivePage(page);
      return;
    }
    page->m_bModified = FALSE;
  }
  EndDialog(IDOK);
}

void CPropertySheet::PressCancel() {
  CPropertyPage* active = GetActivePage();
  if (active && active->m_hWnd && !active->OnQueryCancel()) return;
  for (CPropertyPage* page : MadePages()) page->OnCancel();
  EndDialog(IDCANCEL);
}

void CPropertySheet::PressApply() {
  CPropertyPage* active = GetActivePage();
  if (active && active->m_hWnd && !active->OnKillActive()) return;
  for (CPropertyPage* page : MadePages()) {
    if (!page->OnApply()) return;
    page->m_bModified = FALSE;
  }
  UpdateApplyButton();
}

INT_PTR CPropertySheet::DoModal() {
  if (m_hWnd) return -1;
  if (!MakeWindow()) {
    if (m_hWnd) DestroyWindow();
    return -1;
  }
  m_modal = true;
  m_endRequested = false;
  m_nModalResult = -1;
  OnInitDialog();
  auto* dialog = dynamic_cast<wxDialog*>(GetWx());
  const int result = (m_endRequested || !dialog) ? m_nModalResult : orv::ShowModalWithFocus(*dialog);
  m_modal = false;
  DestroyWindow();
  return result;
}

void CPropertySheet::EndDialog(int result) {
  if (!m_hWnd) return;
  if (!m_modal) {
    ShowWindow(SW_HIDE);
    return;
  }
  m_nModalResult = result;
  auto* dialog = dynamic_cast<wxDialog*>(GetWx());
  if (dialog && dialog->IsModal()) {
    dialog->EndModal(result);
  } else {
    m_endRequested = true;
  }
}

BOOL CPropertySheet::OnInitDialog() { return TRUE; }

BOOL CPropertySheet::PreTranslateMessage(MSG* msg) {
  if (msg->message != WM_KEYDOWN || !m_hWnd) return FALSE;
  if (orv::SendHelpOnF1(*this, msg)) return TRUE;
  if (GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0) return FALSE;
  if (msg->wParam == VK_ESCAPE) {
    PressCancel();
    return TRUE;
  }
  if (msg->wParam == VK_RETURN) {
    auto* focus = static_cast<wxWindow*>(msg->hwnd);
    // A focused button takes Enter itself; a multi-line edit keeps it.
    if (dynamic_cast<wxButton*>(focus)) return FALSE;
    if (auto* text = dynamic_cast<wxTextCtrl*>(focus); text && text->IsMultiLine()) return FALSE;
    PressOK();
    return TRUE;
  }
  return FALSE;
}

BOOL CPropertySheet::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (CWnd::OnCommand(wParam, lParam)) return TRUE;
  if (HIWORD(wParam) != BN_CLICKED) return FALSE;
  switch (LOWORD(wParam)) {
    case IDOK:
      PressOK();
      return TRUE;
    case IDCANCEL:
      PressCancel();
      return TRUE;
    case ID_APPLY_NOW:
      PressApply();
      return TRUE;
    default:
      return FALSE;
  }
}

void CPropertySheet::OnClose() { PressCancel(); }

void CPropertySheet::OnDestroy() {
  if (m_self) *m_self = nullptr;
  m_self.reset();
  if (m_book && m_book->GetSelection() >= 0) m_nCurPage = static_cast<UINT>(m_book->GetSelection());
  m_book = nullptr;
  CWnd::OnDestroy();
}
