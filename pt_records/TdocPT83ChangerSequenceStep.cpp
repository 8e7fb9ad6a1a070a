#include "TdocPT83ChangerSequenceStep.h"

namespace {
constexpr const char* kClassName = "CTdocPT83ChangerSequenceStep";
}  // namespace

ORV_TDOC_IMPLEMENT_LIFECYCLE(CTdocPT83ChangerSequenceStep)

CTdocPT83ChangerSequenceStep& CTdocPT83ChangerSequenceStep::operator=(
    const CTdocPT83ChangerSequenceStep& src) {
  IMPDPUPT83_MANAGE_STATE();
  ORV_TDOC_ARRAY_COPY(short, SeqStep, kStepCount)
  return *this;
}

void CTdocPT83ChangerSequenceStep::InitParameter() {
  IMPDPUPT83_MANAGE_STATE();
  for (short& step : m_SeqStep) step = -1;
}

void CTdocPT83ChangerSequenceStep::Serialize(CArchive& ar) {
  IMPDPUPT83_MANAGE_STATE();
  if (ar.IsStoring()) {
    orv::tdoc::StoreHeader(ar, kClassName, "1.00");
    orv::tdoc::StoreArray(ar, m_SeqStep);
    return;
  }
  orv::tdoc::LoadObject(ar, *this, kClassName, {"1.00"}, [&](auto& loaded, const CString&) {
    orv::tdoc::LoadArray(ar, loaded.m_SeqStep);
  });
}
