#include "Guid.h"

#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// 16 bytes from the kernel's generator; /dev/urandom where getrandom is missing.
bool RandomBytes(BYTE* out, size_t size) {
  size_t done = 0;
  while (done < size) {
    const ssize_t n = ::getrandom(out + done, size - done, 0);
    if (n > 0) {
      done += static_cast<size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    break;
  }
  if (done == size) return true;
  const int fd = ::open("/dev/urandom", O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  done = 0;
  while (done < size) {
    const ssize_t n = ::read(fd, out + done, size - done);
    if (n > 0) {
      done += static_cast<size_t>(n);
    } else if (!(n < 0 && errno == EINTR)) {
      break;
    }
  }
  ::close(fd);
  return done == size;
}

}  // namespace

CGuid::CGuid() { SetNull(); }

CGuid::CGuid(const GUID& guid) : m_guid(guid) {}

CGuid& CGuid::operator=(const GUID& guid) {
  m_guid = guid;
  return *this;
}

int CGuid::operator==(const CGuid& other) const { return *this == other.m_guid; }

int CGuid::operator==(const GUID& guid) const {
  BYTE a[orv::kGuidBytes], b[orv::kGuidBytes];
  orv::GuidToBytes(m_guid, a);
  orv::GuidToBytes(guid, b);
  return std::memcmp(a, b, sizeof a) == 0 ? 1 : 0;
}

void CGuid::SetNull() { m_guid = GUID{}; }

int CGuid::IsNull() const { return *this == GUID{}; }

GUID CGuid::CreateNewGuid() {
  BYTE bytes[orv::kGuidBytes];
  if (!RandomBytes(bytes, sizeof bytes)) return GUID{};
  GUID guid = orv::GuidFromBytes(bytes);
  guid.Data3 = static_cast<WORD>((guid.Data3 & 0x0FFF) | 0x4000);     // version 4
  guid.Data4[0] = static_cast<BYTE>((guid.Data4[0] & 0x3F) | 0x80);  // RFC 4122 variant
  return guid;
}

CString CGuid::GetString() const {
  CString text;
  text.Format("{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
              static_cast<unsigned>(m_guid.Data1), static_cast<unsigned>(m_guid.Data2),
              static_cast<unsigned>(m_guid.Data3), m_guid.Data4[0], m_guid.Data4[1],
              m_guid.Data4[2], m_guid.Data4[3], m_guid.Data4[4], m_guid.Data4[5],
              m_guid.Data4[6], m_guid.Data4[7]);
  return text;
}

namespace orv {

void GuidToBytes(const GUID& guid, BYTE* out) {
  PutLE32(out, guid.Data1);
  out[4] = static_cast<BYTE>(guid.Data2);
  out[5] = static_cast<BYTE>(guid.Data2 >> 8);
  out[6] = static_cast<BYTE>(guid.Data3);
  out[7] = static_cast<BYTE>(guid.Data3 >> 8);
  std::memcpy(out + 8, guid.Data4, 8);
}

GUID GuidFromBytes(const BYTE* in) {
  GUID guid;
  guid.Data1 = GetLE32(in);
  guid.Data2 = static_cast<WORD>(in[4] | in[5] << 8);
  guid.Data3 = static_cast<WORD>(in[6] | in[7] << 8);
  std::memcpy(guid.Data4, in + 8, 8);
  return guid;
}

}  // namespace orv
