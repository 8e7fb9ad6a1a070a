#include "KFSampleRules.h"

#include <algorithm>

#include "KFDialogIds.h"
#include "TdocHC83Sample.h"
#include "TdocHV83Sample.h"

namespace orv::kf {

const std::vector<SampleEnabling>& SampleEnablingTable(KFModel model) {
  static const std::vector<SampleEnabling> volumetric = {
      {IDC_KF_SAMPLE_WT1, {2, 3, 6, 7}}, {IDC_KF_SAMPLE_WT2, {2, 3, 6, 7}}, {IDC_KF_SAMPLE_WT0, {3, 6}},
      {IDC_KF_SAMPLE_B, {3, 6}},         {IDC_KF_SAMPLE_A, {3, 6}},         {IDC_KF_SAMPLE_V1, {4}},
      {IDC_KF_SAMPLE_DENS, {4}},         {IDC_KF_SAMPLE_V2, {5}},           {IDC_KF_SAMPLE_TEMP, {5}},
      {IDC_KF_SAMPLE_C1, {7, 8}},
  };
  static const std::vector<SampleEnabling> coulometric = {
      {IDC_KF_SAMPLE_WT1, {2, 3, 6, 7}}, {IDC_KF_SAMPLE_WT2, {2, 3, 6, 7}}, {IDC_KF_SAMPLE_WT0, {3, 6}},
      {IDC_KF_SAMPLE_B, {3, 6}},         {IDC_KF_SAMPLE_A, {3, 6}},         {IDC_KF_SAMPLE_V1, {4, 8}},
      {IDC_KF_SAMPLE_DENS, {5}},         {IDC_KF_SAMPLE_V2, {5}},           {IDC_KF_SAMPLE_TEMP, {5}},
      {IDC_KF_SAMPLE_C1, {7, 8}},        {IDC_KF_SAMPLE_FA, {}},
  };
  return model == KFModel::Volumetric ? volumetric : coulometric;
}

bool SampleFieldEnabled(KFModel model, int control, int calcNo) {
  for (const SampleEnabling& row : SampleEnablingTable(model)) {
    if (row.control != control) continue;
    return row.calcNumbers.empty() ||
           std::find(row.calcNumbers.begin(), row.calcNumbers.end(), calcNo) != row.calcNumbers.end();
  }
  return true;
}

namespace {

template <class Sample>
void LoadShared(const Sample& s, int digits, int mode, SampleFields& f) {
  f.highSampleNo = s.GetHighSampleNo();
  f.lowSampleNo = s.GetLowSampleNo();
  f.name = s.GetSampleName();
  f.id = s.GetSampleID();
  f.blank = CQVariant::fround(s.GetBlank(), kBlankDecimals, 0);
  f.wt1 = CQVariant::fround(s.GetWt1(), digits, mode);
  f.wt2 = CQVariant::fround(s.GetWt2(), digits, mode);
  f.wt0 = CQVariant::fround(s.GetWt0(), digits, mode);
  f.netWeight = s.GetFormattedNetWeight(static_cast<short>(digits), static_cast<short>(mode));
  f.b = s.GetB();
  f.a = s.GetA();
  f.dens = s.GetDens();
  f.temp = s.GetTemp();
  f.v1 = s.GetV1();
  f.v2 = s.GetV2();
}

template <class Sample>
void SaveShared(const SampleFields& f, int digits, int mode, Sample& s) {
  s.SetHighSampleNo(static_cast<short>(f.highSampleNo));
  s.SetLowSampleNo(static_cast<short>(f.lowSampleNo));
  s.SetSampleName(f.name);
  s.SetSampleID(f.id);
  s.SetBlank(CQVariant::fround(f.blank, kBlankDecimals, 0));
  s.SetWt1(CQVariant::fround(f.wt1, digits, mode));
  s.SetWt2(CQVariant::fround(f.wt2, digits, mode));
  s.SetWt0(CQVariant::fround(f.wt0, digits, mode));
  s.SetB(f.b);
  s.SetA(f.a);
  s.SetV1(f.v1);
  s.SetDens(f.dens);
  s.SetV2(f.v2);
  s.SetTemp(f.temp);
}

}  // namespace

void LoadSampleFields(const CTdocHV83Sample& sample, int digits, int mode, SampleFields& fields) {
  LoadShared(sample, digits, mode, fields);
  fields.c1OrD = sample.GetC1();
}

void LoadSampleFields(const CTdocHC83Sample& sample, int digits, int mode, SampleFields& fields) {
  LoadShared(sample, digits, mode, fields);
  fields.c1OrD = sample.GetD();
  fields.fa = sample.GetFactor();
}

void SaveSampleFields(const SampleFields& fields, int digits, int mode, CTdocHV83Sample& sample) {
  SaveShared(fields, digits, mode, sample);
  sample.SetC1(fields.c1OrD);
}

void SaveSampleFields(const SampleFields& fields, int digits, int mode, CTdocHC83Sample& sample) {
  SaveShared(fields, digits, mode, sample);
  sample.SetD(fields.c1OrD);
  sample.SetFactor(fields.fa);
}

}  // namespace orv::kf
