#include "StatisticsCommand.h"

#include "ResultCacheRecord.h"
#include "ResultListDoc.h"
#include "ResultListView.h"
#include "StatisticsDlg.h"

namespace orv::list {

void OpenStatisticsDialog(ResultListView& view) {
  ResultListDoc* document = view.Document();
  if (!document) return;
  const int row = view.GetListCtrl().GetNextItem(-1, LVNI_FOCUSED);
  if (row < 0) return;
  CStatisticsDlg dialog(document, &view);
  const StatisticsRounding rounding = ReadStatisticsRounding();
  dialog.SetDigits(rounding.digits);
  dialog.SetRoundingIndex(rounding.mode + 1);
  CResultCacheRecord record;
  const int id = document->ReadRow(row, record, -1) == 1 ? record.ID : -1;
  dialog.SetStartFile(document->GetResultFilePath(row), id);
  dialog.DoModal();
}

}  // namespace orv::list
