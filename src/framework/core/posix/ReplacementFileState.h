#pragma once

#include <sys/stat.h>

#include <memory>
#include <string>
#include <string_view>

#include "framework/core/CFileException.h"
#include "framework/core/IntentRecord.h"
#include "framework/core/ReplacementFile.h"
#include "framework/core/posix/LockedFolder.h"

// What one ReplacementFile holds on POSIX systems, for ReplacementFilePosix.cpp and for
// CommitIntentPosix.cpp, which records how its commit is undone.

enum class Road {
    kNewFile,  // the target does not exist: a temporary file gets its name
    kRename,   // a temporary file is renamed over the target
    kInPlace,  // the target itself is rewritten, its old bytes kept
    kStream,   // a character device or a FIFO: the bytes are written to it
};

// A name in the folder, registered for removal should the program be stopped.
struct TemporaryName {
    std::string strName;
    int nTicket = -1;

    void Set(int nFolder, std::string name);
    void Forget();
    void RemoveFrom(int nFolder);
};

struct ReplacementFile::State {
    CString strPath;        // as given, for messages
    std::string strFolder;  // the target's folder, links followed, for messages about it
    std::string strName;    // the target's name in its folder
    int nFolder = -1;       // the target's folder: its lock's (pLock), or else its own
    std::shared_ptr<const LockedFolder> pLock;  // none where the folder cannot be locked
    Road road = Road::kNewFile;
    struct stat existing {};
    int nTemporary = -1;        // kNewFile, kRename: the new content
    TemporaryName temporary;    // its name, when it has one
    int nTarget = -1;           // kInPlace, kStream: the target opened for writing
    std::string strNewBytes;    // kInPlace, kStream: the new content until Commit
    std::string strOldBytes;    // kInPlace: for PutBack
    size_t nTouched = 0;        // kInPlace: how much of the old bytes a rewrite may have
                                // changed; kStream: how many new bytes went
    TemporaryName kept;         // the old content: kInPlace, from Finish, its copy (where the
                                // folder takes one); kRename, after Commit, the old file
    int nKept = -1;             // kInPlace: that copy, open until the commit is done
    std::string strSecondName;  // kRename: the old file's second name, where no exchange is made
    bool bChanged = false;
    bool bFlushed = false;  // its file system flushed since Finish (MakeDurableTogether)

    explicit State(const CString& strGiven) : strPath(strGiven) {}
    ~State();

    [[noreturn]] void Fail(int nOsError) const { throw CFileException(strPath, nOsError); }
    [[noreturn]] void Fail(const char* pszReason) const {
        throw CFileException(strPath, pszReason);
    }
    [[noreturn]] void FailWith(int nError) const;  // an errno, or kShortResult

    void OpenFolder(const std::string& strResolved);
    void Prepare();
    void PrepareExisting();
    void OpenForWriting(int nFlags);
    bool KeepsIdentityOnRename() const;
    bool FolderTakesTemporary(mode_t mode);
    void CreateTemporary(mode_t mode);
    int CreateNamed(mode_t mode, TemporaryName& name) const;
    std::string FreeName() const;
    bool TemporaryTakesIdentity();
    void DiscardTemporary();
    void NameTemporary();
    void KeepOldBytes();
    void CommitNewFile();
    void CommitRename();
    bool ExchangeWithTarget();
    void CommitInPlace();
    void CommitStream();
    int Overwrite(std::string_view bytes);
    int PutOldBytesBack();
    bool SameFileAtName(int fd) const;

    // Names what the commit will move and says how it is undone; false when it cannot be
    // recorded (a device or a FIFO, a folder without a lock, a rewrite without a kept copy).
    bool PrepareRecord(IntentEntry& entry);
};
