#include "StatisticsSearch.h"

#include <charconv>

#include "PrivateProfile.h"
#include "ProgramIni.h"
#include "QVariant.h"

namespace orv::list {

namespace {

constexpr UINT IDS_STATISTICS_RESULT = 25201;

CPrivateProfile ModuleIni() { return CPrivateProfile(orv::ProgramIniPath(), 0); }

// The digits entry: a whole number, blanks around it allowed.
bool ParseDigits(const CString& text, int& value) {
  const char* begin = text;
  const char* end = begin + text.GetLength();
  while (begin < end && *begin == ' ') ++begin;
  while (end > begin && end[-1] == ' ') --end;
  if (begin < end && *begin == '+') ++begin;
  const auto [ptr, ec] = std::from_chars(begin, end, value);
  return ec == std::errc() && ptr == end && begin < end;
}

bool IsPT95Reference(const CString& path) {
  const int n = path.GetLength();
  return n >= 5 && path.Mid(n - 5) == ".tda7";
}

}  // namespace

StatisticsRounding ReadStatisticsRounding() {
  CPrivateProfile ini = ModuleIni();
  StatisticsRounding r;
  r.digits = ini.Get("Round", "StatisticsRound", 4);
  r.mode = ini.Get("Round", "StatisticsCalc", 0);
  CQVariant::Limit(r.digits, 0, 8, 4);
  CQVariant::Limit(r.mode, -1, 1, 0);
  return r;
}

StatisticsSearch::StatisticsSearch(StatisticsHost& host, bool kf) : m_host(host), m_kf(kf) {
  m_sums.model = kf ? StatisticsModel::kKF : StatisticsModel::kPT83;
}

StatisticsSearch::~StatisticsSearch() = default;

void StatisticsSearch::SetStartFile(const CString& path, int id) {
  m_startPath = path;
  m_startID = id;
}

void StatisticsSearch::Open(const StatisticsControls& controls) {
  m_keys = controls.keys;
  if (m_startID >= 0 && !m_startPath.IsEmpty()) StartSearch(m_startPath, m_startID);
}

bool StatisticsSearch::ReadControls(const StatisticsControls& c) {
  m_keys = c.keys;
  m_roundingIndex = c.roundingIndex;
  int digits = 0;
  if (ParseDigits(c.digitsText, digits) && digits >= 0 && digits <= 8) {
    m_digits = digits;
    m_digitsRefused = false;
    return true;
  }
  // An emptied edit is the user in the middle of typing (the toolkit
  // reports the deletion of a replaced selection as a change of its own):
  // refused without a message.
  CString entry = c.digitsText;
  entry.Trim(' ');
  if (entry.IsEmpty()) return false;
  // The entry is refused at every reading while it stands; its message is
  // shown once, and the last accepted digits stay in force.
  if (!m_digitsRefused || m_refusedDigits != c.digitsText) m_host.ShowDigitsMessage(c.digitsText);
  m_digitsRefused = true;
  m_refusedDigits = c.digitsText;
  return false;
}

void StatisticsSearch::StopWalk() {
  if (m_timerRunning) m_host.StopTimer();
  m_timerRunning = false;
}

int StatisticsSearch::StartSearch(const CString& path, int id) {
  m_status = StatisticsStatus::kInitializing;
  m_progressRange = m_host.RowCount();
  m_progressPosition = 0;
  m_savedKeys = m_keys;
  m_startPath = path;
  m_startID = id;
  m_rows.clear();
  ++m_rowsGeneration;
  m_lines.clear();
  m_sums.Reset();
  if (!m_kf) m_sampleIDEnabled = !IsPT95Reference(path);
  m_reference = LoadStatisticsReference(path);
  if (!m_reference) {
    // A walk of an earlier start must not go on without its reference.
    StopWalk();
    m_state = StatisticsState::kIdle;
    m_computed = false;
    m_host.DrawGraph();
    return 0;
  }
  m_sums.model = m_reference->Model();
  AddResult(path, true);
  m_rowCursor = 0;
  m_computed = false;
  m_host.DrawGraph();
  int period = ModuleIni().Get("Statistics", "Timer", 100);
  if (period <= 0) period = 100;
  m_state = StatisticsState::kSearching;
  m_timerRunning = true;
  m_host.StartTimer(period);
  return 1;
}

void StatisticsSearch::AddResult(const CString& path, bool first) {
  if (first) {
    m_refSampleName = m_reference->GetSampleName();
    m_refSampleNo.Format("%02d", m_reference->GetSampleHighSampleNo());
    m_refSampleID = m_reference->GetSampleID();
    if (!m_reference->HasRecord()) return;
    // The reference is admitted without a test, as a copy of its own.
    auto item = LoadStatisticsReference(path);
    if (!item) return;
    m_rows.push_back({std::move(item), true});
  } else {
    auto item = AdmitStatisticsCandidate(*m_reference, path, m_savedKeys);
    if (!item) return;
    m_rows.push_back({std::move(item), true});
  }
  // A new ticked row counts as a toggled check box: after a computation it
  // computes again.
  if (m_computed) ComputeStatistics();
}

void StatisticsSearch::Tick(const StatisticsControls& controls) {
  if (m_state != StatisticsState::kSearching) return;
  if (!ReadControls(controls) && m_kf) return;
  if (!(m_keys == m_savedKeys)) {
    StartSearch(m_startPath, m_startID);
    return;
  }
  AddResult(m_host.RowPath(m_rowCursor), false);
  ++m_rowCursor;
  const int n = m_host.RowCount();
  if (n > m_rowCursor) {
    m_status = StatisticsStatus::kSearching;
    m_progressPosition = m_rowCursor;
    return;
  }
  StopWalk();
  ComputeStatistics();
  m_status = StatisticsStatus::kFinished;
  m_progressPosition = n;
  if (!m_lines.empty()) SelectResult(m_lines.front().texts.index);
}

void StatisticsSearch::KeysClicked(const StatisticsControls& controls) {
  ReadControls(controls);
  m_keys = controls.keys;
  StartSearch(m_startPath, m_startID);
}

void StatisticsSearch::SetTicked(int row, bool ticked) {
  if (row < 0 || row >= static_cast<int>(m_rows.size())) return;
  if (m_rows[static_cast<std::size_t>(row)].ticked == ticked) return;
  m_rows[static_cast<std::size_t>(row)].ticked = ticked;
  if (m_computed) ComputeStatistics();
}

void StatisticsSearch::SaveRounding(const StatisticsControls& controls) {
  if (!ReadControls(controls)) return;
  CPrivateProfile ini = ModuleIni();
  ini.Set("Round", "StatisticsRound", m_digits);
  ini.Set("Round", "StatisticsCalc", m_roundingIndex - 1);
  if (m_computed) ComputeStatistics();
}

void StatisticsSearch::SelectResult(int index) {
  m_selected = index;
  m_host.DrawGraph();
}

void StatisticsSearch::Close() {
  StopWalk();
  m_state = StatisticsState::kIdle;
  m_rows.clear();
  ++m_rowsGeneration;
  m_lines.clear();
}

std::vector<StatisticsRow> StatisticsSearch::RowsForComputation() const {
  std::vector<StatisticsRow> rows;
  for (const auto& r : m_rows) rows.push_back({r.item.get(), r.ticked});
  return rows;
}

void StatisticsSearch::ComputeStatistics() {
  const StatisticsRounding rounding = ReadStatisticsRounding();
  orv::list::ComputeStatistics(RowsForComputation(), rounding, m_sums);
  const CString format = CQVariant::LoadStringA(IDS_STATISTICS_RESULT);
  for (const StatisticsTexts& t : FormatStatistics(m_sums, rounding)) {
    StatisticsLine line;
    line.label.Format(format, t.index + 1);
    line.texts = t;
    // A result keeps its row; a new one is appended.
    bool placed = false;
    for (StatisticsLine& existing : m_lines) {
      if (existing.texts.index == t.index) {
        existing = line;
        placed = true;
      }
    }
    if (!placed) m_lines.push_back(line);
  }
  m_computed = true;
  m_state = StatisticsState::kComputed;
  m_host.DrawGraph();
}

}  // namespace orv::list
