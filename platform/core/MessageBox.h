// Message boxes over a replaceable prompt: programs install one that shows a
// real dialog, tests one that records the texts and answers as scripted.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "OrvString.h"

// Buttons
constexpr UINT MB_OK = 0x0000;
constexpr UINT MB_OKCANCEL = 0x0001;
constexpr UINT MB_ABORTRETRYIGNORE = 0x0002;
constexpr UINT MB_YESNOCANCEL = 0x0003;
constexpr UINT MB_YESNO = 0x0004;
constexpr UINT MB_RETRYCANCEL = 0x0005;
constexpr UINT MB_TYPEMASK = 0x000F;
// Icons
constexpr UINT MB_ICONHAND = 0x0010;
constexpr UINT MB_ICONERROR = MB_ICONHAND;
constexpr UINT MB_ICONSTOP = MB_ICONHAND;
constexpr UINT MB_ICONQUESTION = 0x0020;
constexpr UINT MB_ICONEXCLAMATION = 0x0030;
constexpr UINT MB_ICONWARNING = MB_ICONEXCLAMATION;
constexpr UINT MB_ICONASTERISK = 0x0040;
constexpr UINT MB_ICONINFORMATION = MB_ICONASTERISK;
constexpr UINT MB_ICONMASK = 0x00F0;
// Default button
constexpr UINT MB_DEFBUTTON1 = 0x0000;
constexpr UINT MB_DEFBUTTON2 = 0x0100;
constexpr UINT MB_DEFBUTTON3 = 0x0200;
constexpr UINT MB_DEFMASK = 0x0F00;
// Answers
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

namespace orv {

struct MessageBoxRequest {
  CString text;     // code-page text
  CString caption;  // empty: the program's name
  UINT type = MB_OK;
  UINT helpId = 0;
  HWND owner = nullptr;  // null: the program's main window
  // File-system names whose bytes the text carries (a message naming a
  // file): they show by the file-name rule (FileNameText.h).
  std::vector<CString> names;
};

using Prompt = std::function<int(const MessageBoxRequest&)>;

// Installs the prompt and answers the one it replaced. An empty prompt
// restores the default, which writes the text to standard error and answers
// the box's default button.
Prompt SetPrompt(Prompt prompt);
int ShowMessageBox(const MessageBoxRequest& request);
// The answer a box of this type gives when the user just confirms it.
int DefaultAnswer(UINT type);
// A box whose text names files: names are the paths or file names copied
// into it.
int FileNameMessageBox(const char* text, std::vector<CString> names, UINT type = MB_OK);

// A prompt for tests: records every request and answers from a script
// (the default answer once the script is used up).
class ScriptedPrompt {
 public:
  ScriptedPrompt();  // installs itself
  explicit ScriptedPrompt(std::vector<int> answers);
  ~ScriptedPrompt();  // restores the prompt it replaced
  ScriptedPrompt(const ScriptedPrompt&) = delete;
  ScriptedPrompt& operator=(const ScriptedPrompt&) = delete;

  void Answer(int answer) { answers_.push_back(answer); }
  const std::vector<MessageBoxRequest>& Requests() const { return requests_; }
  std::vector<CString> Texts() const;

 private:
  int Ask(const MessageBoxRequest& request);

  std::deque<int> answers_;
  std::vector<MessageBoxRequest> requests_;
  Prompt previous_;
};

}  // namespace orv

int AfxMessageBox(const char* text, UINT type = MB_OK, UINT helpId = 0);
// Text by string id of the module in force.
int AfxMessageBox(UINT textId, UINT type = MB_OK, UINT helpId = static_cast<UINT>(-1));
