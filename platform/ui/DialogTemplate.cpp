#include "DialogTemplate.h"

#include <map>
#include <mutex>

#include <wx/dialog.h>
#include <wx/panel.h>
#include <wx/toplevel.h>

#include "CodePage.h"
#include "ControlWindows.h"
#include "Wnd.h"
#include "WxText.h"

namespace orv {
namespace {

std::mutex g_mutex;
std::map<std::pair<const ModuleState*, UINT>, DialogTemplateSource>& Templates() {
  static std::map<std::pair<const ModuleState*, UINT>, DialogTemplateSource> templates;
  return templates;
}

}  // namespace

void RegisterDialogTemplate(ModuleState& module, UINT id, DialogTemplateSource source) {
  std::lock_guard<std::mutex> lock(g_mutex);
  Templates()[{&module, id}] = std::move(source);
}

bool FindDialogTemplate(UINT id, DialogTemplate& result) {
  DialogTemplateSource source;
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    auto it = Templates().find({&CurrentModuleState(), id});
    if (it == Templates().end()) return false;
    source = it->second;
  }
  result = source();
  return true;
}

std::string ByLanguage(const char* english, const char* japanese) {
  return GetUILanguage() == UILanguage::Japanese ? japanese : english;
}

wxDialog* BuildDialog(const DialogTemplate& t, wxWindow* parent) {
  long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX;
  if (t.style & WS_THICKFRAME) style |= wxRESIZE_BORDER;
  // A pop-up without a caption (a drop-down palette) has a thin frame only.
  if ((t.style & WS_POPUP) && !(t.style & WS_CAPTION)) style = wxBORDER_SIMPLE;
  auto* dialog = new wxDialog(parent, wxID_ANY, Utf8ToWx(t.caption), wxDefaultPosition, wxDefaultSize, style);
  dialog->SetClientSize(dialog->ConvertDialogToPixels(wxSize(t.cx, t.cy)));
  for (const DialogItem& item : t.items) {
    const wxRect rect(dialog->ConvertDialogToPixels(wxPoint(item.x, item.y)),
                      dialog->ConvertDialogToPixels(wxSize(item.cx, item.cy)));
    detail::CreateControlWindow(item.kind, dialog, item.id, Utf8ToWx(item.text), rect, item.style | WS_CHILD,
                                item.exStyle);
  }
  RegisterWindow(dialog, 0, t.style & ~WS_VISIBLE, 0);
  dialog->CentreOnParent();
  return dialog;
}

wxWindow* BuildChildDialog(const DialogTemplate& t, wxWindow* parent) {
  auto* page = new wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE);
  page->Hide();
  // In the colour of the window around it, which its static texts paint.
  if (wxWindow* top = wxGetTopLevelParent(parent)) page->SetBackgroundColour(top->GetBackgroundColour());
  page->SetSize(page->ConvertDialogToPixels(wxSize(t.cx, t.cy)));
  for (const DialogItem& item : t.items) {
    const wxRect rect(page->ConvertDialogToPixels(wxPoint(item.x, item.y)),
                      page->ConvertDialogToPixels(wxSize(item.cx, item.cy)));
    detail::CreateControlWindow(item.kind, page, item.id, Utf8ToWx(item.text), rect, item.style | WS_CHILD,
                                item.exStyle);
  }
  RegisterWindow(page, 0, (t.style | WS_CHILD) & ~WS_VISIBLE, 0);
  return page;
}

}  // namespace orv
