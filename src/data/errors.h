// The error kinds of the system. Every one carries the message the error box shows, in cp1251
// like every text of the core: a path or a system's UTF-8 words in it are converted once, where
// the message is made (pathText, messageText in files.h), and the front ends convert the whole
// message once more for the screen or the terminal.
#pragma once

#include <stdexcept>
#include <string>

namespace cenoskop {

// Base of every error the program reports to the user; what() is cp1251 text.
class Exception : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A data line without the tag.
class ECryptError : public Exception {
  public:
    using Exception::Exception;
};

// A file that cannot be opened, read or written; the message is the run time's text for the code.
class EInOutError : public Exception {
  public:
    EInOutError(int code, const std::string& message) : Exception(message), errorCode(code) {}
    int errorCode;
};

// A cell that must hold a number and does not.
class EConvertError : public Exception {
  public:
    using Exception::Exception;
};

// A floating-point operation without a result, such as rounding a value beyond the 64-bit
// integer range: "Invalid floating point operation".
class EInvalidOp : public Exception {
  public:
    using Exception::Exception;
};

// The text the error box shows: the message with a full stop added when it has none. A message
// may name what it concerns (a file, a line) on further lines below it; the full stop then ends
// its first line, the message itself.
inline std::string errorBoxText(const std::string& message) {
    const size_t lineEnd = message.find('\n');
    std::string text = message.substr(0, lineEnd);
    if (text.empty() || text.back() != '.') text += '.';
    if (lineEnd != std::string::npos) text += message.substr(lineEnd);
    return text;
}

}  // namespace cenoskop
