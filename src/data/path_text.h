// A path of this machine as cp1251 text for the messages of the windows.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "files.h"  // pathText

namespace cenoskop {

// A cp1251 name of the system ("Doc\От редактора.pdf") as a name of this machine's file
// system (UTF-8), for resolveIssuePath.
std::string fileSystemName(const std::string& cp1251Name);

// A title as a file name that every system accepts: ": " becomes " - ", and each other character
// that Windows refuses in a name (\ / : * ? " < > |) becomes "-". ASCII-only, so the title may
// be UTF-8 or cp1251.
std::string fileNameFor(std::string_view title);

}  // namespace cenoskop
