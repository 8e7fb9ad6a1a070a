#include "FolderBrowser.h"

#include <sys/stat.h>

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/dirctrl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "DesktopServices.h"
#include "Dialog.h"
#include "MessageBox.h"
#include "UiModule.h"
#include "Wnd.h"
#include "WxText.h"
#include "XdgFolders.h"

namespace orv {
namespace {

wxString Text(UINT id) { return ToWx(LoadPlatformUiString(id)); }

class FolderBrowserWindow : public wxDialog {
 public:
  FolderBrowserWindow(wxWindow* parent, const CString& folder, const CString& title)
      : wxDialog(parent, wxID_ANY, Text(IDS_UI_FOLDER_TITLE), wxDefaultPosition, wxDefaultSize,
                 wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER) {
    auto* top = new wxBoxSizer(wxVERTICAL);
    if (!title.IsEmpty()) top->Add(new wxStaticText(this, wxID_ANY, ToWx(title)), 0, wxEXPAND | wxALL, 10);
    // The folder named at the start, else the home folder.
    const CString start = IsFolder(folder.str()) ? folder : CString(HomeFolder());
    tree_ = new wxGenericDirCtrl(this, wxID_ANY, ToolkitFileName(start), wxDefaultPosition, wxSize(360, 300),
                                 wxDIRCTRL_DIR_ONLY | wxDIRCTRL_3D_INTERNAL);
    tree_->SetName(L"tree");
    top->Add(tree_, 1, wxEXPAND | wxLEFT | wxRIGHT, 10);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(this, wxID_ANY, Text(IDS_UI_FOLDER_FOLDER)), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    path_ = new wxTextCtrl(this, wxID_ANY, shown_.Show(IsFolder(folder.str()) ? folder : CString()));
    path_->SetName(L"folder");
    row->Add(path_, 1, wxEXPAND);
    top->Add(row, 0, wxEXPAND | wxALL, 10);

    auto* buttons = new wxStdDialogButtonSizer;
    auto* ok = new wxButton(this, wxID_OK, Text(IDS_UI_BUTTON_OK));
    ok->SetDefault();
    ClickOkOnEnter(*this);
    buttons->AddButton(ok);
    buttons->AddButton(new wxButton(this, wxID_CANCEL, Text(IDS_UI_BUTTON_CANCEL)));
    buttons->Realize();
    top->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    SetSizerAndFit(top);

    tree_->Bind(wxEVT_DIRCTRL_SELECTIONCHANGED,
                [this](wxTreeEvent&) { path_->SetValue(shown_.Show(FileNameFromWx(tree_->GetPath()))); });
    ok->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
      CString chosen = shown_.Take(path_->GetValue());
      chosen.Trim();
      while (chosen.GetLength() > 1 && chosen.Right(1) == "/") chosen = chosen.Left(chosen.GetLength() - 1);
      if (!IsFolder(chosen.str())) {
        CString text;
        text.Format(LoadPlatformUiString(IDS_UI_FOLDER_MISSING), chosen.GetString());
        FileNameMessageBox(text, {chosen}, MB_OK | MB_ICONEXCLAMATION);
        path_->SetFocus();
        return;
      }
      chosen_ = chosen;
      EndModal(wxID_OK);
    });
  }

  const CString& Chosen() const { return chosen_; }

 private:
  wxGenericDirCtrl* tree_ = nullptr;
  wxTextCtrl* path_ = nullptr;
  ShownFileName shown_;
  CString chosen_;
};

}  // namespace

bool ShowFolderBrowser(CString& folder, const CString& title, CWnd* owner) {
  wxWindow* parent = owner ? owner->GetWx() : wxGetActiveWindow();
  FolderBrowserWindow window(parent, folder, title);
  if (ShowModalWithFocus(window) != wxID_OK) return false;
  folder = window.Chosen();
  return true;
}

void InstallFolderBrowser() { SetFolderBrowser(ShowFolderBrowser); }

}  // namespace orv
