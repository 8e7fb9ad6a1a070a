// Test-side description of a control unit's record file, written by hand
// from the card's layout tables (block offsets, field offsets, widths, kinds
// and defaults), never from an importer's field-descriptor table: blocks of
// rows, their fields placed at absolute offsets under keys
// ("Method.CtrlPara.ESence", "DataPoint[511].Time"), result files holding
// the defaults or a distinct value in every field, the FILEINFO listing and
// the card tree. The PT-83 and KF card builders describe their models with
// it.
#pragma once

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "DPUCardImage.h"

namespace orv::test::dpu {

// One field of a block: kinds 'h' 16-bit, 'i' 32-bit, 'd' double, 't' text of
// `chars` UTF-16BE characters, 'a' an 8-bit text of `chars` bytes; `count`
// elements one after the other.
struct Row {
  std::size_t offset;
  char kind;
  std::string name;
  int count = 1;
  int chars = 0;
  std::vector<double> defs = {0.0};           // one, or one per element
  std::vector<std::u16string> textDefs = {};  // per element; empty: all empty

  std::size_t ElementSize() const {
    switch (kind) {
      case 'h':
        return 2;
      case 'i':
        return 4;
      case 'd':
        return 8;
      case 'a':
        return static_cast<std::size_t>(chars);
      default:
        return 2 * static_cast<std::size_t>(chars);
    }
  }
};

inline Row H(std::size_t at, const char* name, double def = 0) {
  return Row{at, 'h', name, 1, 0, {def}};
}
inline Row I(std::size_t at, const char* name, double def = 0) {
  return Row{at, 'i', name, 1, 0, {def}};
}
inline Row D(std::size_t at, const char* name, double def = 0) {
  return Row{at, 'd', name, 1, 0, {def}};
}
inline Row T(std::size_t at, const char* name, int chars, std::u16string def = u"") {
  return Row{at, 't', name, 1, chars, {0.0}, {def}};
}
inline Row A(std::size_t at, const char* name, int chars, std::u16string def = u"") {
  return Row{at, 'a', name, 1, chars, {0.0}, {def}};
}
inline Row HA(std::size_t at, const char* name, int count, std::vector<double> defs) {
  return Row{at, 'h', name, count, 0, defs};
}
inline Row DA(std::size_t at, const char* name, int count) {
  return Row{at, 'd', name, count, 0, {0.0}};
}
inline Row TA(std::size_t at, const char* name, int chars, int count,
              std::vector<std::u16string> defs = {}) {
  return Row{at, 't', name, count, chars, {0.0}, defs};
}

struct Block {
  std::size_t size;
  std::vector<Row> rows;
};

// Blocks of the records every model shares.
inline const Block& UnitInfoBlock() {
  static const Block b{48, {T(0, "Model", 8), T(16, "Serial", 8), T(32, "Version", 8)}};
  return b;
}
inline const Block& EditInfoBlock() {
  static const Block b{276,
                       {D(0, "CreateDate", 0), T(8, "CreateOprator", 64), D(136, "EditDate", 0),
                        T(144, "EditOprator", 64), I(272, "EditCount", 0)}};
  return b;
}
inline const Block& WordBlock() {
  static const Block b{2, {H(0, "Value", 0)}};
  return b;
}

// One field of the result file: key parts and its place in the file.
struct Field {
  std::string key;
  std::string block;   // "Method.CtrlPara", "DataPoint" ...
  int blockIndex;      // element of an indexed block, else -1
  std::string name;    // the field's name in the layout table
  int element;         // element of an array field, else -1
  std::size_t offset;  // from the start of the file
  char kind;
  int chars;
  int level;
  double def;
  std::u16string textDef;
};

// Places a block's fields at base with a level; block names the key
// ("Method.TitrPara"), index the element of an indexed block (-1 none).
inline void PlaceBlock(std::vector<Field>& out, const std::string& block, int index,
                       const Block& layout, std::size_t base, int level) {
  for (const Row& row : layout.rows) {
    for (int e = 0; e < row.count; ++e) {
      Field f;
      f.block = block;
      f.blockIndex = index;
      f.name = row.name;
      f.element = row.count > 1 ? e : -1;
      f.offset = base + row.offset + static_cast<std::size_t>(e) * row.ElementSize();
      f.kind = row.kind;
      f.chars = row.chars;
      f.level = level;
      f.def = row.defs.size() > 1 ? row.defs[static_cast<std::size_t>(e)] : row.defs[0];
      if (!row.textDefs.empty()) {
        f.textDef = row.textDefs.size() > 1 ? row.textDefs[static_cast<std::size_t>(e)]
                                            : row.textDefs[0];
      }
      f.key = block + (index >= 0 ? "[" + std::to_string(index) + "]" : "") + "." + row.name +
              (f.element >= 0 ? "[" + std::to_string(e) + "]" : "");
      out.push_back(f);
    }
  }
}

// A model's result files: Model::Layout() answers its fields, the file
// sizes of versions 1 and 2 and its model text; Model::kUnitFolder names its
// card folder and Model::FileInfo(entries, count) writes its FILEINFO.
struct ResultLayout {
  const std::vector<Field>* fields;
  std::size_t version1Size;
  std::size_t version2Size;
  std::string model;
};

// The values of one result file of a model.
template <class Model>
class ResultFileOf {
 public:
  enum Fill { kDefaults, kDistinct };

  explicit ResultFileOf(Fill fill = kDefaults) {
    const std::vector<Field>& fields = *Model::Layout().fields;
    for (std::size_t k = 0; k < fields.size(); ++k) {
      const Field& f = fields[k];
      if (f.kind == 't' || f.kind == 'a') {
        texts_[f.key] = fill == kDefaults ? f.textDef : DistinctText(k, f.chars);
      } else {
        numbers_[f.key] = fill == kDefaults ? f.def : DistinctNumber(k, f.kind);
      }
    }
  }

  ResultFileOf& Set(const std::string& key, double value) {
    numbers_.at(key) = value;
    return *this;
  }
  ResultFileOf& SetText(const std::string& key, const std::u16string& value) {
    texts_.at(key) = value;
    return *this;
  }
  double Number(const std::string& key) const { return numbers_.at(key); }
  const std::u16string& Text(const std::string& key) const { return texts_.at(key); }

  // The file of a version text: the level-1 fields are written when the
  // version's first digit is 2 or more. model is written as given (8 bytes;
  // empty: the model's own text).
  CardImage Build(const std::string& version = "2.00", const std::string& model = "") const {
    const ResultLayout& layout = Model::Layout();
    const bool level1 = !version.empty() && version[0] >= '2' && version[0] <= '9';
    CardImage image(level1 ? layout.version2Size : layout.version1Size);
    for (const Field& f : *layout.fields) {
      if (f.level > 0 && !level1) continue;
      switch (f.kind) {
        case 'h':
          image.I16(f.offset, static_cast<std::int16_t>(numbers_.at(f.key)));
          break;
        case 'i':
          image.I32(f.offset, static_cast<std::int32_t>(numbers_.at(f.key)));
          break;
        case 'd':
          image.F64(f.offset, numbers_.at(f.key));
          break;
        case 'a': {
          std::string bytes;
          for (char16_t ch : texts_.at(f.key)) bytes.push_back(static_cast<char>(ch & 0xFF));
          image.Bytes(f.offset, static_cast<std::size_t>(f.chars), bytes);
          break;
        }
        default:
          image.Utf16(f.offset, f.chars, texts_.at(f.key));
          break;
      }
    }
    image.Header(model.empty() ? layout.model : model, version, 0);
    return image;
  }

  // A distinct value per field index: 16-bit 1000 + k, 32-bit 100000 + 3k,
  // doubles k + 0.25 (all exact). Texts "Kk"; every other one fills its
  // whole width (no NUL on the card).
  static double DistinctNumber(std::size_t k, char kind) {
    switch (kind) {
      case 'h':
        return static_cast<double>(1000 + k);
      case 'i':
        return static_cast<double>(100000 + 3 * k);
      default:
        return static_cast<double>(k) + 0.25;
    }
  }
  static std::u16string DistinctText(std::size_t k, int chars) {
    std::u16string text = u"K";
    for (char c : std::to_string(k)) text.push_back(static_cast<char16_t>(c));
    if (k % 2 == 1) {
      while (static_cast<int>(text.size()) < chars) text.push_back(u'a' + text.size() % 26);
    }
    if (static_cast<int>(text.size()) > chars) text.resize(static_cast<std::size_t>(chars));
    return text;
  }

 private:
  std::map<std::string, double> numbers_;
  std::map<std::string, std::u16string> texts_;
};

// A FILEINFO file: header with the file count, then `entries` entries of
// `entrySize` bytes from offset 64: word 1, word 2, short text (12
// characters), date, word 3, word 4, long text (20 characters) and, in
// entries of 120 bytes, a second long text.
struct FileEntry {
  std::int16_t word1 = 0, word2 = 1;
  std::u16string shortText;
  double date = 0.0;
  std::int16_t word3 = 1, word4 = 1;
  std::u16string longText;
  std::u16string longText2;
};

inline CardImage FileInfoImage(const std::vector<FileEntry>& entries, int count, int slots,
                               std::size_t entrySize, const std::string& model) {
  CardImage image(64 + static_cast<std::size_t>(slots) * entrySize);
  for (std::size_t i = 0; i < entries.size() && i < static_cast<std::size_t>(slots); ++i) {
    const std::size_t at = 64 + entrySize * i;
    const FileEntry& e = entries[i];
    image.I16(at, e.word1).I16(at + 2, e.word2).Utf16(at + 4, 12, e.shortText);
    image.F64(at + 28, e.date).I16(at + 36, e.word3).I16(at + 38, e.word4);
    image.Utf16(at + 40, 20, e.longText);
    if (entrySize >= 120) image.Utf16(at + 80, 20, e.longText2);
  }
  image.Header(model, "1.00", static_cast<std::int16_t>(count));
  return image;
}

// The card tree of a model below a root folder.
template <class Model>
class CardOf {
 public:
  explicit CardOf(std::string root) : root_(std::move(root)) {}

  std::string MeasData() const { return root_ + "/" + Model::kUnitFolder + "/MEASDATA"; }
  std::string Folder(const std::string& folder) const { return MeasData() + "/" + folder; }
  std::string ResultPath(const std::string& folder, int index) const {
    char name[16];
    std::snprintf(name, sizeof name, "%03d.OMD", index);
    return Folder(folder) + "/" + name;
  }

  // DIRINFO naming the folders; FILEINFO of each with its file count.
  void WriteDirInfo(const std::vector<std::u16string>& folders) const {
    std::vector<DirEntry> entries;
    for (const std::u16string& f : folders) entries.push_back({0.0, u"", f});
    DirInfoImage(entries).Write(MeasData() + "/DIRINFO");
  }
  void WriteFileInfo(const std::string& folder, int count) const {
    Model::FileInfo({}, count).Write(Folder(folder) + "/FILEINFO");
  }
  void WriteResult(const std::string& folder, int index, const ResultFileOf<Model>& result,
                   const std::string& version = "2.00") const {
    result.Build(version).Write(ResultPath(folder, index));
  }

 private:
  std::string root_;
};

}  // namespace orv::test::dpu
