#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>

// Bytes into and out of open files, for the replacement routine and the recovery of a commit a
// killed run left. Every call that writes or cuts holds back SIGPIPE and SIGXFSZ while it runs,
// so that a reader gone or a file size limit fail the call (EPIPE, EFBIG) instead of ending the
// program; a signal such a call raised is taken away, not delivered. On failure errno tells why.
namespace FileBytes {

// Writes all of bytes at nOffset (WriteAt) or at the file's position (Append, for streams).
// pnWritten, when given, receives how many bytes went, also on failure.
bool WriteAt(int fd, std::string_view bytes, off_t nOffset, size_t* pnWritten = nullptr);
bool Append(int fd, std::string_view bytes, size_t* pnWritten = nullptr);

// Sets the file's length.
bool Truncate(int fd, off_t nLength);

// Starts what was written on its way to the disk, without waiting: a later Sync of this and
// other files then waits for writes already under way, together.
void StartSync(int fd);

// Makes what was written durable; true where the file cannot be synced (a device, /proc).
bool Sync(int fd);

// Makes everything written to the file system that fd is on durable, with one flush of the
// whole file system, where that is known to flush the files' contents and names alike (ext4,
// XFS, Btrfs, tmpfs); false elsewhere, or when the flush failed, so that each file is synced
// on its own.
bool SyncFileSystem(int fd);

// Writes out what is left of the file and waits for its writing, without making it durable
// (for a file whose file system SyncFileSystem flushed since): false, errno set, when the
// writing failed (a full disk, an I/O error).
bool WaitForWrites(int fd);

// Reads the file from its start to its end into bytes.
bool ReadAll(int fd, std::string& bytes);

// Whether the file holds exactly bytes: its length says so, or else (files whose length says
// nothing, such as those under /proc) what reads back from it does.
bool Holds(int fd, std::string_view bytes);

// ".qm" and eight random letters or digits: a short name of the program's own in a folder,
// whatever the target's name (IsTemporaryName).
std::string RandomName();

}  // namespace FileBytes
