#include "PrintDialog.h"

#include <sys/stat.h>

#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/filedlg.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "Dialog.h"
#include "MessageBox.h"
#include "Printer.h"
#include "UiModule.h"
#include "Wnd.h"
#include "WxText.h"
#include "XdgFolders.h"

namespace orv {
namespace {

wxString Text(UINT id) { return ToWx(LoadPlatformUiString(id)); }

// A length in 0.1 mm as millimetres: "210", "215.9".
std::string Millimetres(int tenths) {
  std::string text = std::to_string(tenths / 10);
  if (tenths % 10) text += "." + std::to_string(tenths % 10);
  return text;
}

CString PaperLabel(const char* name, int width, int height) {
  CString label;
  label.Format("%s (%s x %s mm)", name, Millimetres(width).c_str(), Millimetres(height).c_str());
  return label;
}

bool Exists(const CString& path) {
  struct stat st {};
  return ::stat(path, &st) == 0;
}

CString FolderOf(const CString& path) {
  const int slash = path.ReverseFind('/');
  return slash <= 0 ? CString(slash == 0 ? "/" : ".") : path.Left(slash);
}

wxWindow* ParentOf(const CPrintDialog& request) {
  if (request.m_hWndParent) return static_cast<wxWindow*>(request.m_hWndParent);
  if (wxWindow* active = wxGetActiveWindow()) return active;
  CWnd* main = AfxGetMainWnd();
  return main ? main->GetWx() : nullptr;
}

class PrintDialogWindow : public wxDialog {
 public:
  PrintDialogWindow(wxWindow* parent, CPrintDialog& request)
      : wxDialog(parent, wxID_ANY, Text(request.m_bPrintSetupOnly ? IDS_UI_PRINT_SETUP_TITLE : IDS_UI_PRINT_TITLE)),
        request_(request),
        printers_(EnumeratePrinters()) {
    auto* grid = new wxFlexGridSizer(2, wxSize(8, 6));
    grid->AddGrowableCol(1);

    wxArrayString names;
    for (const PrinterInfo& printer : printers_) names.Add(ToWx(printer.name));
    printer_ = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, names);
    printer_->SetName(L"printer");
    grid->Add(new wxStaticText(this, wxID_ANY, Text(IDS_UI_PRINT_PRINTER)), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(printer_, 1, wxEXPAND);
    grid->AddSpacer(0);
    description_ = new wxStaticText(this, wxID_ANY, wxEmptyString);
    grid->Add(description_, 1, wxEXPAND);

    paper_ = new wxChoice(this, wxID_ANY);
    paper_->SetName(L"paper");
    grid->Add(new wxStaticText(this, wxID_ANY, Text(IDS_UI_PRINT_PAPER)), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(paper_, 1, wxEXPAND);

    if (!request.m_bPrintSetupOnly) {
      copies_ = new wxSpinCtrl(this, wxID_ANY, L"1", wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 1, 999, 1);
      copies_->SetName(L"copies");
      grid->Add(new wxStaticText(this, wxID_ANY, Text(IDS_UI_PRINT_COPIES)), 0, wxALIGN_CENTER_VERTICAL);
      grid->Add(copies_, 0);
    }

    file_ = new wxTextCtrl(this, wxID_ANY);
    file_->SetName(L"file");
    browse_ = new wxButton(this, wxID_ANY, Text(IDS_UI_PRINT_BROWSE));
    browse_->SetName(L"browse");
    auto* fileRow = new wxBoxSizer(wxHORIZONTAL);
    fileRow->Add(file_, 1, wxEXPAND | wxRIGHT, 6);
    fileRow->Add(browse_, 0);
    fileLabel_ = new wxStaticText(this, wxID_ANY, Text(IDS_UI_PRINT_FILE));
    grid->Add(fileLabel_, 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(fileRow, 1, wxEXPAND);

    auto* orientationBox = new wxStaticBoxSizer(wxHORIZONTAL, this, Text(IDS_UI_PRINT_ORIENTATION));
    portrait_ = new wxRadioButton(orientationBox->GetStaticBox(), wxID_ANY, Text(IDS_UI_PRINT_PORTRAIT),
                                  wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    portrait_->SetName(L"portrait");
    landscape_ = new wxRadioButton(orientationBox->GetStaticBox(), wxID_ANY, Text(IDS_UI_PRINT_LANDSCAPE));
    landscape_->SetName(L"landscape");
    orientationBox->Add(portrait_, 0, wxALL, 4);
    orientationBox->Add(landscape_, 0, wxALL, 4);

    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(grid, 0, wxEXPAND | wxALL, 10);
    top->Add(orientationBox, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);

    // The page range only where the caller offers pages to choose from.
    if (!request.m_bPrintSetupOnly && !(request.m_dwFlags & PD_NOPAGENUMS) && request.m_nMaxPage >= 1) {
      auto* rangeBox = new wxStaticBoxSizer(wxHORIZONTAL, this, Text(IDS_UI_PRINT_RANGE));
      wxWindow* box = rangeBox->GetStaticBox();
      const int minPage = static_cast<int>(std::max(request.m_nMinPage, 1u));
      const int maxPage = static_cast<int>(std::max(request.m_nMaxPage, static_cast<UINT>(minPage)));
      all_ = new wxRadioButton(box, wxID_ANY, Text(IDS_UI_PRINT_ALL_PAGES), wxDefaultPosition, wxDefaultSize,
                               wxRB_GROUP);
      all_->SetName(L"allPages");
      range_ = new wxRadioButton(box, wxID_ANY, Text(IDS_UI_PRINT_PAGES_FROM));
      range_->SetName(L"pageRange");
      from_ = new wxSpinCtrl(box, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS,
                             minPage, maxPage, minPage);
      from_->SetName(L"fromPage");
      to_ = new wxSpinCtrl(box, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, minPage,
                           maxPage, maxPage);
      to_->SetName(L"toPage");
      rangeBox->Add(all_, 0, wxALL | wxALIGN_CENTER_VERTICAL, 4);
      rangeBox->Add(range_, 0, wxALL | wxALIGN_CENTER_VERTICAL, 4);
      rangeBox->Add(from_, 0, wxALL, 4);
      rangeBox->Add(new wxStaticText(box, wxID_ANY, Text(IDS_UI_PRINT_PAGES_TO)), 0, wxALL | wxALIGN_CENTER_VERTICAL, 4);
      rangeBox->Add(to_, 0, wxALL, 4);
      top->Add(rangeBox, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
      if (request.m_dwFlags & PD_PAGENUMS) {
        range_->SetValue(true);
        from_->SetValue(static_cast<int>(request.m_nFromPage));
        to_->SetValue(static_cast<int>(request.m_nToPage));
      } else {
        all_->SetValue(true);
      }
    }

    auto* buttons = new wxStdDialogButtonSizer;
    auto* ok = new wxButton(this, wxID_OK, Text(IDS_UI_BUTTON_OK));
    ok->SetDefault();
    ClickOkOnEnter(*this);
    buttons->AddButton(ok);
    buttons->AddButton(new wxButton(this, wxID_CANCEL, Text(IDS_UI_BUTTON_CANCEL)));
    buttons->Realize();
    top->Add(buttons, 0, wxEXPAND | wxALL, 10);
    SetSizerAndFit(top);
    SetMinSize(wxSize(std::max(GetSize().x, 420), GetSize().y));
    Fit();

    printer_->SetSelection(InitialPrinter());
    ShowPrinter(InitialSettings());

    printer_->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { ShowPrinter(printers_[Selected()].defaults); });
    browse_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Browse(); });
    ok->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
      if (TakeChoice()) EndModal(wxID_OK);
    });
  }

 private:
  int Selected() const { return std::max(printer_->GetSelection(), 0); }

  // The printer of an earlier choice, else the default printer.
  int InitialPrinter() const {
    int chosen = -1;
    for (size_t i = 0; i < printers_.size(); ++i) {
      if (!request_.m_strDevice.IsEmpty() && printers_[i].name == request_.m_strDevice) return static_cast<int>(i);
      if (chosen < 0 && printers_[i].isDefault) chosen = static_cast<int>(i);
    }
    return std::max(chosen, 0);
  }

  // The earlier choice's settings when they belong to that printer.
  DevMode InitialSettings() const {
    const PrinterInfo& printer = printers_[Selected()];
    const DEVMODE* earlier = request_.GetDevMode();
    return earlier && printer.name == request_.m_strDevice ? *earlier : printer.defaults;
  }

  void ShowPrinter(const DevMode& settings) {
    const PrinterInfo& printer = printers_[Selected()];
    description_->SetLabel(printer.isPdfFile ? Text(IDS_UI_PRINT_PDF_FILE_PRINTER) : ToWx(printer.description));

    // The table's papers, and first the printer's own when the table does
    // not hold it.
    paper_->Clear();
    paperCodes_.clear();
    CSize own;
    const bool ownPaper = !GetPaperName(printer.defaults.dmPaperSize) && printer.defaults.dmPaperWidth > 0 &&
                          printer.defaults.dmPaperLength > 0;
    if (ownPaper) {
      CString size;
      size.Format("%s x %s mm", Millimetres(printer.defaults.dmPaperWidth).c_str(),
                  Millimetres(printer.defaults.dmPaperLength).c_str());
      CString label;
      label.Format(LoadPlatformUiString(IDS_UI_PRINT_OWN_PAPER), size.GetString());
      paper_->Append(ToWx(label));
      paperCodes_.push_back(0);
    }
    int selected = -1;
    for (int code : GetPaperCodes()) {
      CSize size;
      GetPaperSize(code, size);
      if (code == settings.dmPaperSize) selected = static_cast<int>(paperCodes_.size());
      paper_->Append(ToWx(PaperLabel(GetPaperName(code), size.cx, size.cy)));
      paperCodes_.push_back(code);
    }
    if (selected < 0) {
      selected = 0;
      if (!ownPaper)
        for (size_t i = 0; i < paperCodes_.size(); ++i)
          if (paperCodes_[i] == DMPAPER_A4) selected = static_cast<int>(i);
    }
    paper_->SetSelection(selected);

    (settings.dmOrientation == DMORIENT_LANDSCAPE ? landscape_ : portrait_)->SetValue(true);
    if (copies_) {
      copies_->SetValue(printer.isPdfFile ? 1 : std::max<int>(settings.dmCopies, 1));
      copies_->Enable(!printer.isPdfFile);
    }
    file_->Enable(printer.isPdfFile);
    browse_->Enable(printer.isPdfFile);
    fileLabel_->Enable(printer.isPdfFile);
    if (printer.isPdfFile && file_->IsEmpty())
      file_->SetValue(fileShown_.Show(settings.outputFile.IsEmpty() ? DefaultPdfOutputPath("Printout") : settings.outputFile));
  }

  // The file as typed; a name without a folder lies in the default folder.
  CString FilePath() const {
    CString path = fileShown_.Take(file_->GetValue());
    path.Trim();
    if (!path.IsEmpty() && path[0] != '/') path = FolderOf(DefaultPdfOutputPath("Printout")) + "/" + path;
    return path;
  }

  void Browse() {
    const CString path = FilePath();
    wxFileDialog chooser(this, Text(IDS_UI_PRINT_FILE_TITLE), ToolkitFileName(FolderOf(path)),
                         ToolkitFileName(path.Mid(path.ReverseFind('/') + 1)), Text(IDS_UI_PRINT_FILE_FILTER),
                         wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (chooser.ShowModal() != wxID_OK) return;
    file_->SetValue(fileShown_.Show(FileNameFromWx(chooser.GetPath())));
    // The chooser asked about replacing an existing file already.
    confirmed_ = FilePath();
  }

  bool Refuse(UINT textId, const CString& argument, wxWindow* focus) {
    CString text;
    text.Format(LoadPlatformUiString(textId), argument.GetString());
    FileNameMessageBox(text, {argument}, MB_OK | MB_ICONEXCLAMATION);
    if (focus) focus->SetFocus();
    return false;
  }

  // Checks what was entered and hands the choice to the request; false
  // keeps the dialog open.
  bool TakeChoice() {
    const PrinterInfo& printer = printers_[Selected()];
    DevMode settings = printer.defaults;
    settings.SetDeviceName(printer.name);
    settings.dmFields |= DM_ORIENTATION | DM_PAPERSIZE | DM_COPIES;
    settings.dmOrientation = landscape_->GetValue() ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
    const int code = paperCodes_.empty() ? DMPAPER_A4 : paperCodes_[static_cast<size_t>(std::max(paper_->GetSelection(), 0))];
    if (code != 0) {
      settings.dmPaperSize = static_cast<short>(code);
      settings.dmPaperWidth = settings.dmPaperLength = 0;
      settings.dmFields &= ~(DM_PAPERWIDTH | DM_PAPERLENGTH);
    }
    settings.dmCopies = static_cast<short>(copies_ && !printer.isPdfFile ? copies_->GetValue() : 1);
    settings.outputFile.Empty();
    if (printer.isPdfFile) {
      const CString path = FilePath();
      if (path.IsEmpty() || path.Right(1) == "/") return Refuse(IDS_UI_PRINT_NO_FILE, CString(), file_);
      if (!IsFolder(FolderOf(path).str())) return Refuse(IDS_UI_PRINT_NO_FOLDER, FolderOf(path), file_);
      if (Exists(path) && path != confirmed_) {
        CString question;
        question.Format(LoadPlatformUiString(IDS_UI_PRINT_REPLACE), path.GetString());
        if (FileNameMessageBox(question, {path}, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES) {
          file_->SetFocus();
          return false;
        }
      }
      settings.outputFile = path;
    }
    if (range_ && range_->GetValue()) {
      const int from = from_->GetValue();
      const int to = to_->GetValue();
      if (from > to) {
        CString text;
        text.Format(LoadPlatformUiString(IDS_UI_PRINT_PAGE_RANGE), static_cast<unsigned>(from_->GetMin()),
                    static_cast<unsigned>(to_->GetMax()));
        AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
        from_->SetFocus();
        return false;
      }
      request_.m_nFromPage = static_cast<UINT>(from);
      request_.m_nToPage = static_cast<UINT>(to);
      request_.m_dwFlags = (request_.m_dwFlags & ~PD_SELECTION) | PD_PAGENUMS;
    } else if (all_) {
      request_.m_nFromPage = request_.m_nMinPage;
      request_.m_nToPage = request_.m_nMaxPage;
      request_.m_dwFlags &= ~(PD_PAGENUMS | PD_SELECTION);
    }
    request_.SetChoice(printer, settings);
    return true;
  }

  CPrintDialog& request_;
  std::vector<PrinterInfo> printers_;
  std::vector<int> paperCodes_;  // per paper entry; 0: the printer's own paper
  CString confirmed_;             // a file the chooser confirmed replacing
  wxChoice* printer_ = nullptr;
  wxStaticText* description_ = nullptr;
  wxChoice* paper_ = nullptr;
  wxSpinCtrl* copies_ = nullptr;
  wxStaticText* fileLabel_ = nullptr;
  wxTextCtrl* file_ = nullptr;
  ShownFileName fileShown_;
  wxButton* browse_ = nullptr;
  wxRadioButton* portrait_ = nullptr;
  wxRadioButton* landscape_ = nullptr;
  wxRadioButton* all_ = nullptr;
  wxRadioButton* range_ = nullptr;
  wxSpinCtrl* from_ = nullptr;
  wxSpinCtrl* to_ = nullptr;
};

}  // namespace

int ShowPrintDialog(CPrintDialog& request) {
  PrintDialogWindow window(ParentOf(request), request);
  return ShowModalWithFocus(window) == wxID_OK ? IDOK : IDCANCEL;
}

void InstallPrintDialog() { SetPrintDialogHandler(ShowPrintDialog); }

}  // namespace orv
