#pragma once

#include <sys/resource.h>

#include <csignal>

// Writes that would make a file larger than nBytes fail with EFBIG instead of ending the
// process (SIGXFSZ is ignored), for the lifetime of the object; the previous limit and handler
// come back afterwards.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t nBytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    // Whether the system took the limit.
    bool IsActive() const { return m_bActive; }

private:
    rlimit m_previous{};
    bool m_bActive = false;
    void (*m_previousHandler)(int) = SIG_DFL;
};
