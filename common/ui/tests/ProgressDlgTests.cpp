#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/gauge.h>

#include "CommonUiTestSupport.h"
#include "GuiTest.h"
#include "MessageDialog.h"
#include "ProgressDlg.h"

using namespace commonuitest;

namespace {

// A program window that owns the progress dialog.
class Owner {
 public:
  Owner() { wnd.Attach(new wxFrame(nullptr, wxID_ANY, wxString::FromUTF8("owner"))); }
  CWnd wnd;
};

class ProgressDlgTest : public CommonUiTest {
 protected:
  CString Caption(CWnd& wnd) {
    CString text;
    wnd.GetWindowText(text);
    return text;
  }
};

}  // namespace

TEST_F(ProgressDlgTest, CaptionIsTheTemplatesStringUnlessOneIsGiven) {
  CProgressDlg byTemplate(kProgressTemplate, kProgressBar, kProgressStatus, kCancelQuestion);
  ASSERT_TRUE(byTemplate.Create());
  EXPECT_EQ(Caption(byTemplate), "Importing");
  CProgressDlg byCaption(kProgressTemplate, kProgressBar, kProgressStatus, kCancelQuestion, 7010);
  ASSERT_TRUE(byCaption.Create());
  EXPECT_EQ(Caption(byCaption), "Progress of the test");
}

TEST_F(ProgressDlgTest, TheOwnerIsDisabledWhileTheDialogExists) {
  Owner owner;
  owner.wnd.ShowWindow(SW_SHOW);
  {
    CProgressDlg dialog(kProgressTemplate, kProgressBar, kProgressStatus, kCancelQuestion);
    ASSERT_TRUE(dialog.Create(&owner.wnd));
    EXPECT_FALSE(owner.wnd.IsWindowEnabled());
    dialog.DestroyWindow();
    EXPECT_TRUE(owner.wnd.IsWindowEnabled());
    EXPECT_EQ(dialog.m_hWnd, nullptr);
  }
  {
    // Destroying the object destroys the window and enables the owner.
    CProgressDlg dialog(kProgressTemplate, kProgressBar, kProgressStatus, kCancelQuestion);
    ASSERT_TRUE(dialog.Create(&owner.wnd));
    EXPECT_FALSE(owner.wnd.IsWindowEnabled());
  }
  EXPECT_TRUE(owner.wnd.IsWindowEnabled());
  {
    // A template the program lacks: no dialog, the owner stays enabled.
    CProgressDlg missing(4711, kProgressBar, kProgressStatus, kCancelQuestion);
    EXPECT_FALSE(missing.Create(&owner.wnd));
    EXPECT_TRUE(owner.wnd.IsWindowEnabled());
  }
  {
    // An owner disabled by someone else stays disabled afterwards.
    owner.wnd.EnableWindow(FALSE);
    CProgressDlg dialog(kProgressTemplate, kProgressBar, kProgressStatus, kCancelQuestion);
    ASSERT_TRUE(dialog.Create(&owner.wnd));
    dialog.DestroyWindow();
    EXPECT_FALSE(owner.wnd.IsWindowEnabled());
    owner.wnd.EnableWindow(TRUE);
  }
}

TEST_F(ProgressDlgTest, EscapeAsksAndANoKeepsCheckCancelButtonFalse) {
  CProgressDlg dialog(kProgressTemplate, kProgressBar, kProgressStatus, kCancelQuestion);
  ASSERT_TRUE(dialog.Create());
  orv::test::Focus(dialog.GetDlgItem(IDCANCEL)->GetWx());
  orv::ScriptedPrompt prompt({IDNO});
  orv::test::PressKey(WXK_ESCAPE);
  ASSERT_EQ(prompt.Requests().size(), 1u);
  const orv::MessageBoxRequest& question = prompt.Requests().back();
  EXPECT_EQ(question.text, "Do you want to cancel?");
  EXPECT_EQ(question.type, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2));
  EXPECT_FALSE(dialog.CheckCancelButton());
  EXPECT_TRUE(dialog.IsWindowVisible());
}

TEST_F(ProgressDlgTest, EnterDoesNothing) {
  CProgressDlg dialog(kProgressTemplate, kProgressBar, kProgressStatus, kCancelQuestion);
  ASSERT_TRUE(dialog.Create());
  dialog.DisableCancelButton(TRUE);
  orv::test::Focus(dialog.GetWx());
  orv::ScriptedPrompt prompt;
  orv::test::PressKey(WXK_RETURN);
  EXPECT_TRUE(prompt.Requests().empty());
  EXPECT_TRUE(dialog.IsWindowVisible());
  EXPECT_FALSE(dialog.CheckCancelButton());
}

TEST_F(ProgressDlgTest, TwoConfirmationsAreReportedOnce) {
  CProgressDlg dialog(kProgressTemplate, kProgressBar, kProgressStatus, kCancelQuestion);
  ASSERT_TRUE(dialog.Create());
  orv::ScriptedPrompt prompt({IDYES, IDYES});
  dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED));
  dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED));
  EXPECT_EQ(prompt.Requests().size(), 2u);
  EXPECT_TRUE(dialog.CheckCancelButton());
  EXPECT_FALSE(dialog.CheckCancelButton());
  EXPECT_TRUE(dialog.IsWindowVisible());
}

TEST_F(ProgressDlgTest, AHiddenCancelButtonStillLetsEscapeAndClosingAsk) {
  CProgressDlg dialog(kProgressTemplate, kProgressBar, kProgressStatus, kCancelQuestion);
  ASSERT_TRUE(dialog.Create());
  dialog.DisableCancelButton(TRUE);
  EXPECT_FALSE(dialog.GetDlgItem(IDCANCEL)->IsWindowVisible());
  orv::ScriptedPrompt prompt({IDYES, IDYES});
  orv::test::Focus(dialog.GetWx());
  orv::test::PressKey(WXK_ESCAPE);
  EXPECT_EQ(prompt.Requests().size(), 1u);
  EXPECT_TRUE(dialog.CheckCancelButton());
  dialog.GetWx()->Close();
  orv::test::Pump();
  EXPECT_EQ(prompt.Requests().size(), 2u);
  EXPECT_TRUE(dialog.CheckCancelButton());
  EXPECT_TRUE(dialog.IsWindowVisible());
  dialog.DisableCancelButton(FALSE);
  EXPECT_TRUE(dialog.GetDlgItem(IDCANCEL)->IsWindowVisible());
}

TEST_F(ProgressDlgTest, OnlyTheMovingCallsDispatchWaitingMessages) {
  CProgressDlg dialog(kProgressTemplate, kProgressBar, kProgressStatus, kCancelQuestion);
  ASSERT_TRUE(dialog.Create());
  orv::test::Pump();
  int handled = 0;
  auto post = [&] { wxTheApp->CallAfter([&handled] { ++handled; }); };

  post();
  dialog.SetRange(0, 10);
  dialog.SetStep(2);
  EXPECT_EQ(handled, 0);
  dialog.SetPos(3);
  EXPECT_EQ(handled, 1);
  post();
  dialog.OffsetPos(1);
  EXPECT_EQ(handled, 2);
  post();
  dialog.StepIt();
  EXPECT_EQ(handled, 3);
  post();
  dialog.CheckCancelButton();
  EXPECT_EQ(handled, 4);
  EXPECT_EQ(dialog.m_ctlProgress.GetPos(), 6);
}

TEST_F(ProgressDlgTest, ALoopStaysResponsiveAndSeesTheUsersCancel) {
  CProgressDlg dialog(kProgressTemplate, kProgressBar, kProgressStatus, kCancelQuestion);
  ASSERT_TRUE(dialog.Create());
  const int count = 200;
  dialog.SetRange(0, count);
  dialog.SetPos(0);
  dialog.SetStep(1);
  orv::ScriptedPrompt prompt({IDYES});
  wxWindow* cancel = dialog.GetDlgItem(IDCANCEL)->GetWx();
  int done = 0;
  for (; done < count; ++done) {
    if (dialog.CheckCancelButton()) break;
    if (done == 5) orv::test::ClickAt(cancel, 5, 5);
    dialog.SetStatus(kCancelQuestion + 1);
    wxMilliSleep(5);
    dialog.StepIt();
  }
  EXPECT_LT(done, count);
  EXPECT_EQ(prompt.Requests().size(), 1u);
  CString status;
  dialog.GetDlgItem(kProgressStatus)->GetWindowText(status);
  EXPECT_EQ(status, "Reading result 3");
  EXPECT_EQ(dialog.m_ctlProgress.GetPos(), done);
}

TEST_F(ProgressDlgTest, RangeEndsAreCutTo16Bits) {
  CProgressDlg dialog(kProgressTemplate, kProgressBar, kProgressStatus, kCancelQuestion);
  ASSERT_TRUE(dialog.Create());
  int lower = 0;
  int upper = 0;
  dialog.m_ctlProgress.GetRange(lower, upper);
  EXPECT_EQ(lower, 0);
  EXPECT_EQ(upper, 100);
  dialog.SetRange(0, 70000);
  dialog.m_ctlProgress.GetRange(lower, upper);
  EXPECT_EQ(upper, 70000 - 65536);
  dialog.SetRange(0, 10);
  EXPECT_EQ(dialog.SetPos(4), 0);
  EXPECT_EQ(dialog.SetPos(50), 4);
  EXPECT_EQ(dialog.m_ctlProgress.GetPos(), 10);
  auto* gauge = dynamic_cast<wxGauge*>(dialog.m_ctlProgress.GetWx());
  ASSERT_NE(gauge, nullptr);
  EXPECT_EQ(gauge->GetRange(), 10);
  EXPECT_EQ(gauge->GetValue(), 10);
}

// The importers ask their questions while the progress window is up: once a
// question is answered, the window must still stand over its owner, or its
// Cancel can no longer be reached.
TEST_F(ProgressDlgTest, StaysAboveItsOwnerAfterEveryQuestion) {
  Owner owner;
  owner.wnd.MoveWindow(0, 0, 700, 500);
  owner.wnd.ShowWindow(SW_SHOW);
  orv::test::Pump(50);
  CProgressDlg dialog(kProgressTemplate, kProgressBar, kProgressStatus, kCancelQuestion);
  ASSERT_TRUE(dialog.Create(&owner.wnd));
  dialog.ShowWindow(SW_SHOW);
  orv::test::Pump(100);
  EXPECT_TRUE(orv::test::StacksAbove(dialog.GetWx(), owner.wnd.GetWx()));

  // The cancel question as a real message box, answered No with the mouse.
  orv::SetPrompt(orv::ShowMessageDialog);
  orv::test::WhenModalShows([](wxWindow* box) {
    orv::test::Pump(100);
    for (wxWindow* child : box->GetChildren())
      if (child->GetId() == wxID_NO) orv::test::ClickAt(child, 5, 5);
  });
  dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED));
  orv::SetPrompt(nullptr);
  dialog.StepIt();
  orv::test::Pump(100);
  EXPECT_TRUE(orv::test::StacksAbove(dialog.GetWx(), owner.wnd.GetWx())) << "after the cancel question";

  // A dialog owned by the same window that brings its owner to the front,
  // as the desktop's own message boxes do.
  CDialog question(kHostTemplate, &owner.wnd);
  orv::test::WhenModalShows([&owner](wxWindow* shown) {
    orv::test::Pump(100);
    owner.wnd.GetWx()->Raise();
    orv::test::Pump(50);
    CWnd::FromHandle(shown)->SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED));
  });
  question.DoModal();
  dialog.StepIt();
  orv::test::Pump(100);
  EXPECT_TRUE(orv::test::StacksAbove(dialog.GetWx(), owner.wnd.GetWx())) << "after a dialog";
  orv::test::SaveScreenshot(orv::test::ScreenshotPath("progress-over-its-owner"));

  // One dialog asking another: once the second is answered, the first,
  // still open, stays over the progress window.
  CDialog outer(kHostTemplate, &owner.wnd);
  bool outerOnTop = false;
  orv::test::WhenModalShows([&](wxWindow* first) {
    orv::test::Pump(100);
    wxTheApp->CallAfter([first] {
      wxWindow* second = nullptr;
      orv::test::WaitFor([&] {
        for (wxWindow* window : wxTopLevelWindows) {
          auto* shown = dynamic_cast<wxDialog*>(window);
          if (shown && shown != first && shown->IsModal() && shown->IsShown()) second = shown;
        }
        return second != nullptr;
      });
      if (second) CWnd::FromHandle(second)->SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED));
    });
    CDialog inner(kHostTemplate, CWnd::FromHandle(first));
    inner.DoModal();
    orv::test::Pump(100);
    outerOnTop = orv::test::StacksAbove(first, dialog.GetWx());
    CWnd::FromHandle(first)->SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED));
  });
  outer.DoModal();
  EXPECT_TRUE(outerOnTop);
  orv::test::Pump(100);
  EXPECT_TRUE(orv::test::StacksAbove(dialog.GetWx(), owner.wnd.GetWx())) << "after both";
}

