#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/textctrl.h>

#include "Controls.h"
#include "GuiTest.h"
#include "UiTestSupport.h"

using namespace uitest;

namespace {

std::vector<std::string> g_events;

class Tracked : public CWnd {
 public:
  explicit Tracked(std::string name) : name_(std::move(name)) {}
  int timers = 0;

 protected:
  void OnDestroy() override { g_events.push_back("destroy " + name_); }
  void PostNcDestroy() override { g_events.push_back("gone " + name_); }
  void OnTimer(UINT_PTR id) override {
    ++timers;
    if (timers == 3) KillTimer(id);
  }

 private:
  std::string name_;
};

// An edit that drops the letter x and lets everything else through.
class NoX : public CEdit {
 protected:
  void OnChar(UINT ch, UINT repeat, UINT flags) override {
    if (ch != 'x') CEdit::OnChar(ch, repeat, flags);
  }
};

// A parent that takes the Tab key before its children see it.
class TabEater : public CWnd {
 public:
  int tabs = 0;
  BOOL PreTranslateMessage(MSG* msg) override {
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_TAB) {
      ++tabs;
      return TRUE;
    }
    return FALSE;
  }
};

using WndTest = UiTest;

}  // namespace

// WM_DESTROY goes to the parent first, PostNcDestroy to the children
// first: a parent (a frame) may own its children's objects and delete them
// in its own PostNcDestroy.
TEST_F(WndTest, DestroyingAParentTellsItThenItsChildrenAndLetsGo) {
  g_events.clear();
  Tracked frame("frame");
  Tracked child("child");
  ASSERT_TRUE(frame.Attach(new wxFrame(nullptr, wxID_ANY, wxString::FromUTF8("frame"))));
  ASSERT_TRUE(child.Create(AfxRegisterWndClass(0), "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 20, 20), &frame, 5));
  EXPECT_EQ(frame.GetDlgItem(5), &child);
  EXPECT_EQ(CWnd::FromHandlePermanent(child.m_hWnd), &child);
  EXPECT_TRUE(frame.DestroyWindow());
  EXPECT_EQ(g_events, (std::vector<std::string>{"destroy frame", "destroy child", "gone child", "gone frame"}));
  EXPECT_EQ(frame.m_hWnd, nullptr);
  EXPECT_EQ(child.m_hWnd, nullptr);
  EXPECT_FALSE(frame.DestroyWindow());
  orv::test::Pump();

  // A window the toolkit destroys (its parent went) still tells its object.
  g_events.clear();
  auto* parent = new wxFrame(nullptr, wxID_ANY, wxString::FromUTF8("parent"));
  CWnd parentWnd;
  ASSERT_TRUE(parentWnd.Attach(parent));
  Tracked orphan("orphan");
  ASSERT_TRUE(orphan.Create(AfxRegisterWndClass(0), "", WS_CHILD, CRect(0, 0, 5, 5), &parentWnd, 6));
  parentWnd.Detach();
  delete parent;
  EXPECT_EQ(orphan.m_hWnd, nullptr);
  EXPECT_EQ(g_events, (std::vector<std::string>{"destroy orphan", "gone orphan"}));
}

TEST_F(WndTest, MessagesReachTheObjectsAndDefaultLetsTheToolkitAct) {
  TabEater frame;
  ASSERT_TRUE(frame.Attach(new wxFrame(nullptr, wxID_ANY, wxString::FromUTF8("frame"))));
  NoX edit;
  ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, CRect(5, 5, 200, 30), &frame, 7));
  frame.ShowWindow(SW_SHOW);
  orv::test::Focus(edit.GetWx());
  orv::test::TypeText("axbx");
  CString text;
  edit.GetWindowText(text);
  EXPECT_EQ(text, "ab");
  orv::test::PressKey(WXK_TAB);
  EXPECT_EQ(frame.tabs, 1);
  EXPECT_EQ(wxWindow::FindFocus(), edit.GetWx());

  // A temporary object of the right class answers for windows nobody
  // attached to.
  auto* bare = new wxTextCtrl(frame.GetWx(), wxID_ANY);
  EXPECT_NE(dynamic_cast<CEdit*>(CWnd::FromHandle(bare)), nullptr);
  EXPECT_EQ(CWnd::FromHandlePermanent(bare), nullptr);
  frame.DestroyWindow();
}

TEST_F(WndTest, TimersTickUntilKilled) {
  Tracked frame("frame");
  ASSERT_TRUE(frame.Attach(new wxFrame(nullptr, wxID_ANY, wxString::FromUTF8("frame"))));
  EXPECT_EQ(frame.SetTimer(1, 10), 1u);
  EXPECT_TRUE(orv::test::WaitFor([&] { return frame.timers >= 3; }));
  orv::test::Pump(100);
  EXPECT_EQ(frame.timers, 3);
  EXPECT_FALSE(frame.KillTimer(1));
  frame.DestroyWindow();
}
