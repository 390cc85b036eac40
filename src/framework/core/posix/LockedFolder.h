#pragma once

#include <memory>
#include <string_view>

#include "framework/core/CString.h"

// The lock of one folder, shared by everything in this process that writes there (so that the
// program never waits for itself) and held while a pointer to it lives. It is an open file
// description lock for writing on ".qm.lock" in the folder, a file made when the lock is taken
// and removed when it is let go: only a user who may write the folder can make the file, and
// only one who may write the file can lock it for writing, so readers of the folder cannot
// hold writers up. Every file of the program's own in the folder (temporary files, kept old
// copies) lives while the lock is held, and the record of a commit in progress (CommitIntent)
// is the lock file's content.
//
// A lock file found at the name when the lock is taken was left by a run that ended without
// letting go (killed): its record, when it is this user's, is undone or finished, and the
// files of the program's own that were left in the folder are removed. A run ended by a signal
// that can be handled removes its lock file (NamedTemporaries); only a kill leaves one.
class LockedFolder {
public:
    explicit LockedFolder(int nFolder);  // not locked yet: LockFolder takes the lock
    ~LockedFolder();
    LockedFolder(const LockedFolder&) = delete;
    LockedFolder& operator=(const LockedFolder&) = delete;

    // Whether records may go into the lock file: it is this user's, so that the next run,
    // trusting only records of its own user, will act on them.
    bool TakesRecords() const { return m_bOwnRecords; }

    // The folder (O_PATH), open while the lock lives: the files written there address it by
    // this one descriptor rather than each by one of its own.
    int Folder() const { return m_nFolder; }

    // Replaces the record and starts it on its way to the disk; false, errno set, when it
    // cannot.
    bool WriteRecord(std::string_view record) const;
    // Makes the record durable with the folder's names; false, errno set, when it cannot.
    bool SyncRecord() const;
    // Empties the record (not made durable: a record that comes back finds its files done).
    void ClearRecord() const;
    // Makes the folder's names durable where the system lets the folder be opened for it.
    bool SyncFolder() const;

    enum class Taken { kYes, kNotLockable, kBusy };

    // Takes the lock, waiting while another program holds it unless bWait is false (kBusy);
    // after a killed run, undoes or finishes its record and removes the files of the program's
    // own it left. kNotLockable when this user cannot lock the folder.
    Taken Take(const CString& strFolder, bool bWait);

private:
    void Recover() const;

    int m_nFolder;     // O_PATH, this object's own
    int m_nLock = -1;  // the lock file, open for reading and writing, locked
    int m_nSync = -1;  // the folder opened for syncing its names, or -1
    bool m_bOwnRecords = false;
    int m_nTicket = -1;  // the lock file's registration for removal on an ending signal
};

// The lock of the folder nFolder (any descriptor of it, not kept), taken now or shared with
// what in this process holds it already. Waits while another program holds it, with a notice
// and a limit (FolderLockWait.h); throws CFileException naming strFolder after the limit.
// nullptr when this user cannot lock the folder: it is not the user's to write, or the lock
// file cannot be made. With pbBusy, a lock another program holds is not waited for: nullptr,
// and *pbBusy set.
std::shared_ptr<const LockedFolder> LockFolder(int nFolder, const CString& strFolder,
                                               bool* pbBusy = nullptr);
