#pragma once

#include <stdexcept>
#include <string>

// An archive could not be read as its format says. The one cause is a file that ends before
// what it announces: a text cut short, or a length prefix that promises more bytes than the
// file still holds. what() says which text and where, such as "text 2 (at byte 12) announces
// 40 bytes, and the file ends after 3 of them".
class CArchiveException : public std::runtime_error {
public:
    enum Cause { endOfFile };

    CArchiveException(Cause cause, const std::string& strReason)
        : std::runtime_error(strReason), m_cause(cause) {}

    Cause GetCause() const { return m_cause; }

private:
    Cause m_cause;
};
