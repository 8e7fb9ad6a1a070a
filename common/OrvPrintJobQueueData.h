// One print job while it is built: the page style it is laid out for, one
// block of drawing commands and the default font of texts placed in 0.1 mm.
// A queue can be stored as an XML job file and read back, so one program can
// prepare a print that another prints.
#pragma once

#include <memory>

#include "Geometry.h"
#include "OrvPrintJobCommand.h"
#include "OrvPrintJobPageStyle.h"
#include "OrvString.h"
#include "OrvTypes.h"

namespace orv {
class CXmlDocument;
class CXmlNode;
}  // namespace orv

class COrvPrintJobQueueData {
 public:
  COrvPrintJobQueueData();
  // A copy (and an assignment) takes the page style and the commands; its
  // default font is empty and it has no XML document of its own.
  COrvPrintJobQueueData(const COrvPrintJobQueueData& other);
  COrvPrintJobQueueData& operator=(const COrvPrintJobQueueData& other);
  virtual ~COrvPrintJobQueueData();

  int Initialize();
  // Empties the commands and the default font for the next block; the page
  // style stays.
  int InitializeData();

  COrvPrintJobPageStyle& GetPageStyle() { return PageStyle; }
  const COrvPrintJobPageStyle& GetPageStyle() const { return PageStyle; }
  const COrvPrintJobBlockData& GetBlock() const { return Block; }

  void SetDefaultFont(const char* faceName, int pointSize, COLORREF color);
  void AddCommand(const COrvPrintJobCommand& command);

  // A text in a box given in 0.1 mm, drawn in the default font; a string id
  // is read from the module in force (the calling program's).
  void AddMillimetreCommandText(CRect rect, const char* text, int format);
  void AddMillimetreCommandText(const CRect& rect, UINT textId, int format);
  void AddMillimetreCommandText(int left, int top, int right, int bottom, const char* text,
                                int format);
  void AddMillimetreCommandText(int left, int top, int right, int bottom, UINT textId,
                                int format);
  // A line from the rectangle's top-left to its bottom-right corner, in 0.1 mm.
  void AddMillimetreCommandLine(CRect rect);
  void AddMillimetreCommandLine(int x1, int y1, int x2, int y2);

  // The XML job file. Save replaces path crash-safely; Load appends the
  // file's commands and takes the page-style values it names. Both answer 0
  // on any failure, and a failed load leaves the queue as it was. A job file
  // comes from outside: Load holds coordinates, sizes, radii, pen widths and
  // margins to +-kJobFileCoordinateLimit and text sizes to
  // +-kJobFileTextSizeLimit, so a damaged file still prints something
  // bounded.
  static constexpr int kJobFileCoordinateLimit = 1000000;
  static constexpr int kJobFileTextSizeLimit = 10000;
  int SaveJobFile(const char* path);
  int LoadJobFile(const char* path);

 protected:
  int InitializeParser();
  // Each answers false when the document refuses the name or text.
  static bool AddSubNode(orv::CXmlNode& node, const char* name, const char* text);
  static bool AddSubNode(orv::CXmlNode& node, const char* name, int value);
  static bool AddAttribute(orv::CXmlNode& element, const char* name, const char* text);
  static bool AddAttribute(orv::CXmlNode& element, const char* name, int value);
  static int GetAttributeInt(const orv::CXmlNode& element, const char* name, int defaultValue);
  static CString GetAttributeString(const orv::CXmlNode& element, const char* name,
                                    const char* defaultValue);
  // The text as one CDATA section.
  static CString Quote(const char* text);

 private:
  bool WritePageStyle(orv::CXmlNode& root) const;
  bool WriteCommands(orv::CXmlNode& root);
  void ReadPageStyle(const orv::CXmlNode& root, COrvPrintJobPageStyle& style) const;
  void ReadCommands(const orv::CXmlNode& root, COrvPrintJobBlockData& block) const;

  std::unique_ptr<orv::CXmlDocument> XmlDocument;
  COrvPrintJobPageStyle PageStyle;
  COrvPrintJobBlockData Block;
  CString DefaultFontName;
  int DefaultFontSize = 0;
  COLORREF DefaultFontColor = 0;
};
