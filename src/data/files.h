// Files of the issue: the program folder, the system's relative names ("Data\1.dat") turned
// into paths of this machine, and reading a whole file with the run time's error texts.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace cenoskop {

// The folder of the running executable (the program folder).
std::filesystem::path programFolder();

// "Data\1.dat" under `base`: backslashes become separators, and a folder component that does
// not exist as written is matched without regard to letter case ("DATA" finds "Data").
std::filesystem::path resolveIssuePath(const std::filesystem::path& base, std::string_view relativeName);

// The run time's input/output error for an errno value met while opening or reading `path`:
// "File not found", "Invalid filename" (its folder is missing), "File access denied",
// or "I/O error N". Returns the exception, does not throw.
class EInOutError;
EInOutError inOutError(int errnoValue, const std::filesystem::path& path);

// The bytes of a whole file, read-only. Raises EInOutError.
std::string readWholeFile(const std::filesystem::path& path);

}  // namespace cenoskop
