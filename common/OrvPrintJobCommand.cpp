#include "OrvPrintJobCommand.h"

#include <cstring>

CGDIObjects::~CGDIObjects() {
  delete Pen;
  delete ClipRegion;
}

// ---- COrvPrintJobCommand ----

COrvPrintJobCommand::COrvPrintJobCommand() { Initialize(); }

int COrvPrintJobCommand::Initialize() {
  Kind = orv::kPrintJobNone;
  X1 = Y1 = X2 = Y2 = X3 = Y3 = X4 = Y4 = 0;
  Radius = 0;
  PenWidth = 0;
  Style = 0;
  std::memset(&Font, 0, sizeof(Font));
  Text.Empty();
  Color = 0;
  return 1;
}

int COrvPrintJobCommand::SetUnit(int unit) {
  Kind = orv::kPrintJobUnit;
  Style = unit;
  return 1;
}

int COrvPrintJobCommand::SetText(int x, int y, const char* faceName, int pointSize,
                                 COLORREF color, const char* text, int format, int width,
                                 int height) {
  Kind = orv::kPrintJobText;
  X1 = x;
  Y1 = y;
  X2 = width;
  Y2 = height;
  Style = format;
  std::memset(&Font, 0, sizeof(Font));
  Font.lfHeight = pointSize;
  if (faceName) orv::MbsNCopy(Font.lfFaceName, faceName, LF_FACESIZE - 1);
  Font.lfFaceName[LF_FACESIZE - 1] = '\0';
  Text = text;
  Color = color;
  return 1;
}

int COrvPrintJobCommand::SetPoint(int kind, int x, int y) {
  Kind = kind;
  X1 = x;
  Y1 = y;
  return 1;
}

int COrvPrintJobCommand::SetCorners(int kind, int x1, int y1, int x2, int y2) {
  SetPoint(kind, x1, y1);
  X2 = x2;
  Y2 = y2;
  return 1;
}

int COrvPrintJobCommand::SetMoveTo(int x, int y) { return SetPoint(orv::kPrintJobMoveTo, x, y); }

int COrvPrintJobCommand::SetLineTo(int x, int y) { return SetPoint(orv::kPrintJobLineTo, x, y); }

int COrvPrintJobCommand::SetLine(int x1, int y1, int x2, int y2) {
  return SetCorners(orv::kPrintJobLine, x1, y1, x2, y2);
}

int COrvPrintJobCommand::SetCircle(int x, int y, int r) {
  Radius = r;
  return SetPoint(orv::kPrintJobCircle, x, y);
}

int COrvPrintJobCommand::SetPen(int style, int width, COLORREF color) {
  Kind = orv::kPrintJobSetPen;
  Style = style;
  PenWidth = width;
  Color = color;
  return 1;
}

int COrvPrintJobCommand::SetRgn(int x1, int y1, int x2, int y2) {
  return SetCorners(orv::kPrintJobSetRgn, x1, y1, x2, y2);
}

int COrvPrintJobCommand::SetRectangle(int x1, int y1, int x2, int y2) {
  return SetCorners(orv::kPrintJobRectangle, x1, y1, x2, y2);
}

int COrvPrintJobCommand::SetArc(int x1, int y1, int x2, int y2, int x3, int y3, int x4,
                                int y4) {
  SetCorners(orv::kPrintJobArc, x1, y1, x2, y2);
  X3 = x3;
  Y3 = y3;
  X4 = x4;
  Y4 = y4;
  return 1;
}

UINT COrvPrintJobCommand::TextFormatFlags(int format) {
  UINT flags = DT_NOPREFIX;
  switch (format & 0x0F) {
    case orv::kPrintTextCenter: flags |= DT_CENTER; break;
    case orv::kPrintTextRight: flags |= DT_RIGHT; break;
    default: flags |= DT_LEFT; break;
  }
  if (format & orv::kPrintTextVCenter) flags |= DT_VCENTER | DT_SINGLELINE;
  if (format & orv::kPrintTextWordBreak) flags |= DT_WORDBREAK;
  if (format & orv::kPrintTextEditControl) flags |= DT_EDITCONTROL;
  if (format & orv::kPrintTextFileName) flags |= orv::kDrawTextFileName;
  return flags;
}

namespace {

// A coordinate plus an offset, in 64 bits and held to the device range.
int At(long long value, long long offset) { return orv::ClampDeviceCoordinate(value + offset); }

}  // namespace

int COrvPrintJobCommand::Draw(CDC* dc, int offsetX, int offsetY, CGDIObjects* state) const {
  const int x1 = At(X1, offsetX), y1 = At(Y1, offsetY);
  const int x2 = At(X2, offsetX), y2 = At(Y2, offsetY);
  switch (Kind) {
    case orv::kPrintJobText:
      DrawText(dc, x1, y1);
      break;
    case orv::kPrintJobMoveTo:
      dc->MoveTo(x1, y1);
      break;
    case orv::kPrintJobLineTo:
      dc->LineTo(x1, y1);
      break;
    case orv::kPrintJobLine:
      dc->MoveTo(x1, y1);
      dc->LineTo(x2, y2);
      break;
    case orv::kPrintJobCircle: {
      // Drawn as the outline of a circle of Radius about its centre, so a job
      // that holds one does not print with a part missing.
      const int left = At(x1, -static_cast<long long>(Radius)), right = At(x1, Radius);
      const int top = At(y1, -static_cast<long long>(Radius)), bottom = At(y1, Radius);
      dc->Arc(left, top, right, bottom, x1, top, x1, top);
      break;
    }
    case orv::kPrintJobSetPen:
      DrawPen(dc, state);
      break;
    case orv::kPrintJobSetRgn:
      DrawRegion(dc, offsetX, offsetY, state);
      break;
    case orv::kPrintJobRectangle:
      dc->Rectangle(x1, y1, x2, y2);
      break;
    case orv::kPrintJobArc:
      dc->Arc(x1, y1, x2, y2, At(X3, offsetX), At(Y3, offsetY), At(X4, offsetX), At(Y4, offsetY));
      break;
    default:
      break;
  }
  return 1;
}

void COrvPrintJobCommand::DrawText(CDC* dc, int x, int y) const {
  CFont font;
  font.CreatePointFont(Font.lfHeight, Font.lfFaceName, dc);
  CFont* oldFont = dc->SelectObject(&font);
  COLORREF oldColor = dc->SetTextColor(Color);
  if (X2 == -1 || Y2 == -1) {
    dc->TextOut(x, y, Text);
  } else {
    CRect box(x, y, At(x, X2), At(y, Y2));
    dc->DrawText(Text, &box, TextFormatFlags(Style));
  }
  dc->SetTextColor(oldColor);
  dc->SelectObject(oldFont);
  font.DeleteObject();
}

void COrvPrintJobCommand::DrawPen(CDC* dc, CGDIObjects* state) const {
  // The pen current before the block goes back in before the held pen is
  // deleted: a selected pen must not be deleted.
  if (state->Pen) {
    if (state->PreviousPen) {
      dc->SelectObject(state->PreviousPen);
      state->PreviousPen = nullptr;
    }
    delete state->Pen;
    state->Pen = nullptr;
  }
  state->Pen = new CPen(Style, PenWidth, Color);
  state->PreviousPen = dc->SelectObject(state->Pen);
}

void COrvPrintJobCommand::DrawRegion(CDC* dc, int offsetX, int offsetY,
                                     CGDIObjects* state) const {
  CPoint corners[2] = {CPoint(At(X1, offsetX), At(Y1, offsetY)), CPoint(At(X2, offsetX), At(Y2, offsetY))};
  dc->LPtoDP(corners, 2);
  if (state->ClipRegion) {
    dc->SelectClipRgn(nullptr);
    delete state->ClipRegion;
    state->ClipRegion = nullptr;
  }
  const bool clipOff = X1 == Y1 && Y1 == X2 && X2 == Y2;
  if (!clipOff) {
    state->ClipRegion = new CRgn;
    state->ClipRegion->CreateRectRgn(corners[0].x, corners[0].y, corners[1].x, corners[1].y);
  }
  dc->SelectClipRgn(state->ClipRegion);
}

// ---- COrvPrintJobBlockData ----

COrvPrintJobBlockData::COrvPrintJobBlockData(const COrvPrintJobBlockData& other)
    : Commands(other.Commands) {}

COrvPrintJobBlockData& COrvPrintJobBlockData::operator=(const COrvPrintJobBlockData& other) {
  if (this != &other) Commands = other.Commands;
  Cursor = 0;
  return *this;
}

int COrvPrintJobBlockData::Initialize() {
  Commands.clear();
  Cursor = 0;
  return 1;
}

void COrvPrintJobBlockData::AddCommand(const COrvPrintJobCommand& command) {
  Commands.push_back(command);
}

int COrvPrintJobBlockData::GetNextCommand(COrvPrintJobCommand& command) {
  if (Cursor >= Commands.size()) return 0;
  command = Commands[Cursor++];
  return 1;
}

int COrvPrintJobBlockData::DrawCommand(CDC* dc) {
  CGDIObjects state;
  for (const COrvPrintJobCommand& command : Commands) command.Draw(dc, OffsetX, OffsetY, &state);
  if (state.PreviousPen) dc->SelectObject(state.PreviousPen);
  return 1;
}
