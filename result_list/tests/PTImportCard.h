// A PT memory card of every model the PT build imports, written by the
// test-side card builders: DPU-83 (PT-83), PT-42 and PT-95 results, among
// them one already imported, one damaged and one too new for the importer.
#pragma once

#include <string>

#include "DPUPT83ImportTestSupport.h"
#include "NumText.h"
#include "PT42CardBuilder.h"
#include "PT95ResultFileBuilder.h"

namespace orv::test::ptimport {

inline pt42card::ResultFile PT42Result(int seconds, const std::string& sampleID) {
  pt42card::ResultFile r;
  r.Text(4853, 16, FormatC("2012/5/2 7:21:%02d", seconds));
  r.Text(978, 11, sampleID);
  return r;
}

inline pt95::ResultFile PT95Result(int seconds, const std::string& sample) {
  pt95::ResultFile file(3);
  file.Data(211, 0, "SN000095").Data(26, 0, "20120502").Data(27, 0, FormatC("0721%02d", seconds)).Data(202, 0, sample);
  return file;
}

// The results imported before: a PT-83 one ("Present 83") and a PT-95 one
// ("Present 95").
inline void WriteFirstCard(const std::string& root) {
  const pt83card::Card dpu(root);
  dpu.WriteDirInfo({u"F1"});
  dpu.WriteFileInfo("F1", 1);
  dpu.WriteResult("F1", 0, pt83card::Result(u"SN1", pt83card::kMay2, u"Present 83"));
  pt95::Card(root).Write("R0.PDF", PT95Result(0, "Present 95"));
}

// The whole card: DPU-83 folder F1 with the result imported before, a new
// one, a damaged one (cut short), one too new (version 2.01) and one after
// it; two PT-42 results; the PT-95 result imported before and a new one.
// Counts 5, 2 and 2.
inline void WriteFullCard(const std::string& root) {
  const pt83card::Card dpu(root);
  dpu.WriteDirInfo({u"F1"});
  dpu.WriteFileInfo("F1", 5);
  dpu.WriteResult("F1", 0, pt83card::Result(u"SN1", pt83card::kMay2, u"Present 83"));
  dpu.WriteResult("F1", 1, pt83card::Result(u"SN1", pt83card::kMay2 + 1, u"New 83"));
  dpu::CardImage damaged = pt83card::Result(u"SN1", pt83card::kMay2 + 2, u"Damaged 83").Build();
  damaged.Data().resize(5000);
  damaged.Write(dpu.ResultPath("F1", 2));
  dpu.WriteResult("F1", 3, pt83card::Result(u"SN1", pt83card::kMay2 + 3, u"Too new 83"), "2.01");
  dpu.WriteResult("F1", 4, pt83card::Result(u"SN1", pt83card::kMay2 + 4, u"After 83"));
  const pt42card::Card pt42(root);
  pt42.WriteDirInfo("SN000042");
  pt42.WriteResult("001.OMD", PT42Result(1, "42 first"));
  pt42.WriteResult("002.OMD", PT42Result(2, "42 second"));
  const pt95::Card pt95(root);
  pt95.Write("R0.PDF", PT95Result(0, "Present 95"));
  pt95.Write("R1.PDF", PT95Result(1, "New 95"));
}

// A card whose every result is refused: damaged, too new, or no result.
inline void WriteRefusedCard(const std::string& root) {
  const pt83card::Card dpu(root);
  dpu.WriteDirInfo({u"F1"});
  dpu.WriteFileInfo("F1", 2);
  dpu::CardImage damaged = pt83card::Result(u"SN1", pt83card::kMay2, u"Damaged").Build();
  damaged.Data().resize(300);
  damaged.Write(dpu.ResultPath("F1", 0));
  dpu.WriteResult("F1", 1, pt83card::Result(u"SN1", pt83card::kMay2 + 1, u"Too new"), "2.01");
  const pt42card::Card pt42(root);
  pt42.WriteDirInfo("SN000042");
  pt42.WriteResult("001.OMD", PT42Result(1, "short").Truncate(pt42card::kHeader + 100));
  pt95::Card(root).WriteBytes("R0.PDF", "%PDF-1.3\nnot a result\n");
}

}  // namespace orv::test::ptimport
