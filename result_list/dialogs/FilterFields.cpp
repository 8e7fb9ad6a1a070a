#include "FilterFields.h"

#include "NumText.h"
#include "PrivateProfile.h"

namespace orv::list {
namespace {

constexpr std::array<FilterBoxInfo, kFilterBoxes> kBoxes = {{
    {1000, 1001, "ComPort", 17, 7},
    {1002, 1003, "HiSampleNo", 6, 9},
    {1004, 1005, "SampleName", 1, 11},
    {1006, 1007, "LotNo", 2, 12},
    {1008, 1009, "Method", 8, 6},
    {1010, 1011, "LoginName", 18, 3},
}};

CString NumberText(int value) {
  CString text;
  text.Format("%d", value);
  return text;
}

}  // namespace

const FilterBoxInfo& FilterBoxOf(int box) { return kBoxes.at(static_cast<size_t>(box)); }

int FilterCheckId(int filterSwitch) {
  if (filterSwitch == kSwitchTitrDateFrom) return 1012;
  if (filterSwitch == kSwitchTitrDateTo) return 1013;
  return FilterBoxOf(filterSwitch).checkId;
}

FilterFields FilterFieldsOf(const CResultFindCondition& c, const COleDateTime& today) {
  FilterFields f;
  f.checks = {c.m_bComPort,     c.m_bHiSampleNo, c.m_bSampleName,   c.m_bLotNo,
              c.m_bMethodName,  c.m_bLoginName,  c.m_bTitrDateFrom, c.m_bTitrDateTo};
  f.texts = {NumberText(c.m_nComPort), NumberText(c.m_nHiSampleNo), c.m_strSampleName,
             c.m_strLotNo,             c.m_strMethodName,           c.m_strLoginName};
  f.dateFrom = c.m_dtTitrDateFrom.GetStatus() == COleDateTime::valid ? c.m_dtTitrDateFrom : today;
  f.dateTo = c.m_dtTitrDateTo.GetStatus() == COleDateTime::valid ? c.m_dtTitrDateTo : today;
  return f;
}

void ApplyFilterFields(const FilterFields& f, CResultFindCondition& c) {
  c.m_bComPort = f.checks[kBoxChannel];
  c.m_bHiSampleNo = f.checks[kBoxHiSampleNo];
  c.m_bSampleName = f.checks[kBoxSampleName];
  c.m_bLotNo = f.checks[kBoxLotNo];
  c.m_bMethodName = f.checks[kBoxMethod];
  c.m_bLoginName = f.checks[kBoxOperator];
  c.m_bTitrDateFrom = f.checks[kSwitchTitrDateFrom];
  c.m_bTitrDateTo = f.checks[kSwitchTitrDateTo];
  c.m_nComPort = orv::AtoI(f.texts[kBoxChannel]);
  c.m_nHiSampleNo = orv::AtoI(f.texts[kBoxHiSampleNo]);
  c.m_strSampleName = f.texts[kBoxSampleName];
  c.m_strLotNo = f.texts[kBoxLotNo];
  c.m_strMethodName = f.texts[kBoxMethod];
  c.m_strLoginName = f.texts[kBoxOperator];
  c.m_dtTitrDateFrom = f.dateFrom;
  c.m_dtTitrDateTo = f.dateTo;
}

FilterCheckResult CheckFilterFields(FilterFields& fields, const std::array<CString, kFilterBoxes>& selected) {
  FilterCheckResult result;
  bool any = false;
  for (int on : fields.checks) any = any || on != 0;
  if (!any) {
    result.messageId = IDS_FILTER_CHECK_ONE;
    return result;
  }
  for (int box : {kBoxChannel, kBoxHiSampleNo, kBoxLotNo, kBoxMethod, kBoxOperator, kBoxSampleName}) {
    if (!fields.checks[static_cast<size_t>(box)]) continue;
    const CString& text = selected[static_cast<size_t>(box)];
    if (text.IsEmpty()) {
      result.messageId = IDS_FILTER_SELECT_CHECKED;
      result.box = box;
      return result;
    }
    fields.texts[static_cast<size_t>(box)] = text;
  }
  return result;
}

OfferedValues CollectOfferedValues(const char* ini, bool kf, const DistinctValues& distinct) {
  OfferedValues offered;
  CPrivateProfile profile(ini, 0);
  for (int box = 0; box < kFilterBoxes; ++box) {
    const FilterBoxInfo& info = kBoxes[static_cast<size_t>(box)];
    if (profile.Get("FindListup", info.listupKey, 1) == 0) continue;
    CStringArray values;
    // The cache answers the list's row count: an empty list offers nothing.
    if (distinct(kf ? info.distinctKindKF : info.distinctKindPT, values) <= 0) break;
    offered.filled[static_cast<size_t>(box)] = true;
    for (INT_PTR k = 0; k < values.GetSize(); ++k) offered.values[static_cast<size_t>(box)].push_back(values[k]);
  }
  return offered;
}

}  // namespace orv::list
