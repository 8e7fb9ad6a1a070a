#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "AtomicFile.h"
#include "CodePage.h"
#include "XmlDocument.h"
#include "TestSupport.h"

using orv::CXmlDocument;
using orv::CXmlNode;

namespace {

class XmlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(folder_.Path().empty());
    dir_ = folder_.Path();
    orv::SetACP(1252);
  }
  void TearDown() override {
    orv::ResetLocaleSettings();
  }
  std::string Write(const char* name, const std::string& bytes) {
    std::string path = dir_ + "/" + name;
    EXPECT_TRUE(orv::WriteFileAtomically(path, bytes));
    return path;
  }
  orv::test::TempFolder folder_{"orv-xml"};
  std::string dir_;
};

TEST_F(XmlTest, BuildsMarkupWithoutWhitespaceAndSavesWithDeclaration) {
  CXmlDocument doc;
  EXPECT_FALSE(doc.HasRoot());
  CXmlNode root = doc.CreateRoot("printjob");
  ASSERT_TRUE(root);
  EXPECT_TRUE(root.SetAttribute("clientversion", "1.0.0.1"));
  CXmlNode style = root.AppendElement("pagestyle");
  EXPECT_TRUE(style.AppendElement("stylename").SetText("A & <B>"));
  CXmlNode text = root.AppendElement("commands").AppendElement("text");
  EXPECT_TRUE(text.SetAttribute("font", "Arial \"x\""));
  EXPECT_TRUE(text.SetText(" "));
  const char* expected =
      "<printjob clientversion=\"1.0.0.1\"><pagestyle><stylename>A &amp; &lt;B&gt;</stylename>"
      "</pagestyle><commands><text font=\"Arial &quot;x&quot;\"> </text></commands></printjob>";
  EXPECT_STREQ(doc.GetXml(), expected);

  std::string path = dir_ + "/job.xml";
  ASSERT_TRUE(doc.Save(path.c_str()));
  std::string bytes;
  ASSERT_TRUE(orv::ReadWholeFile(path, bytes));
  EXPECT_EQ(bytes, std::string("<?xml version=\"1.0\"?>") + expected);

  CXmlDocument back;
  ASSERT_TRUE(back.Load(path.c_str())) << back.GetLastError().GetString();
  // A parsed declaration stays part of the document.
  EXPECT_EQ(back.GetXml().str(), std::string("<?xml version=\"1.0\"?>") + expected);
  // A lone blank as an element's whole content is kept; whitespace between
  // elements is not.
  EXPECT_STREQ(back.GetRoot().SelectFirst("commands/text").GetText(), " ");
}

TEST_F(XmlTest, RefusesWhatXmlCannotCarry) {
  CXmlDocument doc;
  EXPECT_FALSE(doc.CreateRoot("1abc"));
  EXPECT_FALSE(doc.CreateRoot(""));
  CXmlNode root = doc.CreateRoot("r");
  EXPECT_FALSE(root.AppendElement("a b"));
  EXPECT_FALSE(root.AppendElement("a<b"));
  EXPECT_FALSE(root.SetText("bell\x07"));
  EXPECT_FALSE(root.SetAttribute("x", "esc\x1b"));
  EXPECT_FALSE(root.SetAttribute("x y", "v"));
  EXPECT_TRUE(root.SetText("tab\tnew\nline"));
  EXPECT_STREQ(doc.GetXml(), "<r>tab\tnew\nline</r>");
  // Text nodes take no children or attributes.
  CXmlNode textNode = root.SelectFirst("text()");
  ASSERT_TRUE(textNode);
  EXPECT_FALSE(textNode.AppendElement("x"));
  EXPECT_FALSE(textNode.SetAttribute("x", "1"));
}

TEST_F(XmlTest, ParseReportsWellFormednessAndKeepsDocumentOnFailure) {
  struct Case {
    const char* text;
    bool ok;
  };
  const Case cases[] = {
      {"<a><b x='1'/>text</a>", true},
      {"<?xml version=\"1.0\"?><!-- c --><a/>", true},
      {"", false},
      {"   ", false},
      {"<a>", false},
      {"<a></b>", false},
      {"<a/><b/>", false},
      {"<a/>tail", false},
      {"<a x='1' x='2'/>", false},
      {"<a>&#1;</a>", false},
      {"<a>\x01</a>", false},
      {"<a x='1></a>", false},
      {"<a><b></a>", false},
  };
  for (const Case& c : cases) {
    CXmlDocument doc;
    ASSERT_TRUE(doc.Parse("<keep/>"));
    EXPECT_EQ(doc.Parse(c.text), c.ok) << c.text;
    if (c.ok) {
      EXPECT_TRUE(doc.GetLastError().IsEmpty());
    } else {
      EXPECT_FALSE(doc.GetLastError().IsEmpty()) << c.text;
      EXPECT_STREQ(doc.GetXml(), "<keep/>") << c.text;
    }
  }
  CXmlDocument doc;
  EXPECT_FALSE(doc.ParseUtf8("<a>\xC3</a>"));  // cut-off UTF-8 sequence
  EXPECT_FALSE(doc.ParseUtf8("<a>\xED\xA0\x80</a>"));  // encoded surrogate
  EXPECT_TRUE(doc.ParseUtf8("<a>\xC3\xA9</a>"));
}

TEST_F(XmlTest, SelectsByXPathRelativeToContext) {
  CXmlDocument doc;
  ASSERT_TRUE(doc.Parse(
      "<root><pagestyle><unit>2</unit><!-- note --><dpi>600</dpi></pagestyle>"
      "<Settings><Item id='1'>a</Item><Item id='2'>b<i>c</i></Item></Settings></root>"));
  CXmlNode root = doc.GetRoot();
  std::vector<CXmlNode> nodes;
  ASSERT_TRUE(root.SelectAll("pagestyle/*", nodes));
  ASSERT_EQ(nodes.size(), 2u);
  EXPECT_STREQ(nodes[0].GetName(), "unit");
  EXPECT_STREQ(nodes[1].GetName(), "dpi");

  EXPECT_STREQ(root.SelectFirst("Settings/Item").GetText(), "a");
  EXPECT_STREQ(root.SelectFirst("Settings/Item[last()]").GetText(), "bc");
  EXPECT_STREQ(root.SelectFirst("Settings/Item[2]/i").GetText(), "c");
  EXPECT_STREQ(root.SelectFirst("Settings/Item[@id='2']").GetXml(), "<Item id=\"2\">b<i>c</i></Item>");
  CXmlNode settings = root.SelectFirst("Settings");
  EXPECT_STREQ(settings.SelectFirst("Item").GetText(), "a");

  CXmlNode id = root.SelectFirst("Settings/Item/@id");
  ASSERT_TRUE(id.IsAttribute());
  EXPECT_STREQ(id.GetText(), "1");
  EXPECT_STREQ(id.GetXml(), "id=\"1\"");
  EXPECT_STREQ(id.GetParent().GetText(), "a");

  bool failed = true;
  EXPECT_FALSE(root.SelectFirst("Missing", &failed));
  EXPECT_FALSE(failed);
  EXPECT_FALSE(root.SelectFirst("Item[", &failed));
  EXPECT_TRUE(failed);
  EXPECT_FALSE(root.SelectAll("count(Item)", nodes));  // not a node set
  EXPECT_TRUE(nodes.empty());
  EXPECT_FALSE(root.SelectAll("((", nodes));
}

TEST_F(XmlTest, RemovesNodesAndAttributes) {
  CXmlDocument doc;
  ASSERT_TRUE(doc.Parse("<r a='1'><x/><y><z/></y></r>"));
  CXmlNode root = doc.GetRoot();
  CXmlNode y = root.SelectFirst("y");
  CXmlNode z = y.SelectFirst("z");
  EXPECT_FALSE(root.RemoveChild(z));  // a grandchild, not a child
  EXPECT_TRUE(z.GetParent().RemoveChild(z));
  EXPECT_TRUE(root.RemoveChild(root.SelectFirst("@a")));
  EXPECT_TRUE(root.RemoveChild(root.SelectFirst("x")));
  EXPECT_STREQ(doc.GetXml(), "<r><y/></r>");
  EXPECT_FALSE(root.GetParent());
  EXPECT_EQ(root.GetChildElements().size(), 1u);
  CString value = "unchanged";
  EXPECT_FALSE(root.GetAttribute("a", value));
  EXPECT_STREQ(value, "unchanged");
}

TEST_F(XmlTest, TextCrossesAsCodePageText) {
  orv::SetACP(932);
  const char* sjis = "\x93\xfa\x96\x7b";  // "日本" in code page 932
  CXmlDocument doc;
  CXmlNode root = doc.CreateRoot("r");
  ASSERT_TRUE(root.SetAttribute("name", sjis));
  ASSERT_TRUE(root.SetText(sjis));
  EXPECT_EQ(doc.GetXmlUtf8(), "<r name=\"\xE6\x97\xA5\xE6\x9C\xAC\">\xE6\x97\xA5\xE6\x9C\xAC</r>");
  EXPECT_STREQ(root.GetText(), sjis);
  EXPECT_STREQ(doc.GetXml(), "<r name=\"\x93\xfa\x96\x7b\">\x93\xfa\x96\x7b</r>");

  // A character the code page lacks comes out as '?'.
  ASSERT_TRUE(doc.ParseUtf8("<r>\xC3\xA9</r>"));
  EXPECT_STREQ(doc.GetRoot().GetText(), "?");
}

TEST_F(XmlTest, LoadHonoursByteOrderMarkAndDeclaredEncoding) {
  struct Case {
    const char* name;
    std::string bytes;
    const char* textUtf8;
  };
  const Case cases[] = {
      {"plain.xml", "<a>\xC3\xA9</a>", "\xC3\xA9"},
      {"bom.xml", "\xEF\xBB\xBF<a>\xC3\xA9</a>", "\xC3\xA9"},
      {"sjis.xml", "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><a>\x93\xfa</a>", "\xE6\x97\xA5"},
      {"cp1252.xml", "<?xml version='1.0' encoding='windows-1252'?><a>\x80</a>", "\xE2\x82\xAC"},
      {"latin1.xml", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>\xE9</a>", "\xC3\xA9"},
      {"utf16.xml", std::string("\xFF\xFE<\0a\0>\0\xE9\0<\0/\0a\0>\0", 18), "\xC3\xA9"},
  };
  for (const Case& c : cases) {
    CXmlDocument doc;
    ASSERT_TRUE(doc.Load(Write(c.name, c.bytes).c_str())) << c.name << ": " << doc.GetLastError().GetString();
    EXPECT_NE(doc.GetXmlUtf8().find(std::string("<a>") + c.textUtf8 + "</a>"), std::string::npos)
        << c.name;
    // The declaration no longer names the encoding the file came in.
    EXPECT_EQ(doc.GetXmlUtf8().find("encoding"), std::string::npos) << c.name;
  }
  CXmlDocument doc;
  EXPECT_FALSE(doc.Load(Write("bad.xml", "<?xml version='1.0' encoding='no-such-code'?><a/>").c_str()));
  EXPECT_FALSE(doc.Load(Write("bad2.xml", "<a>\xE9</a>").c_str()));  // Latin-1 bytes without a declaration
  EXPECT_FALSE(doc.Load((dir_ + "/missing.xml").c_str()));
  EXPECT_FALSE(doc.GetLastError().IsEmpty());
}

TEST_F(XmlTest, FailedSaveKeepsTheStoredFile) {
  CXmlDocument doc;
  doc.CreateRoot("r");
  EXPECT_FALSE(doc.Save((dir_ + "/no/such/folder/x.xml").c_str()));
  EXPECT_FALSE(doc.GetLastError().IsEmpty());
  std::string path = Write("keep.xml", "<old/>");
  std::filesystem::permissions(dir_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  bool saved = doc.Save(path.c_str());
  std::filesystem::permissions(dir_, std::filesystem::perms::owner_all);
  if (geteuid() != 0) {
    EXPECT_FALSE(saved);
  }
  std::string bytes;
  ASSERT_TRUE(orv::ReadWholeFile(path, bytes));
  if (!saved) {
    EXPECT_EQ(bytes, "<old/>");
  }
}

}  // namespace
