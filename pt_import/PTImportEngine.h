// The engines of the PT importers (DPU-83, PT-42, PT-95): the shared course
// of a card import (CardImportEngine.h) with the overwrite question in this
// library's words.
#pragma once

#include "CardImportEngine.h"

class CPTImportEngine : public orv::CardImportEngine {
 public:
  CPTImportEngine() = default;
  ~CPTImportEngine() override;

 protected:
  // The question in the library's words: the titration date as string 5002
  // formats it, the caption format string 6001.
  static orv::OverwriteQuestion LibraryQuestion(const char* model, const CString& sampleName,
                                                const CString& sampleID,
                                                const COleDateTime& titrDate);
};
