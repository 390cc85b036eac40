#pragma once

#include <stdexcept>

// An archive could not be read as its format says. The one cause is a file that ends before
// what it announces: a text cut short, or a length prefix that promises more bytes than the
// file still holds.
class CArchiveException : public std::runtime_error {
public:
    enum Cause { endOfFile };

    explicit CArchiveException(Cause cause)
        : std::runtime_error("unexpected end of archive"), m_cause(cause) {}

    Cause GetCause() const { return m_cause; }

private:
    Cause m_cause;
};
