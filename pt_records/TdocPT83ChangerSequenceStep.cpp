#include "TdocPT83ChangerSequenceStep.h"

namespace {
constexpr const char* kClassName = "CTdocPT83ChangerSequenceStep";

const orv::tdoc::ClassHeader& Header() {
  static const orv::tdoc::ClassHeader header(kClassName, "1.00");
  return header;
}

// The members as the load reads them (the version written now).
std::size_t MembersSpan(CArchive&, std::size_t at) {
  at = orv::tdoc::SpanBytes(at, 4 * CTdocPT83ChangerSequenceStep::kStepCount);
  return at;
}
}  // namespace

std::size_t CTdocPT83ChangerSequenceStep::StoredSpan(CArchive& ar, std::size_t at) {
  return orv::tdoc::SpanIn<CTdocPT83ChangerSequenceStep>(ar, at);
}

const BYTE* CTdocPT83ChangerSequenceStep::StoredIn(const BYTE* p, const BYTE* end, CTdocPT83ChangerSequenceStep* element) {
  using Self = CTdocPT83ChangerSequenceStep;
  return orv::tdoc::HeaderThen<ORV_TDOC_HEADER_BYTES(CTdocPT83ChangerSequenceStep, "1.00")>(
      Header(), p, end, element, [](const BYTE* p, const BYTE* end, Self* e) {
        return orv::tdoc::ArrayIn(p, end, orv::tdoc::PartIn(e, &Self::m_SeqStep));
      });
}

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
    Header().Store(ar);
    orv::tdoc::StoreArray(ar, m_SeqStep);
    return;
  }
  if (orv::tdoc::LoadIn(ar, *this)) return;
  orv::tdoc::LoadObject(
      ar, *this, Header(),
      [&](auto& loaded, const CString&) { orv::tdoc::LoadArray(ar, loaded.m_SeqStep); },
      [](CArchive& a) { return orv::tdoc::SpanEnd(a, MembersSpan(a, 0)); });
}
