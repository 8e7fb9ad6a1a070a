// Print jobs are recorded as device-independent drawing commands first and
// played back onto a printer or preview context later. A command is one
// text, pen change, line, rectangle, arc or clip region; a block is the
// ordered commands of one part of a page (a result, a graph, a data list).
#pragma once

#include <vector>

#include "DC.h"
#include "OrvString.h"
#include "OrvTypes.h"

namespace orv {

// Command kinds, as stored in job files by their names.
enum PrintJobKind : int {
  kPrintJobNone = 0,
  kPrintJobUnit = 1,
  kPrintJobText = 2,
  kPrintJobMoveTo = 3,
  kPrintJobLineTo = 4,
  kPrintJobLine = 5,
  kPrintJobCircle = 6,
  kPrintJobSetPen = 7,
  kPrintJobSetRgn = 8,
  kPrintJobRectangle = 9,
  kPrintJobArc = 10,
};

// Text format flags of a text command (Style).
enum PrintTextFormat : int {
  kPrintTextLeft = 0x01,
  kPrintTextCenter = 0x02,
  kPrintTextRight = 0x04,
  kPrintTextVCenter = 0x10,
  kPrintTextWordBreak = 0x20,
  kPrintTextEditControl = 0x40,
  // The text is a file-system name: it prints by the file-name rule
  // (FileNameText.h), not as code-page text.
  kPrintTextFileName = 0x80,
};

}  // namespace orv

// The drawing state of one block's playback: the pen of the last pen command
// (owned), the pen that was current before the block's first pen command
// (not owned), and the region of the last region command (owned).
class CGDIObjects {
 public:
  CGDIObjects() = default;
  ~CGDIObjects();
  CGDIObjects(const CGDIObjects&) = delete;
  CGDIObjects& operator=(const CGDIObjects&) = delete;

  CPen* Pen = nullptr;
  CPen* PreviousPen = nullptr;
  CRgn* ClipRegion = nullptr;
};

class COrvPrintJobCommand {
 public:
  COrvPrintJobCommand();
  COrvPrintJobCommand(const COrvPrintJobCommand&) = default;
  COrvPrintJobCommand& operator=(const COrvPrintJobCommand&) = default;
  virtual ~COrvPrintJobCommand() = default;

  int Initialize();

  int SetUnit(int unit);
  int SetText(int x, int y, const char* faceName, int pointSize, COLORREF color,
              const char* text, int format, int width, int height);
  int SetMoveTo(int x, int y);
  int SetLineTo(int x, int y);
  int SetLine(int x1, int y1, int x2, int y2);
  int SetCircle(int x, int y, int r);
  int SetPen(int style, int width, COLORREF color);
  int SetRgn(int x1, int y1, int x2, int y2);
  int SetRectangle(int x1, int y1, int x2, int y2);
  int SetArc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);

  // Draws the command on dc moved by the offset; state carries the pen and
  // clip region between the commands of one block.
  int Draw(CDC* dc, int offsetX, int offsetY, CGDIObjects* state) const;

  // The DrawText flags of a text command's format.
  static UINT TextFormatFlags(int format);

  int Kind;
  int X1, Y1, X2, Y2, X3, Y3, X4, Y4;
  int Radius;
  int PenWidth;
  int Style;     // unit code, text format or pen style
  LOGFONT Font;  // lfHeight: size in tenths of a point; lfFaceName
  CString Text;
  COLORREF Color;

 private:
  int SetPoint(int kind, int x, int y);
  int SetCorners(int kind, int x1, int y1, int x2, int y2);
  void DrawText(CDC* dc, int x, int y) const;
  void DrawPen(CDC* dc, CGDIObjects* state) const;
  void DrawRegion(CDC* dc, int offsetX, int offsetY, CGDIObjects* state) const;
};

class COrvPrintJobBlockData {
 public:
  COrvPrintJobBlockData() = default;
  // The copy starts at offset (0, 0); assignment keeps the target's offset.
  // Both put the read position on the first command.
  COrvPrintJobBlockData(const COrvPrintJobBlockData& other);
  COrvPrintJobBlockData& operator=(const COrvPrintJobBlockData& other);
  virtual ~COrvPrintJobBlockData() = default;

  int Initialize();
  void AddCommand(const COrvPrintJobCommand& command);
  int GetCommandCount() const { return static_cast<int>(Commands.size()); }
  void ResetGetCommand() { Cursor = 0; }
  int GetNextCommand(COrvPrintJobCommand& command);
  void SetOffset(int x, int y) {
    OffsetX = x;
    OffsetY = y;
  }
  int DrawCommand(CDC* dc);

 private:
  std::vector<COrvPrintJobCommand> Commands;
  size_t Cursor = 0;
  int OffsetX = 0;
  int OffsetY = 0;
};
