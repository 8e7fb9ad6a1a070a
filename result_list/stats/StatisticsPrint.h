// The statistics report: the reference's grouping data and the statistics
// per result number on the first page, then the list of every gathered
// result (unticked ones marked) on as many pages as it takes, built page by
// page as print-job queues.
#pragma once

#include <vector>

#include "OrvPrintJobQueueData.h"
#include "StatisticsSearch.h"

namespace orv::list {

// 35 rows on the first page, 50 on each further one.
int GetStatisticsPageCount(int rows);

// Fills queue with page p (0 the first); 0 when p is not below the page count.
int BuildStatisticsPrintPage(COrvPrintJobQueueData& queue, int p, const std::vector<StatisticsResultRow>& rows,
                             StatisticsAccumulators& sums);

// The Print button: asks for the printer, then builds and prints every
// page; 0 when the user cancels the printer choice or nothing printed.
int PrintStatistics(const std::vector<StatisticsResultRow>& rows, StatisticsAccumulators& sums);

}  // namespace orv::list
