// The settings registry: three root keys kept as one text file each, with
// the Win32-shaped calls the suite's settings code is written against.
//
// Where: the folder ORV_REGISTRY_DIR, else $XDG_CONFIG_HOME/orvane/registry,
// else ~/.config/orvane/registry. Files HKEY_LOCAL_MACHINE.reg,
// HKEY_CURRENT_USER.reg and HKEY_CLASSES_ROOT.reg; a missing file is an empty
// root. Every change is a read-modify-write of the whole file under an flock
// on the lock file beside it (<root>.lock), written to a temporary file and
// renamed over the old one, so two programs writing one root at once both
// keep their changes and a crash leaves the old file. Reads take no lock: a
// file is only ever replaced whole.
//
// File format (lines end with "\n"):
//   ORVANE-REGISTRY 1
//   K                                   the root key itself
//   V <type> "<name>" "<data>"          a value of the key above
//   K "<component>" "<component>" ...   a key, by its path from the root
// Keys follow their parent (depth first), sub-keys and values in the order
// they were created, which is the order of enumeration. Inside quotes every
// byte outside 0x20-0x7E, and '"' and '%', is written as %XX (two upper-case
// hex digits), so any binary value and any code-page text round-trips. <type>
// is the decimal REG_ type; data are the value's bytes as stored (a REG_DWORD
// is its 4 bytes, least significant first). A file that does not follow the
// format is reported as ERROR_BADDB and is never overwritten.
//
// Names compare without regard to ASCII letter case (the bytes of double-byte
// characters compare exactly) and keep the case they were created with. Key
// paths separate components with '\' (never inside a double-byte character);
// empty components (a leading or trailing '\') are ignored. At most 512
// levels, 255 bytes per key name.
#pragma once

#include <string>

#include "OrvTypes.h"

namespace orv {
struct RegistryKey;
}
typedef orv::RegistryKey* HKEY;
typedef DWORD REGSAM;

// The roots are fixed handle values that are never allocated.
inline HKEY const HKEY_CLASSES_ROOT = reinterpret_cast<HKEY>(static_cast<std::uintptr_t>(0x80000000u));
inline HKEY const HKEY_CURRENT_USER = reinterpret_cast<HKEY>(static_cast<std::uintptr_t>(0x80000001u));
inline HKEY const HKEY_LOCAL_MACHINE = reinterpret_cast<HKEY>(static_cast<std::uintptr_t>(0x80000002u));

// Value types
constexpr DWORD REG_NONE = 0;
constexpr DWORD REG_SZ = 1;
constexpr DWORD REG_EXPAND_SZ = 2;
constexpr DWORD REG_BINARY = 3;
constexpr DWORD REG_DWORD = 4;
constexpr DWORD REG_MULTI_SZ = 7;

// Access rights. A handle refuses what it was not opened for: querying and
// enumerating values (KEY_QUERY_VALUE), writing and deleting values
// (KEY_SET_VALUE), creating sub-keys (KEY_CREATE_SUB_KEY), enumerating
// sub-keys (KEY_ENUMERATE_SUB_KEYS). Roots have every right.
constexpr REGSAM KEY_QUERY_VALUE = 0x0001;
constexpr REGSAM KEY_SET_VALUE = 0x0002;
constexpr REGSAM KEY_CREATE_SUB_KEY = 0x0004;
constexpr REGSAM KEY_ENUMERATE_SUB_KEYS = 0x0008;
constexpr REGSAM KEY_NOTIFY = 0x0010;
constexpr REGSAM KEY_CREATE_LINK = 0x0020;
constexpr REGSAM KEY_READ = 0x20019;
constexpr REGSAM KEY_WRITE = 0x20006;
constexpr REGSAM KEY_EXECUTE = KEY_READ;
constexpr REGSAM KEY_ALL_ACCESS = 0xF003F;

// Options and dispositions of RegCreateKeyEx. Every key is kept on disk.
constexpr DWORD REG_OPTION_NON_VOLATILE = 0;
constexpr DWORD REG_OPTION_VOLATILE = 1;
constexpr DWORD REG_CREATED_NEW_KEY = 1;
constexpr DWORD REG_OPENED_EXISTING_KEY = 2;

// Results (LONG)
constexpr LONG ERROR_SUCCESS = 0;
constexpr LONG ERROR_FILE_NOT_FOUND = 2;
constexpr LONG ERROR_ACCESS_DENIED = 5;
constexpr LONG ERROR_INVALID_HANDLE = 6;
constexpr LONG ERROR_OUTOFMEMORY = 14;
constexpr LONG ERROR_INVALID_PARAMETER = 87;
constexpr LONG ERROR_MORE_DATA = 234;
constexpr LONG ERROR_NO_MORE_ITEMS = 259;
constexpr LONG ERROR_BADDB = 1009;        // the root's file is damaged
constexpr LONG ERROR_CANTWRITE = 1013;    // the root's file could not be written
constexpr LONG ERROR_KEY_DELETED = 1018;  // the handle's key was deleted

// Opens an existing key below hKey (subKey null or empty: hKey itself again).
LONG RegOpenKeyEx(HKEY hKey, LPCSTR subKey, DWORD options, REGSAM samDesired, HKEY* result);
// Opens the key, creating it and any missing key above it. The class text is
// accepted and not kept (nothing reads it back). *disposition (when given)
// tells REG_CREATED_NEW_KEY or REG_OPENED_EXISTING_KEY. Creating needs
// KEY_CREATE_SUB_KEY on hKey.
LONG RegCreateKeyEx(HKEY hKey, LPCSTR subKey, DWORD reserved, LPSTR keyClass, DWORD options,
                    REGSAM samDesired, void* securityAttributes, HKEY* result,
                    DWORD* disposition);
LONG RegCloseKey(HKEY hKey);

// data null: only *cbData (the size) and *type are answered. A buffer smaller
// than the value answers ERROR_MORE_DATA with the size needed in *cbData and
// the buffer untouched. Values come back exactly as stored (a text written
// without its terminating zero has none).
LONG RegQueryValueEx(HKEY hKey, LPCSTR valueName, DWORD* reserved, DWORD* type, BYTE* data,
                     DWORD* cbData);
// A null or empty name is the key's default value.
LONG RegSetValueEx(HKEY hKey, LPCSTR valueName, DWORD reserved, DWORD type, const BYTE* data,
                   DWORD cbData);
LONG RegDeleteValue(HKEY hKey, LPCSTR valueName);

// Deletes a key that has no sub-keys (ERROR_ACCESS_DENIED when it has some,
// as on the NT family). An empty subKey names hKey itself; roots cannot be
// deleted.
LONG RegDeleteKey(HKEY hKey, LPCSTR subKey);
// Deletes the key subKey with everything below it in one change; a null
// subKey empties hKey (its values and sub-keys) and keeps the key itself.
// A root is never deleted.
LONG RegDeleteTree(HKEY hKey, LPCSTR subKey);
// Copies the values and sub-keys of the key subKey below hKeySrc (null:
// hKeySrc itself) into hKeyDest, in one change of hKeyDest's root. Values of
// the same name are replaced, keys of the same name merged.
LONG RegCopyTree(HKEY hKeySrc, LPCSTR subKey, HKEY hKeyDest);

// The index-th sub-key (creation order). *cchName: the buffer's size in
// characters on entry, the name's length without the terminator on return.
// Class and time are not kept: *cchClass (when given) becomes 0.
LONG RegEnumKeyEx(HKEY hKey, DWORD index, LPSTR name, DWORD* cchName, DWORD* reserved,
                  LPSTR keyClass, DWORD* cchClass, void* lastWriteTime);
// The index-th value (creation order); data as RegQueryValueEx answers it.
LONG RegEnumValue(HKEY hKey, DWORD index, LPSTR valueName, DWORD* cchValueName, DWORD* reserved,
                  DWORD* type, BYTE* data, DWORD* cbData);

namespace orv {
// The folder of the root files, as the environment names it now.
std::string RegistryFolder();
}  // namespace orv
