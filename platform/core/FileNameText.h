// File and folder names come from the file system, which writes them in
// UTF-8, while the suite's texts are bytes of the active code page. A name
// keeps its own bytes everywhere inside the suite (document paths, settings,
// the cache, logs); it is converted only where it is shown:
// - each part of a path (between slashes) that is valid UTF-8 shows as such;
// - a part that is not (a name written through a code page, as a card or a
//   copy from a Windows computer may hold) shows through the active code
//   page, so a name in the suite's own code page still reads right.
// Whatever hands a shown name back (a control, a dialog) hands back the
// bytes it was given, kept beside the text it showed; a name the user types
// is written in UTF-8.
//
// A text that names a file (a message, a title) is code-page text with the
// name's bytes copied into it: the names show by the rule above and the rest
// through the code page.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "OrvString.h"

namespace orv {

bool IsValidUtf8(std::string_view text);

// UTF-8 to show of a file-system name or path.
std::string FileNameToUtf8(std::string_view name);

// UTF-8 to show of a code-page text into which the names were copied whole.
// A name counts where its bytes start at a character of the text; where
// several match, the longest wins. Empty names are passed over.
std::string TextWithNamesToUtf8(std::string_view text, const std::vector<CString>& names);

}  // namespace orv
