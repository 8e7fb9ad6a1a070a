// Named shared memory between the suite's programs. CMemoryMappedFile opens
// or creates a block and maps views of it; CAutoLockedMemoryMappedFile also
// holds the named mutex "MM::" + name while a view is mapped, so that the
// processes take turns.
//
// "Last error" holds the system's error number (errno) of the last open, map
// or write, 0 after success.
#pragma once

#include <memory>

#include "NamedMutex.h"
#include "OrvString.h"
#include "OrvTypes.h"
#include "SharedMemory.h"

class CMemoryMappedFile {
 public:
  CMemoryMappedFile();
  virtual ~CMemoryMappedFile();
  // Two objects must never close one handle, so copies are not offered.
  CMemoryMappedFile(const CMemoryMappedFile&) = delete;
  CMemoryMappedFile& operator=(const CMemoryMappedFile&) = delete;

  // Opens the block, or creates it with size bytes (the size counts only when
  // it is created). An object that holds a block keeps it and only takes the
  // new name and access. 1 open, 0 failed.
  virtual int Open(unsigned long access, const char* name, unsigned long size);
  virtual void Close();
  // A view of the first size bytes (0: the whole block), with read access
  // always added to the FILE_MAP_ access; null on failure.
  virtual void* GetDataPtr(unsigned long access, unsigned long size);
  virtual void GetDataPtrUnmap();
  // Copies length bytes to the start of the block, through a view of its own
  // when none is mapped; 0 without a block or when they do not fit.
  virtual int SetData(void* buffer, unsigned long length, unsigned long* written);

  DWORD GetLastError() const { return m_dwLastError; }

 protected:
  orv::SharedMemory m_hMap;
  DWORD m_dwLastError = 0;
  orv::SharedMemory::View m_view;
  CString m_strName;
  DWORD m_dwAccess = 0;
};

class CAutoLockedMemoryMappedFile : public CMemoryMappedFile {
 public:
  CAutoLockedMemoryMappedFile();
  ~CAutoLockedMemoryMappedFile() override;

  // Waits without time-out for the mutex "MM::" + name, then maps as the base
  // class does; the mutex stays owned until the view is unmapped.
  void* GetDataPtr(unsigned long access, unsigned long size) override;
  void GetDataPtrUnmap() override;

 protected:
  std::unique_ptr<orv::NamedMutex> m_hMutex;
};
