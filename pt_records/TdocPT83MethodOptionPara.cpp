#include "TdocPT83MethodOptionPara.h"

namespace {
constexpr const char* kClassName = "CTdocPT83MethodOptionPara";

const orv::tdoc::ClassHeader& Header() {
  static const orv::tdoc::ClassHeader header(kClassName, "1.00");
  return header;
}

// The members as the load reads them (the version written now).
std::size_t MembersSpan(CArchive& spanned, std::size_t at) {
  at = CTdocPT83ChangerSequenceStep::StoredSpan(spanned, orv::tdoc::SpanBytes(at, 4));
  return at;
}
}  // namespace

std::size_t CTdocPT83MethodOptionPara::StoredSpan(CArchive& ar, std::size_t at) {
  return orv::tdoc::SpanIn<CTdocPT83MethodOptionPara>(ar, at);
}

const BYTE* CTdocPT83MethodOptionPara::StoredIn(const BYTE* p, const BYTE* end, CTdocPT83MethodOptionPara* element) {
  using Self = CTdocPT83MethodOptionPara;
  return orv::tdoc::HeaderThenChecked<ORV_TDOC_HEADER_BYTES(CTdocPT83MethodOptionPara, "1.00")>(
      Header(), p, end, element, [](const BYTE* p, const BYTE* end, auto e) {
        p = orv::tdoc::ValueIn(p, end, orv::tdoc::PartIn(e, &Self::m_A2Sequence));
        return orv::tdoc::BlockIn(p, end, orv::tdoc::PartIn(e, &Self::m_A2SeqStep));
      });
}

ORV_TDOC_IMPLEMENT_LIFECYCLE(CTdocPT83MethodOptionPara)

CTdocPT83MethodOptionPara& CTdocPT83MethodOptionPara::operator=(
    const CTdocPT83MethodOptionPara& src) {
  IMPDPUPT83_MANAGE_STATE();
  m_A2Sequence = src.m_A2Sequence;
  m_A2SeqStep = src.m_A2SeqStep;
  return *this;
}

void CTdocPT83MethodOptionPara::InitParameter() {
  IMPDPUPT83_MANAGE_STATE();
  m_A2Sequence = 0;
  m_A2SeqStep.InitParameter();
}

void CTdocPT83MethodOptionPara::Serialize(CArchive& ar) {
  IMPDPUPT83_MANAGE_STATE();
  if (ar.IsStoring()) {
    Header().Store(ar);
    orv::tdoc::StoreValue(ar, m_A2Sequence);
    m_A2SeqStep.Serialize(ar);
    return;
  }
  if (orv::tdoc::LoadIn(ar, *this)) return;
  // The held sequence judges its own header: a foreign one leaves the steps
  // as they were while A2Sequence has been read.
  orv::tdoc::LoadObject(
      ar, *this, Header(),
      [&](auto& loaded, const CString&) {
        orv::tdoc::LoadValue(ar, loaded.m_A2Sequence);
        loaded.m_A2SeqStep.Serialize(ar);
      },
      [](CArchive& a) { return orv::tdoc::SpanEnd(a, MembersSpan(a, 0)); });
}
