#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The record of a commit in progress, as it stands in a folder's lock file (LockedFolder): one
// entry per file, saying how to tell whether the file was committed and how to undo it. All
// names are entries of that folder.
//
//     quillmark commit 1
//     new <name> <temporary> <new inode>
//     rename <name> <temporary> <second name> <old inode> <new inode>
//     rewrite <name> <kept copy> <inode> <new length> <new fingerprint>
//     end
//
// Names are written in hexadecimal, "-" for none; numbers in decimal.
struct IntentEntry {
    enum class Kind {
        kNew,      // a new file linked at the name from a temporary file
        kRename,   // a temporary file renamed over the name, or exchanged with it
        kRewrite,  // the file at the name rewritten in place, its old bytes in a kept copy
    };

    Kind kind = Kind::kNew;
    std::string strName;           // the target
    std::string strTemporary;      // kNew, kRename: the new file's name until the commit, if any
    std::string strKept;           // kRename: the old file's second name, where no exchange is
                                   // made; kRewrite: the copy of the old bytes
    ino_t oldInode = 0;            // kRename: the old file; kRewrite: the target itself
    ino_t newInode = 0;            // kNew, kRename: the new file
    std::uint64_t nNewLength = 0;  // kRewrite
    std::uint64_t nNewFingerprint = 0;  // kRewrite: FileBytes::Fingerprint of the new bytes
};

std::string EncodeIntentRecord(const std::vector<IntentEntry>& entries);

// The entries of a complete record; nullopt for an empty, cut or damaged one, or one naming
// anything but entries of the folder.
std::optional<std::vector<IntentEntry>> DecodeIntentRecord(std::string_view record);

// Brings the folder nFolder back to a whole state after a run that was killed while it
// committed the entries: when every file was committed they stay, otherwise each one that was
// is undone. The files of the program's own that the commit left are removed afterwards by
// the sweep of the folder (LockedFolder::Recover).
void CompleteIntent(int nFolder, const std::vector<IntentEntry>& entries);
