#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "framework/core/CString.h"

// The platform's part of AtomicFileWriter: how one existing or new file is checked, given its
// new bytes and, when asked, given its old bytes back. One implementation per platform
// (posix/ReplacementFilePosix.cpp, windows/ReplacementFileWindows.cpp); callers use
// AtomicFileWriter.
//
// Every failure throws CFileException with the path as given.
class ReplacementFile {
public:
    // Checks that the target can be replaced and prepares the replacement; changes nothing a
    // user can see. Links are followed to the file they name.
    explicit ReplacementFile(const CString& strPath);
    // Drops what was prepared; a committed replacement stays, its kept old bytes go.
    ~ReplacementFile();

    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    // Adds bytes to the new content. REQUIRES: not committed.
    void Write(std::string_view bytes);

    // Readies the commit: the new content and, for a file to be rewritten in place, a copy of
    // its old content, kept so that a commit cut short can be undone (CommitIntent), start on
    // their way to the disk. REQUIRES: not committed.
    void Finish();

    // Waits until what Finish() started is durable (a full disk shows here at the latest).
    // REQUIRES: Finish(), not committed.
    void MakeDurable();

    // Makes what Finish() started for every file durable at once, flushing each file system
    // they are on once where the system can (Linux's syncfs, which takes everything written
    // there so far) rather than file by file; MakeDurable() of such a file then only reports
    // whether its writing failed. REQUIRES: every file Finish()ed, none committed.
    static void MakeDurableTogether(std::span<ReplacementFile* const> files);

    // Puts the new content at the target. On failure the target is as before, unless
    // TargetChanged() says otherwise. REQUIRES: MakeDurable(), not committed.
    void Commit();

    // After Commit(): gives the target its old content back. Throws when it cannot; the target
    // then holds the new content (or, for an in-place rewrite, TargetChanged() says so).
    void PutBack();

    // Whether a failed Commit() or PutBack() left the target changed: not as it was before.
    bool TargetChanged() const;

    // Whether temporary files may be made without a name where the file system allows (the
    // default); tests turn it off to take the road of file systems that do not.
    static void AllowUnnamedTemporaries(bool bAllowed);

    // Whether a commit that can be undone may exchange the two names where the file system
    // allows (the default); tests turn it off to take the road of file systems that do not,
    // where a second name keeps the old file.
    static void AllowNameExchange(bool bAllowed);

private:
    friend class CommitIntent;  // records how the commit is undone
    struct State;
    std::unique_ptr<State> m_pState;
};
