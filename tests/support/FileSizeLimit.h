#pragma once

#include <sys/resource.h>

// A file size limit for the lifetime of the object, as `ulimit -f` sets one: a write that would
// make a file larger than nBytes fails with EFBIG and raises SIGXFSZ, whose default action
// ends the process. What writes under it must hold the signal back itself, as the replacement
// routine does. The previous limit comes back afterwards.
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
};
