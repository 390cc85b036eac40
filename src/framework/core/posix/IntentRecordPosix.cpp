/*
 * Turns the record of a commit into text and back, and uses its entries to make a folder whole
 * after a commit was cut short. EncodeIntentRecord writes a header, one line per entry and an end
 * line; DecodeIntentRecord accepts only that complete shape and passes each line to DecodeEntry.
 * CompleteIntent first asks IsCommitted about the entries and calls Undo on them unless all were
 * committed. Nothing is remembered between calls: what happened is read from the inodes and bytes
 * found in the folder.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <sstream>

#include "framework/core/posix/FileBytes.h"
#include "framework/core/posix/IntentRecord.h"

namespace {

constexpr std::string_view kHeader = "quillmark commit 1";
constexpr std::string_view kEnd = "end";
constexpr std::string_view kNone = "-";

// Read in both directions, word to kind and kind to word. EncodeIntentRecord uses the row it finds
// without a check, so a new Kind needs a row here.
constexpr std::pair<IntentEntry::Kind, std::string_view> kKindWords[] = {
    {IntentEntry::Kind::kNew, "new"},
    {IntentEntry::Kind::kRename, "rename"},
    {IntentEntry::Kind::kRewrite, "rewrite"},
};

// Hexadecimal keeps spaces and line breaks in a name from splitting the record's fields: "a b"
// becomes "612062". The casts to unsigned char keep bytes from 0x80 up from giving a negative
// index.
std::string Hex(std::string_view name) {
    if (name.empty()) return std::string(kNone);
    constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (const char ch : name) {
        hex += kDigits[static_cast<unsigned char>(ch) >> 4];
        hex += kDigits[static_cast<unsigned char>(ch) & 0xF];
    }
    return hex;
}

int HexDigit(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    return -1;
}

// A name written by Hex, or nullopt for anything but an entry of the folder: the record
// never leads outside it.
std::optional<std::string> FolderEntryName(std::string_view hex, bool bOptional) {
    if (hex == kNone) return bOptional ? std::optional<std::string>("") : std::nullopt;
    if (hex.empty() || hex.size() % 2 != 0) return std::nullopt;
    std::string name;
    for (size_t i = 0; i < hex.size(); i += 2) {
        const int high = HexDigit(hex[i]);
        const int low = HexDigit(hex[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        name += static_cast<char>(high * 16 + low);
    }
    // Tested after decoding, so "2e2e" is refused as ".." and "612f62" as "a/b". A zero byte is
    // refused too, because c_str() would end the name there and address another file.
    if (name == "." || name == ".." ||
        name.find_first_of(std::string_view("/\0", 2)) != std::string::npos) {
        return std::nullopt;
    }
    return name;
}

std::optional<IntentEntry> DecodeEntry(const std::string& line) {
    std::istringstream in(line);
    std::string word;
    std::string name;
    std::string second;
    in >> word >> name >> second;
    IntentEntry entry;
    const auto kind = std::find_if(std::begin(kKindWords), std::end(kKindWords),
                                   [&](const auto& k) { return k.second == word; });
    if (kind == std::end(kKindWords)) return std::nullopt;
    entry.kind = kind->first;
    // Only a rename line has a third name; for the other kinds this preset passes the check below
    // as "none".
    std::string third = std::string(kNone);
    switch (entry.kind) {
        case IntentEntry::Kind::kNew:
            in >> entry.newInode;
            break;
        case IntentEntry::Kind::kRename:
            in >> third >> entry.oldInode >> entry.newInode;
            break;
        case IntentEntry::Kind::kRewrite:
            in >> entry.oldInode >> entry.nNewLength >> entry.nNewFingerprint;
            break;
    }
    // Refuses a line with a field missing, a number that does not parse or words left over: "new
    // 61 - 12" is a whole entry, "new 61 - 12 7" is not.
    if (!in || !(in >> std::ws).eof()) return std::nullopt;
    const bool bRewrite = entry.kind == IntentEntry::Kind::kRewrite;
    const auto target = FolderEntryName(name, false);
    // A rewrite cannot be undone without its kept copy, so the name is required there; the other
    // kinds may have "-" for the temporary name.
    const auto secondName = FolderEntryName(second, !bRewrite);
    const auto thirdName = FolderEntryName(third, true);
    if (!target || !secondName || !thirdName) return std::nullopt;
    entry.strName = *target;
    (bRewrite ? entry.strKept : entry.strTemporary) = *secondName;
    if (entry.kind == IntentEntry::Kind::kRename) entry.strKept = *thirdName;
    return entry;
}

// The inode of the regular file at name, or 0.
ino_t InodeAt(int nFolder, const std::string& name) {
    struct stat st {};
    if (name.empty() || fstatat(nFolder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(st.st_mode)) {
        return 0;
    }
    return st.st_ino;
}

// The regular file at name, opened without following a link or blocking, if it is that inode.
int OpenInode(int nFolder, const std::string& name, ino_t inode, int nFlags) {
    const int fd = openat(nFolder, name.c_str(), nFlags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat st {};
    if (fd >= 0 && fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_ino == inode) return fd;
    if (fd >= 0) close(fd);
    return -1;
}

// A new or renamed file shows by its inode that it took the name. A rewrite keeps the inode, so
// there the content decides: the length is compared first, then the fingerprint, and a file that
// cannot be read counts as not committed.
bool IsCommitted(int nFolder, const IntentEntry& entry) {
    if (entry.kind != IntentEntry::Kind::kRewrite) {
        return InodeAt(nFolder, entry.strName) == entry.newInode;
    }
    const int fd = OpenInode(nFolder, entry.strName, entry.oldInode, O_RDONLY);
    std::string bytes;
    const bool bRead = fd >= 0 && FileBytes::ReadAll(fd, bytes);
    if (fd >= 0) close(fd);
    return bRead && bytes.size() == entry.nNewLength &&
           FileBytes::Fingerprint(bytes) == entry.nNewFingerprint;
}

void UndoRewrite(int nFolder, const IntentEntry& entry) {
    const int nKept = openat(nFolder, entry.strKept.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    std::string old;
    const bool bRead = nKept >= 0 && FileBytes::ReadAll(nKept, old);
    if (nKept >= 0) close(nKept);
    // The old bytes are in memory before the target is opened for writing, so an unreadable copy
    // leaves the target untouched.
    if (!bRead) return;
    const int fd = OpenInode(nFolder, entry.strName, entry.oldInode, O_WRONLY);
    if (fd < 0) return;
    // With 5 old bytes and a target of 9, the write covers the first 5 and the cut removes the
    // other 4.
    if (FileBytes::WriteAt(fd, old, 0)) {
        FileBytes::Truncate(fd, static_cast<off_t>(old.size()));
        FileBytes::Sync(fd);
    }
    close(fd);
}

// Only a file the commit put at the name is taken away: anything else there stays.
void Undo(int nFolder, const IntentEntry& entry) {
    switch (entry.kind) {
        case IntentEntry::Kind::kNew:
            if (InodeAt(nFolder, entry.strName) == entry.newInode) {
                unlinkat(nFolder, entry.strName.c_str(), 0);
            }
            break;
        case IntentEntry::Kind::kRename:
            if (InodeAt(nFolder, entry.strName) != entry.newInode) break;
            // After an exchange the old file is under the temporary name, otherwise under its
            // second name. With old inode 7 and new inode 9, the name holds 9; whichever of the
            // two names holds 7 is renamed over it, and the new file loses that name.
            for (const std::string& old : {entry.strTemporary, entry.strKept}) {
                if (InodeAt(nFolder, old) == entry.oldInode &&
                    renameat(nFolder, old.c_str(), nFolder, entry.strName.c_str()) == 0) {
                    break;
                }
            }
            break;
        case IntentEntry::Kind::kRewrite:
            UndoRewrite(nFolder, entry);
            break;
    }
}

}  // namespace

// Built with plain appends: a stream would take a failed allocation for a failed write and
// give a cut record.
std::string EncodeIntentRecord(const std::vector<IntentEntry>& entries) {
    std::string record(kHeader);
    record += '\n';
    for (const IntentEntry& e : entries) {
        const auto kind = std::find_if(std::begin(kKindWords), std::end(kKindWords),
                                       [&](const auto& k) { return k.first == e.kind; });
        // The order of the fields must match the reads in DecodeEntry. A rename of "a" with
        // temporary "b", second name "c" and inodes 7 and 9 gives "rename 61 62 63 7 9".
        const std::vector<std::string> fields = [&]() -> std::vector<std::string> {
            switch (e.kind) {
                case IntentEntry::Kind::kNew:
                    return {Hex(e.strTemporary), std::to_string(e.newInode)};
                case IntentEntry::Kind::kRename:
                    return {Hex(e.strTemporary), Hex(e.strKept), std::to_string(e.oldInode),
                            std::to_string(e.newInode)};
                case IntentEntry::Kind::kRewrite:
                    return {Hex(e.strKept), std::to_string(e.oldInode),
                            std::to_string(e.nNewLength), std::to_string(e.nNewFingerprint)};
            }
            return {};
        }();
        record.append(kind->second).append(" ").append(Hex(e.strName));
        for (const std::string& field : fields) record.append(" ").append(field);
        record += '\n';
    }
    record.append(kEnd).append("\n");
    return record;
}

std::optional<std::vector<IntentEntry>> DecodeIntentRecord(std::string_view record) {
    std::istringstream in{std::string(record)};
    std::string line;
    if (!std::getline(in, line) || line != kHeader) return std::nullopt;
    std::vector<IntentEntry> entries;
    while (std::getline(in, line)) {
        // Bytes after the end line make the whole record invalid, as a missing end line does.
        if (line == kEnd) return in.peek() == EOF ? std::optional(entries) : std::nullopt;
        const std::optional<IntentEntry> entry = DecodeEntry(line);
        if (!entry) return std::nullopt;
        entries.push_back(*entry);
    }
    return std::nullopt;  // cut before its end
}

void CompleteIntent(int nFolder, const std::vector<IntentEntry>& entries) {
    // An empty list counts as all committed, so nothing is touched.
    const bool bAllCommitted =
        std::all_of(entries.begin(), entries.end(),
                    [&](const IntentEntry& e) { return IsCommitted(nFolder, e); });
    if (bAllCommitted) return;
    // Undo looks at the folder again for new and renamed files, so entries the commit never
    // reached are passed over. A rewrite gets its old bytes back whether it was untouched, half
    // done or complete, since a half-written file matches neither state.
    for (const IntentEntry& entry : entries) Undo(nFolder, entry);
}
