// One printout: the blocks of print jobs that share a page style, placed on
// pages in the style's grid and drawn on a printer (or preview) context,
// either page by page inside the print loop or all at once.
#pragma once

#include <vector>

#include "DC.h"
#include "OrvPrintJobCommand.h"
#include "OrvPrintJobPageStyle.h"
#include "OrvPrintJobQueueData.h"
#include "PrintInfo.h"

class COrvPrintJobDocumentData {
 public:
  COrvPrintJobDocumentData() = default;
  COrvPrintJobDocumentData(const COrvPrintJobDocumentData& other) = default;
  COrvPrintJobDocumentData& operator=(const COrvPrintJobDocumentData& other) = default;
  virtual ~COrvPrintJobDocumentData() = default;

  int Initialize();
  // Adds the job's block when the document is empty (taking the job's page
  // style) or when its page style equals the document's; else 0.
  int CheckAndAddJobFile(const COrvPrintJobQueueData& queue);
  int CheckAndAddJobFile(const char* path);
  int MovePrinterDC(COrvPrintJobPageStyle& from) { return PageStyle.MovePrinterDC(from); }

  // Prints every block as one spooler document.
  int PrintOut();
  // Draws the page the print loop asks for.
  void OnPrint(CDC* dc, CPrintInfo* info);
  // Draws the blocks of page (all pages, with page breaks, when negative).
  int PrintOutMain(CDC* dc, int page, int preview);

  int IsPrintOutPageExist(int n) const;
  int IsPrintOutBlockExist() const { return Blocks.empty() ? 0 : 1; }
  int GetBlockCount() const { return static_cast<int>(Blocks.size()); }
  // Block index in the order added, to read; null outside 0 to count - 1.
  const COrvPrintJobBlockData* GetBlock(int index) const {
    return index >= 0 && index < GetBlockCount() ? &Blocks[static_cast<size_t>(index)] : nullptr;
  }

  const COrvPrintJobPageStyle& GetPageStyle() const { return PageStyle; }

 protected:
  // The style's margins in device pixels of dc; 0 for a margin unit it does
  // not know.
  static int GetPrintMargin(CDC* dc, COrvPrintJobPageStyle* style);

 private:
  int BlocksPerPage() const;

  COrvPrintJobPageStyle PageStyle;
  std::vector<COrvPrintJobBlockData> Blocks;
};
