// Ini files read and written as the Windows profile functions treat files
// copied from a Windows installation.
//
// Reading:
// - a section starts at a line "[name]" (blanks around and inside the
//   brackets ignored, anything behind ']' too); lines before the first
//   section belong to none;
// - "key=value": blanks (spaces, tabs) around key and value are trimmed; a
//   line without '=' is a key with an empty value; blank lines are skipped;
// - section and key names compare without regard to ASCII letter case, the
//   bytes of double-byte characters of the active code page exactly;
// - the first section and the first key of a name win;
// - a value enclosed in a pair of double or single quotes comes back without
//   them (GetPrivateProfileString only);
// - lines end with CRLF or LF; all other bytes are kept as they are;
// - a file that does not exist or cannot be read has no sections. A relative
//   path is taken from the current folder.
//
// Writing changes only the lines concerned: every other line stays byte for
// byte, new lines take the file's line end (CRLF when its first line ends so,
// LF in a new file). A new key goes behind the last non-blank line of its
// section, a new section at the end of the file. The change is a
// read-modify-write under an flock on the file's folder, written to a
// temporary file and renamed over the old one (a symbolic link is followed to
// its target): two programs writing one file at once both keep their changes,
// and a failed write leaves the old file. A section name holding ']', a key
// holding '=', or any of them or a value holding a line break is refused
// (FALSE, nothing written), since it would change other entries of the file.
#pragma once

#include "OrvTypes.h"

// One value into returned (at most size - 1 bytes and a terminator), the
// number of bytes copied answered; a missing key gives defaultValue (null:
// empty) with its trailing blanks removed. A value that does not fit is cut
// (never inside a double-byte character) and size - 1 answered.
// appName null: the section names; keyName null: the section's key names;
// both as a list of texts each ended by a zero byte, with a second zero byte
// after the last; a list that does not fit is cut and size - 2 answered.
DWORD GetPrivateProfileString(LPCSTR appName, LPCSTR keyName, LPCSTR defaultValue,
                              LPSTR returned, DWORD size, LPCSTR fileName);
// The value read as a decimal number (leading blanks and sign, then digits);
// defaultValue when the key is missing or its value is empty.
UINT GetPrivateProfileInt(LPCSTR appName, LPCSTR keyName, int defaultValue, LPCSTR fileName);
// Every non-blank line of the section, as "key=value" with the blanks around
// key and value trimmed (quotes kept), as a zero-separated list as above; a
// list that does not fit is cut and size - 2 answered.
DWORD GetPrivateProfileSection(LPCSTR appName, LPSTR returned, DWORD size, LPCSTR fileName);
DWORD GetPrivateProfileSectionNames(LPSTR returned, DWORD size, LPCSTR fileName);

// Writes "key=value" (replacing the first entry of the key in the first
// section of the name, keeping the key's stored spelling), creating the file
// and section when needed. keyName null deletes the whole section, value null
// the key (the first entry of it). appName null answers FALSE.
BOOL WritePrivateProfileString(LPCSTR appName, LPCSTR keyName, LPCSTR value, LPCSTR fileName);
// Replaces the lines of the section by the zero-separated list of lines in
// text (ended by a second zero byte); text null deletes the section.
BOOL WritePrivateProfileSection(LPCSTR appName, LPCSTR text, LPCSTR fileName);
