// The trace log: a diagnostic record of which procedures ran, in order. Built in only when
// the program is configured with CENOSKOP_TRACE; otherwise every call does nothing and no
// file is created or touched.
#pragma once

#include <filesystem>
#include <string_view>

namespace cenoskop {

// Whether tracing is built into this program.
bool TraceEnabled();

// Where the trace file lives: c:\cs_log.txt on Windows, cs_log.txt in the home folder elsewhere.
std::filesystem::path TracePath();

// Creates (or empties) the trace file and writes "TfMain.FormCreate". Raises EInOutError.
void TraceOpen();

// Appends one line ended by CR LF and hands it to the operating system at once. Raises
// EInOutError, also "I/O error 103" (file not open) after a TraceOpen that failed.
void TraceLog(std::string_view text);

// Closes the trace file if it is open.
void TraceClose();

}  // namespace cenoskop
