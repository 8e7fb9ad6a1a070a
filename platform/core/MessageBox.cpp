#include "MessageBox.h"

#include <cstdio>
#include <mutex>

#include "FileNameText.h"
#include "ModuleState.h"

namespace orv {
namespace {

std::mutex g_promptMutex;
Prompt g_prompt;

int StandardErrorPrompt(const MessageBoxRequest& request) {
  std::fprintf(stderr, "%s\n", TextWithNamesToUtf8(request.text.str(), request.names).c_str());
  return DefaultAnswer(request.type);
}

}  // namespace

int DefaultAnswer(UINT type) {
  int buttons[3] = {IDOK, 0, 0};
  switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
      buttons[0] = IDOK, buttons[1] = IDCANCEL;
      break;
    case MB_ABORTRETRYIGNORE:
      buttons[0] = IDABORT, buttons[1] = IDRETRY, buttons[2] = IDIGNORE;
      break;
    case MB_YESNOCANCEL:
      buttons[0] = IDYES, buttons[1] = IDNO, buttons[2] = IDCANCEL;
      break;
    case MB_YESNO:
      buttons[0] = IDYES, buttons[1] = IDNO;
      break;
    case MB_RETRYCANCEL:
      buttons[0] = IDRETRY, buttons[1] = IDCANCEL;
      break;
    default:
      break;
  }
  int index = static_cast<int>((type & MB_DEFMASK) >> 8);
  if (index > 2 || buttons[index] == 0) index = 0;
  return buttons[index];
}

Prompt SetPrompt(Prompt prompt) {
  std::lock_guard<std::mutex> lock(g_promptMutex);
  Prompt previous = std::move(g_prompt);
  g_prompt = std::move(prompt);
  return previous;
}

int ShowMessageBox(const MessageBoxRequest& request) {
  Prompt prompt;
  {
    std::lock_guard<std::mutex> lock(g_promptMutex);
    prompt = g_prompt;
  }
  return prompt ? prompt(request) : StandardErrorPrompt(request);
}

ScriptedPrompt::ScriptedPrompt() {
  previous_ = SetPrompt([this](const MessageBoxRequest& r) { return Ask(r); });
}

ScriptedPrompt::ScriptedPrompt(std::vector<int> answers) : ScriptedPrompt() {
  answers_.assign(answers.begin(), answers.end());
}

ScriptedPrompt::~ScriptedPrompt() { SetPrompt(std::move(previous_)); }

int ScriptedPrompt::Ask(const MessageBoxRequest& request) {
  requests_.push_back(request);
  if (answers_.empty()) return DefaultAnswer(request.type);
  int answer = answers_.front();
  answers_.pop_front();
  return answer;
}

int FileNameMessageBox(const char* text, std::vector<CString> names, UINT type) {
  MessageBoxRequest request;
  request.text = text;
  request.type = type;
  request.names = std::move(names);
  return ShowMessageBox(request);
}

std::vector<CString> ScriptedPrompt::Texts() const {
  std::vector<CString> texts;
  for (const auto& r : requests_) texts.push_back(r.text);
  return texts;
}

}  // namespace orv

int AfxMessageBox(const char* text, UINT type, UINT helpId) {
  orv::MessageBoxRequest request;
  request.text = text;
  request.type = type;
  request.helpId = helpId;
  return orv::ShowMessageBox(request);
}

int AfxMessageBox(UINT textId, UINT type, UINT helpId) {
  CString text;
  text.LoadString(textId);
  orv::MessageBoxRequest request;
  request.text = text;
  request.type = type;
  request.helpId = helpId == static_cast<UINT>(-1) ? textId : helpId;
  return orv::ShowMessageBox(request);
}
