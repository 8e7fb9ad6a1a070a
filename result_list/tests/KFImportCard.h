// A KF memory card of both models the KF build imports, written by the
// test-side card builders: HC-83 and HV-83 results, among them ones already
// imported, a damaged one and one too new for the importer.
#pragma once

#include <string>

#include "KFCardBuilder.h"

namespace orv::test::kfimport {

using namespace orv::test::kfcard;

// 2 May 2012 07:21:30 on the instruments' clock.
constexpr double kMay2 = 357636090.0;

template <class Result>
Result Sample(int second, const std::u16string& name) {
  Result r;
  r.SetText("UnitInfo.Serial", u"SN7").Set("Result.TitrDate", kMay2 + second).SetText("Sample.SampleName", name);
  return r;
}

// The results imported before: an HC-83 one and an HV-83 one.
inline void WriteFirstCard(const std::string& root) {
  const HC83Card hc(root);
  hc.WriteDirInfo({u"F1"});
  hc.WriteFileInfo("F1", 1);
  hc.WriteResult("F1", 0, Sample<HC83Result>(0, u"Present HC"));
  const HV83Card hv(root);
  hv.WriteDirInfo({u"F1"});
  hv.WriteFileInfo("F1", 1);
  hv.WriteResult("F1", 0, Sample<HV83Result>(0, u"Present HV"));
}

// HC-83 folder F1: the result imported before, a new one, a damaged one (cut
// short), one too new (version 2.01) and one after it; HV-83 folder F1: the
// result imported before and a new one. Counts 5 and 2.
inline void WriteFullCard(const std::string& root) {
  const HC83Card hc(root);
  hc.WriteDirInfo({u"F1"});
  hc.WriteFileInfo("F1", 5);
  hc.WriteResult("F1", 0, Sample<HC83Result>(0, u"Present HC"));
  hc.WriteResult("F1", 1, Sample<HC83Result>(1, u"New HC"));
  dpu::CardImage damaged = Sample<HC83Result>(2, u"Damaged HC").Build();
  damaged.Data().resize(3000);
  damaged.Write(hc.ResultPath("F1", 2));
  hc.WriteResult("F1", 3, Sample<HC83Result>(3, u"Too new HC"), "2.01");
  hc.WriteResult("F1", 4, Sample<HC83Result>(4, u"After HC"));
  const HV83Card hv(root);
  hv.WriteDirInfo({u"F1"});
  hv.WriteFileInfo("F1", 2);
  hv.WriteResult("F1", 0, Sample<HV83Result>(0, u"Present HV"));
  hv.WriteResult("F1", 1, Sample<HV83Result>(1, u"New HV"));
}

// A card whose every result is refused: damaged or too new.
inline void WriteRefusedCard(const std::string& root) {
  const HC83Card hc(root);
  hc.WriteDirInfo({u"F1"});
  hc.WriteFileInfo("F1", 1);
  dpu::CardImage damaged = Sample<HC83Result>(0, u"Damaged").Build();
  damaged.Data().resize(200);
  damaged.Write(hc.ResultPath("F1", 0));
  const HV83Card hv(root);
  hv.WriteDirInfo({u"F1"});
  hv.WriteFileInfo("F1", 1);
  hv.WriteResult("F1", 0, Sample<HV83Result>(0, u"Too new"), "2.01");
}

}  // namespace orv::test::kfimport
