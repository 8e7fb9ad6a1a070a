// CPrivateProfile: the suite's settings store. One object is opened on an ini
// file (mode 0) or on a registry key (mode 1, a path that starts with
// HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER or HKEY_CLASSES_ROOT in any letter
// case); sections and keys are addressed alike in both. In registry mode a
// section is a sub-key path below the opened key (null: the key itself) and
// a key is a value name (null or empty: the key's default value). Nothing is
// cached: every call reads or writes the store at once, and no call throws.
#pragma once

#include "Collections.h"
#include "OrvString.h"
#include "OrvTypes.h"
#include "Registry.h"

class CPrivateProfile {
 public:
  CPrivateProfile();
  CPrivateProfile(const char* path, int mode);
  CPrivateProfile(const CPrivateProfile&) = default;
  CPrivateProfile& operator=(const CPrivateProfile&) = default;
  virtual ~CPrivateProfile();

  void Open(const char* path, int mode);
  // Forgets the root and the path; the mode stays.
  void Close();

  // Text values: the default when the value is missing; in ini mode also
  // when it is empty. At most 1023 bytes of an ini value; a registry value of
  // more than 1024 bytes reads as the default.
  CString Get(const char* section, const char* key, const char* defaultValue);
  CString Get(const char* section, int key, const char* defaultValue);
  // Integers: ini text read as a decimal number; a 4-byte registry value.
  int Get(const char* section, const char* key, int defaultValue);
  int Get(const char* section, int key, int defaultValue);
  // Raw registry value into data (*size: the buffer's size, on return the
  // value's); 1 when read. 0 in ini mode.
  int Get(const char* section, const char* key, void* data, DWORD* size);

  // 1 when written. In ini mode a null value deletes the key.
  int Set(const char* section, const char* key, const char* value);
  int Set(const char* section, int key, const char* value);
  int Set(const char* section, const char* key, int value);
  int Set(const char* section, int key, int value);
  // A binary registry value; 0 in ini mode.
  int Set(const char* section, const char* key, const void* data, DWORD size);

  // Registry mode: removes the section's key with everything below it; 1
  // when it is gone, 0 when it could not be opened or in ini mode.
  int Delete(const char* section);
  // Ini mode: every line of the section, in file order; 0 when the section
  // does not fit the 32767-byte buffer of the profile read, or in registry mode.
  int GetAllStrings(const char* section, CStringArray& lines);

  // Registry mode: copies the opened key's tree to the sibling key whose name
  // is the key's own name followed by suffix (replacing an earlier copy).
  int Backup(const char* suffix);
  // Registry mode: rebuilds the opened key's tree from that copy; the copy
  // stays. Nothing is removed when the copy is missing.
  int Restore(const char* suffix);

 protected:
  // The key path of an operation: the opened key's path and the section.
  CString KeyPath(const char* section) const;
  BOOL IsRegistry() const { return m_nMode == 1; }

  CString m_strPath;  // ini file; or key path below the root, ending with '\'
  int m_nMode = 0;    // 0 ini file, 1 registry
  HKEY m_hRoot = nullptr;
};
