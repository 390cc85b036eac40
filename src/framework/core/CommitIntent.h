#pragma once

#include <memory>
#include <span>

class ReplacementFile;

// The record of a commit in progress. Written and made durable before the first of its files
// is committed and cleared once every one is, it lets the next run that locks the folder
// (FolderLock) bring back a whole state after a program killed in between: the files stay
// when all were committed, and are otherwise given their old content back. It is made only
// where a kill could leave something split: for two files or more, and for a file rewritten
// in place. Files in different folders, in a folder without a lock, and devices or FIFOs are
// committed without one. One implementation per platform (posix/CommitIntentPosix.cpp,
// windows/CommitIntentWindows.cpp); callers use AtomicFileWriter.
class CommitIntent {
public:
    // Records the commit of the files and starts the record on its way to the disk. Throws
    // CFileException when it cannot be written. REQUIRES: every file Finish()ed and none
    // committed, the signals that end a program held back (SignalDeferral) for the object's
    // lifetime.
    explicit CommitIntent(std::span<ReplacementFile* const> files);

    // The folder whose record would hold the commit of the file, the same for every file
    // there; null for a file in a folder without a lock, whose commit is never recorded.
    static const void* FolderOf(const ReplacementFile& file);
    // Clears a record that Settle() did not: a living program reports what it could not undo.
    ~CommitIntent();

    CommitIntent(const CommitIntent&) = delete;
    CommitIntent& operator=(const CommitIntent&) = delete;

    // Waits until the record is durable, with the folder's names. Throws CFileException when
    // it cannot be. REQUIRES: before the first commit.
    void MakeDurable();

    // After every file was committed: makes the commits durable, then clears the record.
    void Settle();

private:
    struct Record;  // the platform's record, none when the commit needs none
    std::unique_ptr<Record> m_pRecord;
};
