#include "OrvPrintJobQueueData.h"

#include "XmlDocument.h"

COrvPrintJobQueueData::COrvPrintJobQueueData() { Initialize(); }

COrvPrintJobQueueData::COrvPrintJobQueueData(const COrvPrintJobQueueData& other)
    : PageStyle(other.PageStyle), Block(other.Block) {}

COrvPrintJobQueueData& COrvPrintJobQueueData::operator=(const COrvPrintJobQueueData& other) {
  if (this != &other) {
    PageStyle = other.PageStyle;
    Block = other.Block;
    DefaultFontName.Empty();
    DefaultFontSize = 0;
    DefaultFontColor = 0;
  }
  return *this;
}

COrvPrintJobQueueData::~COrvPrintJobQueueData() = default;

int COrvPrintJobQueueData::Initialize() {
  PageStyle.Initialize();
  return InitializeData();
}

int COrvPrintJobQueueData::InitializeData() {
  DefaultFontName.Empty();
  DefaultFontSize = 0;
  DefaultFontColor = 0;
  Block.Initialize();
  return 1;
}

void COrvPrintJobQueueData::SetDefaultFont(const char* faceName, int pointSize,
                                           COLORREF color) {
  DefaultFontName = faceName;
  DefaultFontSize = pointSize;
  DefaultFontColor = color;
}

void COrvPrintJobQueueData::AddCommand(const COrvPrintJobCommand& command) {
  Block.AddCommand(command);
}

void COrvPrintJobQueueData::AddMillimetreCommandText(CRect rect, const char* text, int format) {
  // Without a resolution the box stays in 0.1 mm.
  PageStyle.ConvertMillimetreToPixel(rect);
  COrvPrintJobCommand command;
  command.SetText(rect.left, rect.top, DefaultFontName, DefaultFontSize, DefaultFontColor, text,
                  format, rect.right - rect.left, rect.bottom - rect.top);
  Block.AddCommand(command);
}

void COrvPrintJobQueueData::AddMillimetreCommandText(const CRect& rect, UINT textId,
                                                     int format) {
  CString text;
  text.LoadString(textId);
  AddMillimetreCommandText(rect, text.GetString(), format);
}

void COrvPrintJobQueueData::AddMillimetreCommandText(int left, int top, int right, int bottom,
                                                     const char* text, int format) {
  AddMillimetreCommandText(CRect(left, top, right, bottom), text, format);
}

void COrvPrintJobQueueData::AddMillimetreCommandText(int left, int top, int right, int bottom,
                                                     UINT textId, int format) {
  AddMillimetreCommandText(CRect(left, top, right, bottom), textId, format);
}

void COrvPrintJobQueueData::AddMillimetreCommandLine(CRect rect) {
  PageStyle.ConvertMillimetreToPixel(rect);
  COrvPrintJobCommand command;
  command.SetLine(rect.left, rect.top, rect.right, rect.bottom);
  Block.AddCommand(command);
}

void COrvPrintJobQueueData::AddMillimetreCommandLine(int x1, int y1, int x2, int y2) {
  AddMillimetreCommandLine(CRect(x1, y1, x2, y2));
}
