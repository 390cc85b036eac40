#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The record of a commit in progress (CommitIntent): one entry per file, saying how to tell
// whether the file was committed and how to undo it. All names are entries of one folder;
// a file's identity is its number there (the inode on Linux, the file index on Windows).
//
//     quillmark commit 1
//     new <name> <temporary> <new id>
//     rename <name> <temporary> <second name> <old id> <new id>
//     rewrite <name> <kept copy> <id> <new length> <new fingerprint>
//     end
//
// Names are written in hexadecimal, "-" for none; numbers in decimal.
struct IntentEntry {
    enum class Kind {
        kNew,      // a new file put at the name from a temporary file
        kRename,   // a temporary file renamed over the name, exchanged with it, or moved to
                   // it after the old file was moved to its second name (RenameSteps::kTwo)
        kRewrite,  // the file at the name rewritten in place, its old bytes in a kept copy
    };

    Kind kind = Kind::kNew;
    std::string strName;                // the target
    std::string strTemporary;           // kNew, kRename: the new file's name until the commit
    std::string strKept;                // kRename: the old file's second name, where the commit
                                        // gives it one; kRewrite: the copy of the old bytes
    std::uint64_t nOldId = 0;           // kRename: the old file; kRewrite: the target itself
    std::uint64_t nNewId = 0;           // kNew, kRename: the new file
    std::uint64_t nNewLength = 0;       // kRewrite
    std::uint64_t nNewFingerprint = 0;  // kRewrite: IntentFingerprint of the new bytes
};

// How a platform puts a new file at the name of an old one: in one step (a rename over it, an
// exchange), or in two, the old file moved to its second name first and the name empty until
// the new one follows (Windows' ReplaceFileW).
enum class RenameSteps { kOne, kTwo };

// Whether a commit of the entries' files needs a record: a kill can split two, cut one rewrite
// in place, or leave a name empty between two steps; one file renamed in one step or linked
// into place is whole by itself.
bool NeedsRecord(const std::vector<IntentEntry>& entries, RenameSteps steps);

std::string EncodeIntentRecord(const std::vector<IntentEntry>& entries);

// The entries of a complete record; nullopt for an empty, cut or damaged one, or one naming
// anything but entries of the folder.
std::optional<std::vector<IntentEntry>> DecodeIntentRecord(std::string_view record);

// Whether a name is one the program gives its own files in a folder (temporary files, kept
// copies): ".qm" and eight lower-case letters or digits.
bool IsTemporaryName(std::string_view name);

// A 64-bit FNV-1a hash: whether a file still holds a text, without keeping the text.
std::uint64_t IntentFingerprint(std::string_view bytes);

// What completing a record does in the folder, each act by a name and only to the file the
// name is known to hold, so that nothing else there is touched. One implementation per
// platform, in its LockedFolder or FolderLock.
class IntentFolder {
public:
    virtual ~IntentFolder() = default;
    // The identity of the regular file at the name, or 0 when there is none.
    virtual std::uint64_t IdAt(const std::string& strName) const = 0;
    // The bytes of the regular file at the name, when it is the file nId.
    virtual std::optional<std::string> Read(const std::string& strName,
                                            std::uint64_t nId) const = 0;
    virtual void Remove(const std::string& strName) = 0;
    // Puts the file at strFrom at the name strTo, in place of what is there; false when it
    // cannot.
    virtual bool Rename(const std::string& strFrom, const std::string& strTo) = 0;
    // Puts the file at strFrom at the name strTo only while nothing is there; false when
    // something is, or when it cannot.
    virtual bool RenameToFree(const std::string& strFrom, const std::string& strTo) = 0;
    // Writes bytes over the file nId at the name, cut to their length, durably.
    virtual void Rewrite(const std::string& strName, std::uint64_t nId, std::string_view bytes) = 0;
};

// Brings the folder back to a whole state after a run that was killed while it committed the
// entries: when every file was committed they stay, otherwise each one that was, or was cut
// between two steps, is undone.
// The files of the program's own the commit left are the caller's to remove.
void CompleteIntent(IntentFolder& folder, const std::vector<IntentEntry>& entries);
