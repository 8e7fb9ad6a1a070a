#include "ReportPage.h"

#include "PrivateProfile.h"

namespace orv {

namespace {
constexpr int kMargin = 200;  // 20 mm on every side
constexpr COLORREF kBlack = 0x000000;
}  // namespace

ReportFont ReadReportFont(const CString& iniFile, const CString& defaultName, int defaultSize) {
  CPrivateProfile profile(iniFile, 0);
  ReportFont font;
  font.name = profile.Get("Print", "DefaultFontName", defaultName.GetString());
  font.size = profile.Get("Print", "DefaultFontSize", defaultSize);
  return font;
}

int ReadReportSetting(const CString& iniFile, const CString& section, const char* key,
                      int defaultValue) {
  CPrivateProfile profile(iniFile, 0);
  return profile.Get(section.GetString(), key, defaultValue);
}

ReportPage::ReportPage(CDC* dc, CPrintInfo* info, const ReportFont& font,
                       const CString& styleName, CSize grid)
    : dc_(dc), info_(info), font_(font), styleName_(styleName), grid_(grid) {
  StartPage();
}

void ReportPage::StartPage() {
  queue_.InitializeData();
  COrvPrintJobPageStyle& style = queue_.GetPageStyle();
  style.GetPrinterFromDC(dc_, info_);
  style.SetStyleName(styleName_);
  style.SetPrintBlock(grid_);
  style.SetLeftMargin(kMargin);
  style.SetTopMargin(kMargin);
  style.SetRightMargin(kMargin);
  style.SetBottomMargin(kMargin);
  queue_.SetDefaultFont(font_.name, font_.size, kBlack);
}

void ReportPage::Text(int left, int top, int right, int bottom, const CString& text, int align) {
  queue_.AddMillimetreCommandText(left, top, right, bottom, text.GetString(), align);
}

void ReportPage::Line(int x1, int y1, int x2, int y2) {
  queue_.AddMillimetreCommandLine(x1, y1, x2, y2);
}

}  // namespace orv
