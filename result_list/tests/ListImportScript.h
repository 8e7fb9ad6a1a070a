// Test side of the card import: importers that answer from a script and
// windows that record what the import shows and answer as scripted. Every
// call lands in one journal, so the order of the whole import shows.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CardImport.h"

namespace orv::test {

using Journal = std::vector<std::string>;

inline std::string Str(const CString& text) { return std::string(text.GetString(), text.GetLength()); }

// An importer of a count that answers its calls from a list (3 once the list
// is used up) and sets its too-new flag at one call.
class ScriptedImporter : public list::CardImporter {
 public:
  ScriptedImporter(Journal& journal, std::string name, short count, std::vector<short> answers = {},
                   int newerAtCall = 0, UINT captionId = 107)
      : m_journal(journal), m_name(std::move(name)), m_count(count), m_answers(std::move(answers)),
        m_newerAtCall(newerAtCall), m_caption(captionId) {}

  void GetTitrDataDirInfo(char* root) override { m_journal.push_back(m_name + " list " + root); }
  short GetTitrDataCount() override {
    m_journal.push_back(m_name + " count");
    return m_count;
  }
  short ConvertTitrData(char* root, const CString& outputFolder) override {
    ++m_calls;
    if (m_calls == m_newerAtCall) m_newer = 1;
    const short answer = m_calls <= static_cast<int>(m_answers.size()) ? m_answers[m_calls - 1] : short{3};
    m_journal.push_back(m_name + " convert " + std::to_string(m_calls) + " " + root + " " + Str(outputFolder) +
                        " -> " + std::to_string(answer));
    return answer;
  }
  int FileVersionNewer() const override { return m_newer; }
  UINT CaptionId() const override { return m_caption; }
  int Calls() const { return m_calls; }

 private:
  Journal& m_journal;
  std::string m_name;
  short m_count;
  std::vector<short> m_answers;
  int m_newerAtCall;
  UINT m_caption;
  int m_calls = 0;
  int m_newer = 0;
};

// Windows that answer as scripted: the drive (or none chosen, or cancelled),
// the answer to the total, and a confirmed cancel at one step of the
// progress windows (counted over the whole import).
class ScriptedWindows : public list::ImportWindows {
 public:
  explicit ScriptedWindows(Journal& journal) : m_journal(journal) {}

  bool drivePicked = true;
  int drivePosition = 2;
  CString driveText = "Removable Disk  (/media/card)";
  CString driveRoot = "/media/card";
  bool confirm = true;
  int cancelAtStep = 0;
  // What the drive dialog was preset with.
  int presetPosition = -99;
  CString presetText;

  bool ChooseDrive(int& position, CString& text, CString& root) override {
    presetPosition = position;
    presetText = text;
    m_journal.push_back("drive dialog");
    if (!drivePicked) return false;
    position = drivePosition;
    text = driveText;
    root = driveRoot;
    return true;
  }
  void NothingFound() override { m_journal.push_back("message nothing found"); }
  bool ConfirmImport(int total) override {
    m_journal.push_back("question " + std::to_string(total));
    return confirm;
  }
  void DataFolderMissing(const CString& folder) override { m_journal.push_back("message no folder " + Str(folder)); }
  void FileVersionNewer() override { m_journal.push_back("message too new"); }
  std::unique_ptr<list::ImportProgress> Progress(UINT captionId, int count) override {
    m_journal.push_back("progress " + std::to_string(captionId) + " 0.." + std::to_string(count));
    return std::make_unique<Window>(*this);
  }
  void Refresh() override { m_journal.push_back("refresh"); }

 private:
  class Window : public list::ImportProgress {
   public:
    explicit Window(ScriptedWindows& owner) : m_owner(owner) {}
    ~Window() override { m_owner.m_journal.push_back("progress closed"); }
    void Step(const CString& status) override {
      ++m_owner.m_steps;
      m_owner.m_journal.push_back("status " + Str(status));
    }
    bool CancelConfirmed() override {
      const bool cancel = m_owner.cancelAtStep != 0 && m_owner.m_steps == m_owner.cancelAtStep && !m_asked;
      m_asked = cancel;
      return cancel;
    }

   private:
    ScriptedWindows& m_owner;
    bool m_asked = false;
  };

  Journal& m_journal;
  int m_steps = 0;
};

}  // namespace orv::test
