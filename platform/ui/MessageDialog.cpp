#include "MessageDialog.h"

#include <wx/app.h>
#include <wx/msgdlg.h>
#include <wx/generic/msgdlgg.h>

#include "UiModule.h"
#include "WinApp.h"
#include "Wnd.h"
#include "WxText.h"

namespace orv {

long MessageDialogStyle(UINT type) {
  long style = 0;
  const UINT defButton = type & MB_DEFMASK;
  switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
    case MB_RETRYCANCEL:
      style = wxOK | wxCANCEL | (defButton == MB_DEFBUTTON2 ? wxCANCEL_DEFAULT : 0);
      break;
    case MB_YESNO:
      style = wxYES_NO | (defButton == MB_DEFBUTTON2 ? wxNO_DEFAULT : 0);
      break;
    case MB_YESNOCANCEL:
    case MB_ABORTRETRYIGNORE:
      style = wxYES_NO | wxCANCEL;
      if (defButton == MB_DEFBUTTON2) style |= wxNO_DEFAULT;
      if (defButton == MB_DEFBUTTON3) style |= wxCANCEL_DEFAULT;
      break;
    default:
      style = wxOK;
      break;
  }
  switch (type & MB_ICONMASK) {
    case MB_ICONHAND: style |= wxICON_ERROR; break;
    case MB_ICONQUESTION: style |= wxICON_QUESTION; break;
    case MB_ICONEXCLAMATION: style |= wxICON_WARNING; break;
    case MB_ICONASTERISK: style |= wxICON_INFORMATION; break;
    default: break;  // the generic box shows no icon without one of these
  }
  return style | wxCENTRE;
}

int AnswerFromDialog(UINT type, int wxAnswer) {
  const UINT buttons = type & MB_TYPEMASK;
  switch (wxAnswer) {
    case wxID_OK: return buttons == MB_RETRYCANCEL ? IDRETRY : IDOK;
    case wxID_YES: return buttons == MB_ABORTRETRYIGNORE ? IDABORT : IDYES;
    case wxID_NO: return buttons == MB_ABORTRETRYIGNORE ? IDRETRY : IDNO;
    case wxID_CANCEL:
      // Closing a box without a Cancel button is its last button.
      if (buttons == MB_YESNO) return IDNO;
      if (buttons == MB_OK) return IDOK;
      return buttons == MB_ABORTRETRYIGNORE ? IDIGNORE : IDCANCEL;
    default: return DefaultAnswer(type);
  }
}

MessageButtonLabels MessageDialogLabels(UINT type) {
  switch (type & MB_TYPEMASK) {
    case MB_RETRYCANCEL:
      return {IDS_UI_BUTTON_RETRY, IDS_UI_BUTTON_CANCEL, IDS_UI_BUTTON_YES, IDS_UI_BUTTON_NO};
    case MB_ABORTRETRYIGNORE:
      return {IDS_UI_BUTTON_OK, IDS_UI_BUTTON_IGNORE, IDS_UI_BUTTON_ABORT, IDS_UI_BUTTON_RETRY};
    default:
      return {IDS_UI_BUTTON_OK, IDS_UI_BUTTON_CANCEL, IDS_UI_BUTTON_YES, IDS_UI_BUTTON_NO};
  }
}

int ShowMessageDialog(const MessageBoxRequest& request) {
  CString caption = request.caption;
  if (caption.IsEmpty()) {
    if (CWinApp* app = AfxGetApp()) caption = app->m_strAppName;
  }
  wxWindow* parent = wxGetActiveWindow();
  if (!parent) {
    CWnd* main = AfxGetMainWnd();
    parent = main ? main->GetWx() : nullptr;
  }
  wxGenericMessageDialog dialog(parent, ToWx(request.text, request.names), ToWx(caption), MessageDialogStyle(request.type));
  const MessageButtonLabels labels = MessageDialogLabels(request.type);
  const auto label = [](UINT id) { return ToWx(LoadPlatformUiString(id)); };
  dialog.SetYesNoCancelLabels(label(labels.yes), label(labels.no), label(labels.cancel));
  dialog.SetOKLabel(label(labels.ok));
  return AnswerFromDialog(request.type, dialog.ShowModal());
}

void InstallMessageDialogPrompt() { SetPrompt(ShowMessageDialog); }

}  // namespace orv
