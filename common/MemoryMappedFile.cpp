#include "MemoryMappedFile.h"

#include <cerrno>
#include <cstring>

CMemoryMappedFile::CMemoryMappedFile() = default;

CMemoryMappedFile::~CMemoryMappedFile() {
  orv::SharedMemory::Unmap(m_view);
  m_hMap.Close();
}

int CMemoryMappedFile::Open(unsigned long access, const char* name, unsigned long size) {
  if (!m_hMap.IsOpen()) {
    // Opens the block when it exists, else creates it: one step, so a block
    // made by another process in between is simply opened.
    if (!m_hMap.Create(name ? name : "", size)) {
      m_dwLastError = static_cast<DWORD>(errno);
      return 0;
    }
  }
  m_dwLastError = 0;
  m_strName = name;
  m_dwAccess = static_cast<DWORD>(access);
  return 1;
}

void CMemoryMappedFile::Close() { m_hMap.Close(); }

void* CMemoryMappedFile::GetDataPtr(unsigned long access, unsigned long size) {
  if (!m_hMap.IsOpen()) return nullptr;
  if (m_view.data) GetDataPtrUnmap();
  const bool writable = (access & FILE_MAP_WRITE) != 0;
  const bool copy = !writable && (access & FILE_MAP_COPY) != 0;
  m_view = m_hMap.Map(size, writable, copy);
  m_dwLastError = m_view.data ? 0 : static_cast<DWORD>(errno);
  return m_view.data;
}

void CMemoryMappedFile::GetDataPtrUnmap() { orv::SharedMemory::Unmap(m_view); }

int CMemoryMappedFile::SetData(void* buffer, unsigned long length, unsigned long* written) {
  if (written) *written = 0;
  if (!m_hMap.IsOpen()) return 0;
  if (!buffer && length > 0) {
    m_dwLastError = EINVAL;
    return 0;
  }
  if (m_view.data) {
    // A mapped view already holds whatever lock the class takes.
    if (!m_hMap.Write(0, buffer, length)) {
      m_dwLastError = static_cast<DWORD>(errno);
      return 0;
    }
  } else {
    // Through the virtual mapping step, so the locked class writes under its lock.
    void* view = GetDataPtr(FILE_MAP_WRITE, length);
    if (!view) return 0;
    std::memcpy(view, buffer, length);
    GetDataPtrUnmap();
  }
  m_dwLastError = 0;
  if (written) *written = length;
  return 1;
}

CAutoLockedMemoryMappedFile::CAutoLockedMemoryMappedFile() = default;

CAutoLockedMemoryMappedFile::~CAutoLockedMemoryMappedFile() { GetDataPtrUnmap(); }

void* CAutoLockedMemoryMappedFile::GetDataPtr(unsigned long access, unsigned long size) {
  const CString lockName = "MM::" + m_strName;
  GetDataPtrUnmap();
  auto mutex = std::make_unique<orv::NamedMutex>();
  if (!mutex->Create(lockName.GetString()) || !mutex->Wait()) {
    m_dwLastError = static_cast<DWORD>(errno);
    return nullptr;
  }
  m_hMutex = std::move(mutex);
  void* view = CMemoryMappedFile::GetDataPtr(access, size);
  // A caller that gets no view never unmaps; keeping the lock would block
  // every other process on this block for good.
  if (!view) {
    const DWORD error = m_dwLastError;
    GetDataPtrUnmap();
    m_dwLastError = error;
  }
  return view;
}

void CAutoLockedMemoryMappedFile::GetDataPtrUnmap() {
  CMemoryMappedFile::GetDataPtrUnmap();
  if (m_hMutex) {
    m_hMutex->Release();
    m_hMutex.reset();
  }
}
