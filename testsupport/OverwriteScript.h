// Scripted answers to the importers' overwrite question: installed for the
// life of the object, it records every question and answers from its script
// (a question beyond the script fails the test and is answered as cancelled).
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "OverwriteQuestion.h"

namespace orv::test {

class OverwriteScript {
 public:
  OverwriteScript() {
    previous_ = SetOverwriteAsker([this](const OverwriteQuestion& q) { return Ask(q); });
  }
  ~OverwriteScript() { SetOverwriteAsker(previous_); }
  OverwriteScript(const OverwriteScript&) = delete;
  OverwriteScript& operator=(const OverwriteScript&) = delete;

  static OverwriteAnswer Cancel() { return {}; }
  static OverwriteAnswer Keep(bool allFiles = false) { return {true, 0, allFiles ? 1 : 0}; }
  static OverwriteAnswer Overwrite(bool allFiles = false) { return {true, 1, allFiles ? 1 : 0}; }

  OverwriteScript& Then(OverwriteAnswer answer) {
    answers_.push_back(answer);
    return *this;
  }
  const std::vector<OverwriteQuestion>& Questions() const { return questions_; }

 private:
  OverwriteAnswer Ask(const OverwriteQuestion& question) {
    questions_.push_back(question);
    if (answers_.empty()) {
      ADD_FAILURE() << "an overwrite question nobody expected (" << question.sampleName.GetString() << ")";
      return Cancel();
    }
    const OverwriteAnswer answer = answers_.front();
    answers_.pop_front();
    return answer;
  }

  std::deque<OverwriteAnswer> answers_;
  std::vector<OverwriteQuestion> questions_;
  OverwriteAsker previous_;
};

}  // namespace orv::test
