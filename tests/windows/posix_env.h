// The POSIX environment calls some test fixtures use (they point HOME at a test folder), for
// the Windows run time. A path's c_str() is a wide string there, hence the wide overload.
#pragma once

#ifdef _WIN32
#include <stdlib.h>

#include <string>

inline int setenv(const char* name, const char* value, int overwrite) {
    if (!overwrite && getenv(name)) return 0;
    return _putenv_s(name, value);
}
inline int setenv(const char* name, const wchar_t* value, int overwrite) {
    const std::wstring wideName(name, name + std::char_traits<char>::length(name));
    if (!overwrite && _wgetenv(wideName.c_str())) return 0;
    return _wputenv_s(wideName.c_str(), value);
}
inline int unsetenv(const char* name) {
    return _putenv_s(name, "");
}
#endif
