/*
 * Writes a buffer to a file by one of two routes sharing one write loop. The plain route truncates
 * the target first, so a failure can leave it partial; the safe route changes the target only by
 * the final rename.
 */
#include "floor_write.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

static int write_all(int fd, const char* bytes, size_t length) {
    while (length > 0) {
        const ssize_t n = write(fd, bytes, length);
        /* An interrupted call wrote nothing, so it is retried; a short write advances both pointer
           and length. */
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return -1;
        bytes += n;
        length -= (size_t)n;
    }
    return 0;
}

static int write_plainly(const char* path, const char* bytes, size_t length) {
    const int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return -1;
    const int failed = write_all(fd, bytes, length);
    /* Closing comes first in the test, so the descriptor is released even after a failed write. */
    return close(fd) != 0 || failed ? -1 : 0;
}

/* The folder's names made durable, so that a rename into it lasts. */
static int sync_folder(const char* folder) {
    const int fd = open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return -1;
    const int failed = fsync(fd);
    return close(fd) != 0 || failed ? -1 : 0;
}

/* The temporary file sits beside the target, with a short name of its own. */
static int write_safely(const char* path, const char* bytes, size_t length) {
    char temporary[4096];
    char folder[4096];
    const char* slash = strrchr(path, '/');
    /* Keeps the slash: "out/A.h" gives 4 and, for process 12, "out/.qm12"; "A.h" gives 0 and
       folder ".". */
    const int folder_length = slash ? (int)(slash - path + 1) : 0;
    snprintf(temporary, sizeof temporary, "%.*s.qm%ld", folder_length, path, (long)getpid());
    snprintf(folder, sizeof folder, "%.*s", folder_length ? folder_length : 1,
             folder_length ? path : ".");
    const int fd = open(temporary, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return -1;
    /* The data must reach the disk before the rename makes it visible. */
    if (write_all(fd, bytes, length) != 0 || fsync(fd) != 0) {
        close(fd);
        unlink(temporary);
        return -1;
    }
    if (close(fd) != 0 || rename(temporary, path) != 0) {
        unlink(temporary);
        return -1;
    }
    /* A failure here returns -1 although the target is already replaced. */
    return sync_folder(folder);
}

int floor_write(const char* path, const char* bytes, size_t length, int safe) {
    return safe ? write_safely(path, bytes, length) : write_plainly(path, bytes, length);
}
