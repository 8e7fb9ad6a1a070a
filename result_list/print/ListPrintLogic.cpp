#include "ListPrintLogic.h"

#include <algorithm>
#include <cctype>

#include "PrivateProfile.h"

namespace orv::list {

int EffectiveLayout(int stored, bool kf) {
  const int last = kf ? kLayoutFour : kLayoutOneType2;
  return stored >= kLayoutOne && stored <= last ? stored : kLayoutList;
}

bool PrintsPortrait(int stored, bool kf) { return EffectiveLayout(stored, kf) != kLayoutList; }

int PrintPageCount(int layout, int printable, int layout1PageSum) {
  switch (layout) {
    case kLayoutOne:
    case kLayoutOneType2:
      return layout1PageSum;
    case kLayoutTwo:
      return (printable + 1) / 2;
    case kLayoutFour:
      return (printable + 3) / 4;
    default:
      return (printable + kListRowsPerPage - 1) / kListRowsPerPage;
  }
}

PrintSettings ReadPrintSettings(const char* ini, bool kf) {
  CPrivateProfile profile(ini, 0);
  PrintSettings s;
  s.layout = profile.Get(kPrintSection, "Layout", 0);
  s.result1 = profile.Get(kBlockSection, "Print1ResultResultBlock", 1);
  s.dataList1 = profile.Get(kBlockSection, "Print1ResultDataListBlock", kf ? 1 : 0);
  if (kf) return s;
  s.calc1 = profile.Get(kBlockSection, "Print1ResultCalcBlock", 0);
  s.epInfo1 = profile.Get(kBlockSection, "Print1ResultEPInfoBlock", 0);
  s.result2 = profile.Get(kBlockSection, "Print1ResultResultBlock2", 1);
  s.dataList2 = profile.Get(kBlockSection, "Print1ResultDataListBlock2", 0);
  s.epInfo2 = profile.Get(kBlockSection, "Print1ResultEPInfoBlock2", 0);
  return s;
}

void WritePrintSettings(const char* ini, const PrintSettings& s, bool kf) {
  CPrivateProfile profile(ini, 0);
  profile.Set(kPrintSection, "Layout", s.layout);
  profile.Set(kBlockSection, "Print1ResultResultBlock", s.result1);
  profile.Set(kBlockSection, "Print1ResultDataListBlock", s.dataList1);
  if (kf) return;
  profile.Set(kBlockSection, "Print1ResultCalcBlock", s.calc1);
  profile.Set(kBlockSection, "Print1ResultEPInfoBlock", s.epInfo1);
  profile.Set(kBlockSection, "Print1ResultResultBlock2", s.result2);
  profile.Set(kBlockSection, "Print1ResultDataListBlock2", s.dataList2);
  profile.Set(kBlockSection, "Print1ResultEPInfoBlock2", s.epInfo2);
}

RecordKind RecordKindOfPath(const CString& path, bool kf) {
  const std::string text(path.GetString());
  if (!kf) {
    const std::string tail = ".tda7";
    const bool pt95 = text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
    return pt95 ? RecordKind::PT95 : RecordKind::PT83;
  }
  const size_t dot = text.rfind('.');
  if (dot == std::string::npos) return RecordKind::None;
  std::string extension = text.substr(dot + 1);
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (extension == "tdc") return RecordKind::HC83;
  if (extension == "tdv") return RecordKind::HV83;
  return RecordKind::None;
}

int PrintedColumnWidth(int pixels) { return static_cast<int>(pixels * 2.6 + 0.5) + 20; }

std::vector<PrintedColumn> PrintedColumns(std::vector<ScreenColumn> columns) {
  std::stable_sort(columns.begin(), columns.end(),
                   [](const ScreenColumn& a, const ScreenColumn& b) { return a.position < b.position; });
  std::vector<PrintedColumn> printed;
  int x = kListFirstColumnX;
  for (const ScreenColumn& c : columns) {
    const int width = PrintedColumnWidth(c.width);
    if (x + width > kListRightLimit) break;
    printed.push_back({c.column, x, width});
    x += width;
  }
  return printed;
}

bool Type1BlocksEnabled(int layout) { return layout == kLayoutOne; }
bool Type2BlocksEnabled(int layout) { return layout == kLayoutOneType2; }

UINT LayoutPicture(int layout, bool kf) {
  switch (layout) {
    case kLayoutList: return IDB_LAYOUT_LIST;
    case kLayoutOne: return IDB_LAYOUT_ONE;
    case kLayoutTwo: return IDB_LAYOUT_TWO;
    case kLayoutFour: return IDB_LAYOUT_FOUR;
    case kLayoutOneType2: return kf ? 0 : IDB_LAYOUT_ONE_TYPE2;
    default: return 0;
  }
}

bool LayoutHasBlock(const PrintSettings& s, bool kf) {
  if (s.layout == kLayoutOne)
    return kf ? (s.result1 || s.dataList1) : (s.result1 || s.calc1 || s.dataList1 || s.epInfo1);
  if (s.layout == kLayoutOneType2 && !kf) return s.result2 || s.dataList2 || s.epInfo2;
  return true;
}

}  // namespace orv::list
