// The PT-95's result files: one PDF report per titration in the folder
// "PT-95" of the card, carrying the result in comment lines
// "%<group>-<index>=<value>" (group and index in hexadecimal). The reader
// lists the reports and reads one into the result image; the PDF itself is
// not interpreted. The card is outside input: every token and value is
// bounded, and no line can write outside its field.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "PT95ResultImage.h"

class CPT95ResultFileReader {
 public:
  // Answers of ReadResultFile.
  enum { kRead = 0, kNotOpened = 1, kNotResultFile = -1 };
  // Bytes of one read of a line, the line feed included: a longer line is
  // handled in pieces, each as a line of its own.
  static constexpr std::size_t kPieceSize = 1022;
  // Every token of a data line is shorter than this.
  static constexpr std::size_t kTokenSize = 64;
  // The callers count files in 16 bits: a card with more offers its first
  // 32,767.
  static constexpr std::size_t kMaxFiles = 32767;

  CPT95ResultFileReader();
  virtual ~CPT95ResultFileReader();
  CPT95ResultFileReader(const CPT95ResultFileReader&) = delete;
  CPT95ResultFileReader& operator=(const CPT95ResultFileReader&) = delete;

  // Keeps the card's root folder (any length).
  void SetDataRoot(const char* root);
  const std::string& GetDataRoot() const { return m_root; }
  // <root>/PT-95.
  void GetModelFolder(std::string& out) const;

  // Lists the "*.pdf" files of the model folder in the order the folder
  // gives them, skipping names that begin with "." and anything that is not
  // a regular file; answers their number. No folder, or no root yet, gives 0.
  int ListResultFiles();
  int GetFileCount() const { return static_cast<int>(m_names.size()); }
  // The listed name at position, empty outside the list.
  std::string GetFileName(int position) const;

  // Reads the listed file at position into image: kRead, kNotOpened (also
  // for a position outside the list), or kNotResultFile when its second line
  // lacks the marker. The image is zero after a failure.
  int ReadResultFile(short position, PT95_RESULT_IMAGE& image);

  // Copies the text before the first separator of source into token (with a
  // terminator) and answers the position after the separator; null, with
  // token untouched, when there is no separator or the text before it has
  // size characters or more.
  static const char* SplitToken(const char* source, char separator, char* token, std::size_t size);
  // Two hexadecimal digits (0-9, A-F) to one byte: the first the high four
  // bits. Any other character counts as its code minus 55, kept to 8 bits.
  static unsigned char HexPairToByte(const char* pair);

 private:
  std::string m_root;
  std::vector<std::string> m_names;
};
