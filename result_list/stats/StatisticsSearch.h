// The statistics dialog without its windows: the walk over the list's rows
// (one per timer tick, restarted by a change of the grouping keys), the
// rows gathered with their check boxes, the rounding setting and its ini
// writes, the computation and the texts of the statistics list. The dialog
// hands in what the user did and shows what this holds.
#pragma once

#include <memory>
#include <vector>

#include "StatisticsCompute.h"

namespace orv::list {

// What the search needs of the dialog and the list document.
class StatisticsHost {
 public:
  virtual ~StatisticsHost() = default;
  // Rows of the list query; -1 when it cannot be opened.
  virtual int RowCount() = 0;
  virtual CString RowPath(int row) = 0;
  virtual void StartTimer(int period) = 0;
  virtual void StopTimer() = 0;
  // The framework's message for a refused digits entry (not a whole number,
  // or outside 0 to 8).
  virtual void ShowDigitsMessage(const CString& entry) = 0;
  // The chart shows the selected result again.
  virtual void DrawGraph() = 0;
};

enum class StatisticsState { kIdle, kSearching, kComputed };
enum class StatisticsStatus { kNone, kInitializing, kSearching, kFinished };

// The settings of [Round] in the module ini, each out of range read as its
// default (4 decimals, half up).
StatisticsRounding ReadStatisticsRounding();

// The dialog's controls as read at one moment.
struct StatisticsControls {
  StatisticsKeys keys;
  CString digitsText;      // PT: the digits edit; KF: the selected item's text
  int roundingIndex = 1;   // 0 "Round off", 1 "Rounded", 2 "Round up"
};

struct StatisticsResultRow {
  std::unique_ptr<CStatisticsItem> item;
  bool ticked = true;
};

// A row of the statistics list.
struct StatisticsLine {
  CString label;
  StatisticsTexts texts;
};

class StatisticsSearch {
 public:
  StatisticsSearch(StatisticsHost& host, bool kf);
  ~StatisticsSearch();

  // Before the dialog opens (the list view's settings and focused row).
  void SetDigits(int digits) { m_digits = digits; }
  void SetRoundingIndex(int index) { m_roundingIndex = index; }
  void SetStartFile(const CString& path, int id);
  int GetStartID() const { return m_startID; }
  const CString& GetStartPath() const { return m_startPath; }

  // The dialog opens: a search starts when the start row is known.
  void Open(const StatisticsControls& controls);
  // 0 when the reference does not load: the walk stops and the dialog is idle.
  int StartSearch(const CString& path, int id);
  // Timer 1.
  void Tick(const StatisticsControls& controls);
  // A grouping check box was clicked.
  void KeysClicked(const StatisticsControls& controls);
  // A row's check box changed.
  void SetTicked(int row, bool ticked);
  // The digits or the rounding mode changed.
  void SaveRounding(const StatisticsControls& controls);
  // The selected row of the statistics list (its result index), -1 none.
  void SelectResult(int index);
  // The dialog closes: the walk stops, the rows go.
  void Close();

  StatisticsState State() const { return m_state; }
  bool IsComputed() const { return m_computed; }
  bool IsPrintEnabled() const { return m_computed; }
  bool IsSampleIDEnabled() const { return m_sampleIDEnabled; }
  StatisticsStatus Status() const { return m_status; }
  int RowCursor() const { return m_rowCursor; }
  int ProgressRange() const { return m_progressRange; }
  int ProgressPosition() const { return m_progressPosition; }
  int Digits() const { return m_digits; }
  int RoundingIndex() const { return m_roundingIndex; }
  const StatisticsKeys& SavedKeys() const { return m_savedKeys; }
  int SelectedResult() const { return m_selected; }
  const std::vector<StatisticsResultRow>& Rows() const { return m_rows; }
  // Counts the times the rows were emptied (a search started, the dialog
  // closed): rows shown before another count stand for items that are gone.
  int RowsGeneration() const { return m_rowsGeneration; }
  const std::vector<StatisticsLine>& Lines() const { return m_lines; }
  StatisticsAccumulators& Sums() { return m_sums; }
  // The reference's statics: sample name, high sample number, sample ID.
  const CString& RefSampleName() const { return m_refSampleName; }
  const CString& RefSampleNo() const { return m_refSampleNo; }
  const CString& RefSampleID() const { return m_refSampleID; }
  std::vector<StatisticsRow> RowsForComputation() const;

 private:
  // False when the controls cannot be read (digits refused).
  bool ReadControls(const StatisticsControls& controls);
  void AddResult(const CString& path, bool first);
  void ComputeStatistics();
  void StopWalk();

  StatisticsHost& m_host;
  bool m_kf;
  StatisticsState m_state = StatisticsState::kIdle;
  StatisticsStatus m_status = StatisticsStatus::kNone;
  StatisticsKeys m_keys;
  StatisticsKeys m_savedKeys;
  int m_digits = 0;
  int m_roundingIndex = -1;
  // The refused digits entry whose message was shown; shown again only for
  // another entry.
  CString m_refusedDigits;
  bool m_digitsRefused = false;
  CString m_startPath;
  int m_startID = -1;
  int m_rowCursor = 0;
  int m_progressRange = 0;
  int m_progressPosition = 0;
  int m_selected = 0;
  bool m_computed = false;
  bool m_timerRunning = false;
  bool m_sampleIDEnabled = true;
  std::unique_ptr<CStatisticsItem> m_reference;
  std::vector<StatisticsResultRow> m_rows;
  int m_rowsGeneration = 0;
  std::vector<StatisticsLine> m_lines;
  StatisticsAccumulators m_sums;
  CString m_refSampleName;
  CString m_refSampleNo;
  CString m_refSampleID;
};

}  // namespace orv::list
