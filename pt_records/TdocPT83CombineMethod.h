// A combination of up to five methods: per connection the method, group,
// titration form, burette, detection and gain; -1 marks a value not set.
#pragma once

#include "Object.h"
#include "OrvString.h"
#include "TdocBlock.h"

// Per-connection arrays, in class order and in the stored order within one
// connection: X(type, Name, count).
#define ORV_PT83_COMBINE_ARRAYS(X) \
  X(short, ConnectMethod, 5)       \
  X(short, GroupNo, 5)             \
  X(short, ConnectTForm, 5)        \
  X(short, ConnectBurNo, 5)        \
  X(short, ConnectDetect, 5)       \
  X(short, ConnectGain, 5)

class CTdocPT83CombineMethod : public CObject {
  ORV_TDOC_DECLARE_LIFECYCLE(CTdocPT83CombineMethod)

  static constexpr int kConnectCount = 5;

  CString GetMethodName() const { return m_MethodName; }
  void SetMethodName(const CString& value) { m_MethodName = value; }
  short GetConnectCount() const { return m_ConnectCount; }
  void SetConnectCount(const short& value) { m_ConnectCount = value; }
  // Connection index 0..4; outside it getters answer connection 0, setters do nothing.
  ORV_PT83_COMBINE_ARRAYS(ORV_TDOC_ARRAY_ACCESSORS)

 private:
  void LoadFields(CArchive& ar);

  CString m_MethodName;
  short m_ConnectCount;
  ORV_PT83_COMBINE_ARRAYS(ORV_TDOC_ARRAY_MEMBER)
};
