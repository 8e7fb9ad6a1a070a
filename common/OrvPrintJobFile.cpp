// The XML job file of a print-job queue: root "printjob", its page style under
// "pagestyle" and its commands under "commands", numbers as "%d" decimals.
#include <algorithm>
#include <cstring>
#include <vector>

#include "NumText.h"
#include "OrvPrintJobQueueData.h"
#include "XmlDocument.h"

using orv::CXmlNode;

namespace {

// The element name of each command kind; null for kinds never stored.
const char* const kCommandNames[] = {nullptr,  "unit",   "text",   "moveto",    "lineto", "line",
                                     "circle", "setpen", "setrgn", "rectangle", "arc"};
constexpr int kCommandKinds = sizeof(kCommandNames) / sizeof(kCommandNames[0]);

CString Number(int value) { return CString(orv::FormatC("%d", value)); }

int Held(int value, int limit) { return std::clamp(value, -limit, limit); }
int Coordinate(int value) { return Held(value, COrvPrintJobQueueData::kJobFileCoordinateLimit); }

}  // namespace

int COrvPrintJobQueueData::InitializeParser() {
  if (!XmlDocument) XmlDocument = std::make_unique<orv::CXmlDocument>();
  XmlDocument->Clear();
  return 1;
}

bool COrvPrintJobQueueData::AddSubNode(CXmlNode& node, const char* name, const char* text) {
  CXmlNode child = node.AppendElement(name);
  return child && child.SetText(text);
}

bool COrvPrintJobQueueData::AddSubNode(CXmlNode& node, const char* name, int value) {
  return AddSubNode(node, name, Number(value));
}

bool COrvPrintJobQueueData::AddAttribute(CXmlNode& element, const char* name, const char* text) {
  return element.SetAttribute(name, text);
}

bool COrvPrintJobQueueData::AddAttribute(CXmlNode& element, const char* name, int value) {
  return element.SetAttribute(name, Number(value));
}

int COrvPrintJobQueueData::GetAttributeInt(const CXmlNode& element, const char* name,
                                           int defaultValue) {
  CString value;
  if (!element.GetAttribute(name, value)) return defaultValue;
  return orv::AtoI(value);
}

CString COrvPrintJobQueueData::GetAttributeString(const CXmlNode& element, const char* name,
                                                  const char* defaultValue) {
  CString value;
  if (!element.GetAttribute(name, value)) return CString(defaultValue);
  return value;
}

CString COrvPrintJobQueueData::Quote(const char* text) {
  CString body(text);
  body.Replace("]]>", "]]]]><![CDATA[>");
  return "<![CDATA[" + body + "]]>";
}

bool COrvPrintJobQueueData::WritePageStyle(CXmlNode& root) const {
  const COrvPrintJobPageStyle& s = PageStyle;
  CXmlNode style = root.AppendElement("pagestyle");
  if (!style || !AddSubNode(style, "stylename", s.GetStyleName()) ||
      !AddSubNode(style, "printerdriver", s.GetPrinterDriverName()) ||
      !AddSubNode(style, "printerdevice", s.GetPrinterDevice()) ||
      !AddSubNode(style, "printerport", s.GetPrinterPort()) ||
      !AddSubNode(style, "size", s.GetPaperForm()) ||
      !AddSubNode(style, "direction", s.GetPaperDirection()))
    return false;
  CXmlNode block = style.AppendElement("printblock");
  if (!block || !AddAttribute(block, "x", s.GetPrintBlock().cx) ||
      !AddAttribute(block, "y", s.GetPrintBlock().cy) ||
      !AddAttribute(block, "style", s.GetPrintDirection()))
    return false;
  if (!AddSubNode(style, "unit", s.GetUnit()) || !AddSubNode(style, "dpi", s.GetDpi()))
    return false;
  CXmlNode margin = style.AppendElement("margin");
  return margin && AddAttribute(margin, "top", s.GetTopMargin()) &&
         AddAttribute(margin, "bottom", s.GetBottomMargin()) &&
         AddAttribute(margin, "left", s.GetLeftMargin()) &&
         AddAttribute(margin, "right", s.GetRightMargin());
}

bool COrvPrintJobQueueData::WriteCommands(CXmlNode& root) {
  CXmlNode commands = root.AppendElement("commands");
  if (!commands) return false;
  COrvPrintJobCommand c;
  Block.ResetGetCommand();
  while (Block.GetNextCommand(c)) {
    if (c.Kind <= 0 || c.Kind >= kCommandKinds) continue;
    if (c.Kind == orv::kPrintJobText && c.Text.IsEmpty()) continue;
    CXmlNode e = commands.AppendElement(kCommandNames[c.Kind]);
    if (!e) return false;
    bool ok = true;
    auto attr = [&](const char* name, int value) { ok = ok && AddAttribute(e, name, value); };
    switch (c.Kind) {
      case orv::kPrintJobUnit:
        ok = e.SetText(Number(c.Style));
        break;
      case orv::kPrintJobText:
        if (c.Font.lfFaceName[0]) ok = AddAttribute(e, "font", c.Font.lfFaceName);
        if (c.Font.lfHeight > 0) attr("size", c.Font.lfHeight);
        attr("x", c.X1);
        attr("y", c.Y1);
        attr("width", c.X2);
        attr("height", c.Y2);
        attr("color", static_cast<int>(c.Color));
        attr("style", c.Style);
        ok = ok && e.SetText(c.Text);
        break;
      case orv::kPrintJobMoveTo:
      case orv::kPrintJobLineTo:
        attr("x", c.X1);
        attr("y", c.Y1);
        break;
      case orv::kPrintJobCircle:
        attr("x", c.X1);
        attr("y", c.Y1);
        attr("r", c.Radius);
        break;
      case orv::kPrintJobSetPen:
        attr("width", c.PenWidth);
        attr("style", c.Style);
        attr("color", static_cast<int>(c.Color));
        break;
      case orv::kPrintJobArc:
        attr("x1", c.X1);
        attr("y1", c.Y1);
        attr("x2", c.X2);
        attr("y2", c.Y2);
        attr("x3", c.X3);
        attr("y3", c.Y3);
        attr("x4", c.X4);
        attr("y4", c.Y4);
        break;
      default:  // line, setrgn, rectangle
        attr("x1", c.X1);
        attr("y1", c.Y1);
        attr("x2", c.X2);
        attr("y2", c.Y2);
        break;
    }
    if (!ok) return false;
  }
  return true;
}

int COrvPrintJobQueueData::SaveJobFile(const char* path) {
  if (!path || !InitializeParser()) return 0;
  CXmlNode root = XmlDocument->CreateRoot("printjob");
  if (!root || !AddAttribute(root, "clientversion", "1.0.0.1") || !WritePageStyle(root) ||
      !WriteCommands(root))
    return 0;
  return XmlDocument->Save(path) ? 1 : 0;
}

void COrvPrintJobQueueData::ReadPageStyle(const CXmlNode& root,
                                          COrvPrintJobPageStyle& style) const {
  std::vector<CXmlNode> nodes;
  root.SelectAll("pagestyle/*", nodes);
  for (const CXmlNode& e : nodes) {
    const CString name = e.GetName();
    const CString text = e.GetText();
    const int number = orv::AtoI(text);
    if (name == "stylename") {
      style.SetStyleName(text);
    } else if (name == "printerdriver") {
      style.SetPrinterDriverName(text);
    } else if (name == "printerdevice") {
      style.SetPrinterDevice(text);
    } else if (name == "printerport") {
      style.SetPrinterPort(text);
    } else if (name == "size") {
      style.SetPaperForm(number);
    } else if (name == "direction") {
      style.SetPaperDirection(number);
    } else if (name == "printblock") {
      style.SetPrintBlock(CSize(GetAttributeInt(e, "x", 0), GetAttributeInt(e, "y", 0)));
      style.SetPrintDirection(GetAttributeInt(e, "style", 0));
    } else if (name == "unit") {
      style.SetUnit(number);
    } else if (name == "dpi") {
      style.SetDpi(number);
    } else if (name == "margin") {
      style.SetTopMargin(Coordinate(GetAttributeInt(e, "top", 0)));
      style.SetBottomMargin(Coordinate(GetAttributeInt(e, "bottom", 0)));
      style.SetLeftMargin(Coordinate(GetAttributeInt(e, "left", 0)));
      style.SetRightMargin(Coordinate(GetAttributeInt(e, "right", 0)));
    }
  }
}

void COrvPrintJobQueueData::ReadCommands(const CXmlNode& root,
                                         COrvPrintJobBlockData& block) const {
  std::vector<CXmlNode> nodes;
  root.SelectAll("commands/*", nodes);
  for (const CXmlNode& e : nodes) {
    const CString name = e.GetName();
    // Every coordinate and size is held to the limit; colours and styles
    // are codes and stay as written.
    auto at = [&](const char* attribute) { return Coordinate(GetAttributeInt(e, attribute, 0)); };
    auto code = [&](const char* attribute) { return GetAttributeInt(e, attribute, 0); };
    COrvPrintJobCommand c;
    if (name == "unit") {
      c.SetUnit(orv::AtoI(e.GetText()));
    } else if (name == "text") {
      c.SetText(at("x"), at("y"), GetAttributeString(e, "font", ""), Held(code("size"), kJobFileTextSizeLimit),
                static_cast<COLORREF>(code("color")), e.GetText(), GetAttributeInt(e, "style", 1),
                Coordinate(GetAttributeInt(e, "width", -1)), Coordinate(GetAttributeInt(e, "height", -1)));
    } else if (name == "moveto") {
      c.SetMoveTo(at("x"), at("y"));
    } else if (name == "lineto") {
      c.SetLineTo(at("x"), at("y"));
    } else if (name == "line") {
      c.SetLine(at("x1"), at("y1"), at("x2"), at("y2"));
    } else if (name == "circle") {
      c.SetCircle(at("x"), at("y"), at("r"));
    } else if (name == "setpen") {
      c.SetPen(code("style"), at("width"), static_cast<COLORREF>(code("color")));
    } else if (name == "setrgn") {
      c.SetRgn(at("x1"), at("y1"), at("x2"), at("y2"));
    } else if (name == "rectangle") {
      c.SetRectangle(at("x1"), at("y1"), at("x2"), at("y2"));
    } else if (name == "arc") {
      c.SetArc(at("x1"), at("y1"), at("x2"), at("y2"), at("x3"), at("y3"), at("x4"), at("y4"));
    } else {
      continue;
    }
    block.AddCommand(c);
  }
}

int COrvPrintJobQueueData::LoadJobFile(const char* path) {
  if (!path || !InitializeParser()) return 0;
  if (!XmlDocument->Load(path)) return 0;
  // The file is whole and well-formed here, so nothing below can leave the
  // queue half read.
  const CXmlNode root = XmlDocument->GetRoot();
  ReadPageStyle(root, PageStyle);
  ReadCommands(root, Block);
  return 1;
}
