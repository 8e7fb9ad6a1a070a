// Damaged memory cards: one file of a valid card tree (DIRINFO, FILEINFO, a
// result file) cut at a sample of lengths and overwritten at a sample of
// offsets (DamagedInput.h), then the importer lists the card and converts
// until it answers that the run is over. Every answer is one of the
// documented four, nothing is thrown, and every document written loads.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "DamagedInput.h"
#include "OrvString.h"
#include "TestSupport.h"

namespace orv::test::damage {

// One file of the card: its valid bytes, the offsets of its count fields and
// whether its 64-byte header carries the checksum of its first 40 bytes
// (then an overwrite inside the header is tried with the checksum sealed
// again too, so that the count itself is reached).
struct CardFile {
  std::string path;
  Bytes bytes;
  std::vector<std::size_t> fields;
  bool sealed = false;
};

inline void WriteCardFile(const std::string& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The checksum of a card file's header sealed over its first 40 bytes (each
// a signed byte), big-endian at 40.
inline Bytes Sealed(Bytes bytes) {
  if (bytes.size() < 44) return bytes;
  std::uint32_t sum = 0;
  for (std::size_t i = 0; i < 40; ++i)
    sum += static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<std::int8_t>(bytes[i])));
  for (int i = 0; i < 4; ++i) bytes[40 + i] = static_cast<std::uint8_t>(sum >> (8 * (3 - i)));
  return bytes;
}

// Whether the importer met a result newer than it reads (the run stops).
template <class Importer>
bool Newer(const Importer& importer) {
  if constexpr (requires { importer.m_bNewerData; })
    return importer.m_bNewerData != 0;
  else
    return importer.NewerVersion != 0;
}

// Lists the card below root and converts into data until the run is over.
template <class Importer, class Document>
void ExpectImportsCleanly(const std::string& root, const TempFolder& data, const std::string& what) {
  SCOPED_TRACE(what);
  try {
    Importer importer;
    importer.GetTitrDataDirInfo(root.c_str());
    const int count = importer.GetTitrDataCount();
    EXPECT_GE(count, 0);
    // The run ends after a call per result listed and per folder (at most
    // the 100 of a listing).
    const int limit = std::max(count, 0) + 102;
    int calls = 0;
    for (short answer = 0; answer != 3 && !Newer(importer); ++calls) {
      ASSERT_LT(calls, limit) << "the run does not end";
      answer = importer.ConvertTitrData(root.c_str(), CString(data.Path().c_str()));
      EXPECT_TRUE(answer >= 0 && answer <= 3) << answer;
    }
  } catch (const std::exception& e) {
    ADD_FAILURE() << "threw " << e.what();
  } catch (...) {
    ADD_FAILURE() << "threw";
  }
  for (const std::string& name : data.Entries()) {
    const std::string path = data.File(name);
    Document document;
    try {
      EXPECT_EQ(document.LoadTitrDataFile(path.c_str()), 0) << name;
    } catch (...) {
      ADD_FAILURE() << "the document written does not load: " << name;
    }
    std::filesystem::remove(path);
  }
}

// Cuts and overwrites of one file of the card, each imported; the file is
// put back afterwards. dense, extra and sampled as in DamagedInput.h; a card
// file is refused below its fixed length, so fewer short cuts suffice.
template <class Importer, class Document>
void ExpectDamagedFileImportsCleanly(const CardFile& file, const std::string& root,
                                     const TempFolder& data, std::size_t dense = 120, int extra = 60,
                                     int sampled = 60) {
  for (std::size_t length : CutLengths(file.bytes.size(), file.fields, dense, extra)) {
    WriteCardFile(file.path, Cut(file.bytes, length));
    ExpectImportsCleanly<Importer, Document>(root, data, file.path + " cut at " + std::to_string(length));
  }
  for (const Overwrite& o : Overwrites(file.bytes.size(), file.fields, sampled)) {
    const Bytes damaged = Apply(file.bytes, o);
    WriteCardFile(file.path, damaged);
    ExpectImportsCleanly<Importer, Document>(root, data, file.path + " " + o.What());
    if (file.sealed && o.at < 44) {
      WriteCardFile(file.path, Sealed(damaged));
      ExpectImportsCleanly<Importer, Document>(root, data, file.path + " sealed " + o.What());
    }
  }
  WriteCardFile(file.path, file.bytes);
}

}  // namespace orv::test::damage
