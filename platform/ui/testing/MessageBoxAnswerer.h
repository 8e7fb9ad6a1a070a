// Answers the program's message boxes in GUI tests.
#pragma once

#include <string>

#include <wx/timer.h>

namespace orv::test {

// Answers the next message box the program shows with wxID_OK, wxID_YES,
// wxID_NO or wxID_CANCEL, keeping its text and title (UTF-8); with a picture
// path, the screen with the box is saved first.
class MessageBoxAnswerer : public wxTimer {
 public:
  explicit MessageBoxAnswerer(int answer, std::string picture = {});
  std::string text;
  std::string title;
  bool pictureSaved = false;

 private:
  void Notify() override;
  int answer_;
  std::string picture_;
};

}  // namespace orv::test
