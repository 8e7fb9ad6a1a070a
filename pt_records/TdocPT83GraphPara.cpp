#include "TdocPT83GraphPara.h"

#include "TdocBlock.h"

namespace {
constexpr const char* kClassName = "CTdocPT83GraphPara";
}  // namespace

ORV_TDOC_IMPLEMENT_LIFECYCLE(CTdocPT83GraphPara)

CTdocPT83GraphPara& CTdocPT83GraphPara::operator=(const CTdocPT83GraphPara& src) {
  IMPDPUPT83_MANAGE_STATE();
  ORV_PT83_GRAPH_FIELDS(ORV_TDOC_COPY)
  return *this;
}

void CTdocPT83GraphPara::InitParameter() {
  IMPDPUPT83_MANAGE_STATE();
  ORV_PT83_GRAPH_FIELDS(ORV_TDOC_INIT)
}

void CTdocPT83GraphPara::Serialize(CArchive& ar) {
  IMPDPUPT83_MANAGE_STATE();
  if (ar.IsStoring()) {
    orv::tdoc::StoreHeader(ar, kClassName, "1.10");
    ORV_PT83_GRAPH_FIELDS(ORV_TDOC_STORE)
    return;
  }
  orv::tdoc::LoadObject(ar, *this, kClassName, {"1.00", "1.10"},
                        [&](CTdocPT83GraphPara& loaded, const CString& version) {
                          loaded.LoadFields(ar);
                          // Earlier writers knew no plot mode.
                          if (version.str() == "1.10")
                            orv::tdoc::LoadValue(ar, loaded.m_PLOTMode);
                          else
                            loaded.m_PLOTMode = 0;
                        });
}

void CTdocPT83GraphPara::LoadFields(CArchive& ar) { ORV_PT83_GRAPH_FIELDS_V100(ORV_TDOC_LOAD) }
