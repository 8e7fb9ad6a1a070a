// The active code page and user-interface language of the process, and the
// conversions between its 8-bit text and UTF-8 or UTF-16. Text stays in the
// code page inside the suite; it is converted only where it leaves or enters
// (toolkit, rendering, console, resource sources).
#pragma once

#include <string>
#include <string_view>

#include "OrvTypes.h"

namespace orv {

enum class UILanguage { English, Japanese };

// Language of the string tables: ORV_LANGUAGE (en/ja) overrides LC_ALL,
// LC_MESSAGES and LANG, where a value starting with "ja" means Japanese.
UILanguage GetUILanguage();
// Fixes the language for the rest of the process (tests, a program's setting).
void SetUILanguage(UILanguage lang);
// Forgets any fixed language or code page so the environment decides again.
void ResetLocaleSettings();

// The language and code page are read from the environment once; a change
// made here (rather than with setenv) is seen by the next question. Sets or,
// with a null value, removes a variable; false when the name is unusable.
bool SetEnvironmentValue(const char* name, const char* value);

// Windows language id of the user interface: 0x411 Japanese, 0x409 English.
WORD GetUILanguageId();

// The active 8-bit code page: ORV_CODEPAGE overrides; else 932 for a Japanese
// user interface, 1252 otherwise.
UINT GetACP();
void SetACP(UINT codePage);

// iconv name of a code page ("CP932", "CP1252", "UTF-8" for 65001).
std::string CodePageName(UINT codePage);

// True when the byte starts a double-byte character in the active code page
// (only code page 932 has them: 0x81-0x9F and 0xE0-0xFC).
bool IsLeadByte(unsigned char c);
bool IsLeadByte(unsigned char c, UINT codePage);

// Conversions; a character the target cannot hold becomes '?' (8-bit) or
// U+FFFD (Unicode), as the system's converters substitute a default character.
std::string ToUtf8(std::string_view text, UINT codePage);
std::string ToUtf8(std::string_view text);  // from the active code page
std::string FromUtf8(std::string_view utf8, UINT codePage);
std::string FromUtf8(std::string_view utf8);  // to the active code page
std::u16string ToUtf16(std::string_view text, UINT codePage);
std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view wide, UINT codePage);
std::string FromUtf16(std::u16string_view wide);

// Strict conversion: false when the text holds a byte sequence or character
// that the other side cannot represent.
bool ConvertStrict(std::string_view in, const char* fromCode, const char* toCode,
                                std::string& out);

}  // namespace orv
