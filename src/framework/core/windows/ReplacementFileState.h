#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/CFileException.h"
#include "framework/core/FolderLock.h"
#include "framework/core/IntentRecord.h"
#include "framework/core/ReplacementFile.h"

// Last: its TRUE, FALSE and other macros would stand in for the framework's constants.
#include <windows.h>

// What one ReplacementFile holds on Windows, for ReplacementFileWindows.cpp and for
// CommitIntentWindows.cpp, which records how its commit is undone.

enum class Road {
    kNewFile,  // the target does not exist: a temporary file gets its name
    kReplace,  // a temporary file replaces the target
    kInPlace,  // the target itself is rewritten, its old bytes kept
    kStream,   // a device or a pipe: the bytes are written to it
};

// A file's number on its volume: its identity in a folder.
std::uint64_t IdOf(HANDLE hFile);

struct ReplacementFile::State {
    CString strPath;                 // as given, for messages
    std::filesystem::path target;    // absolute, links followed
    std::optional<FolderLock> lock;  // the target's folder, from before anything is made in it
    Road road = Road::kNewFile;
    HANDLE hTemporary = INVALID_HANDLE_VALUE;  // kNewFile, kReplace: the new content
    std::filesystem::path temporary;           // its name
    std::uint64_t nTemporaryId = 0;            // kNewFile, kReplace: to know it at the name
    std::uint64_t nTargetId = 0;               // an existing target's
    HANDLE hTarget = INVALID_HANDLE_VALUE;     // kInPlace, kStream: the target
    std::string strNewBytes;                   // kInPlace, kStream: the new content
    std::string strOldBytes;                   // kInPlace: for PutBack
    size_t nGiven = 0;                         // kStream: how many new bytes went
    std::filesystem::path kept;    // the old content: kInPlace, from Finish, its copy; kReplace,
                                   // after Commit, the old file under its second name
    std::filesystem::path backup;  // kReplace: that second name, chosen before the commit
    bool bChanged = false;

    explicit State(const CString& strGiven) : strPath(strGiven) {}
    ~State();

    [[noreturn]] void Fail(int nOsError) const { throw CFileException(strPath, nOsError); }
    [[noreturn]] void Fail(const char* pszReason) const {
        throw CFileException(strPath, pszReason);
    }

    void Prepare();
    void PrepareExisting();
    void LockFolder();
    bool CreateTemporary();
    void CloseTemporary();
    void DiscardTemporary();
    void KeepOldBytes();
    std::filesystem::path FreeName() const;
    void CommitNewFile();
    void CommitReplace();
    bool Rewrite(std::string_view bytes) const;

    // Names what the commit will move and says how it is undone; false when it cannot be
    // recorded (a device or a pipe, a rewrite without a kept copy).
    bool PrepareRecord(IntentEntry& entry);
};
