/*
 * Turns a list of commit entries into a text record and back, and uses such a list to return a
 * folder to a whole state. The record is a header line, one line per entry and an end line, and
 * decoding refuses it altogether if any part is malformed or cut. CompleteIntent looks at the
 * folder through IntentFolder: when every entry's new content is in place it changes nothing,
 * otherwise it goes through all entries and undoes them.
 */
#include "framework/core/IntentRecord.h"

#include <algorithm>
#include <sstream>

namespace {

constexpr std::string_view kHeader = "quillmark commit 1";
constexpr std::string_view kEnd = "end";
// Not a hex digit, so an absent name cannot be confused with an encoded one.
constexpr std::string_view kNone = "-";

// Serves both directions. EncodeIntentRecord uses its search result unchecked, so each Kind needs
// a row here.
constexpr std::pair<IntentEntry::Kind, std::string_view> kKindWords[] = {
    {IntentEntry::Kind::kNew, "new"},
    {IntentEntry::Kind::kRename, "rename"},
    {IntentEntry::Kind::kRewrite, "rewrite"},
};

// Hex keeps spaces and line feeds in a name from splitting the fields or lines of the record: "a
// b" becomes "612062".
std::string Hex(std::string_view name) {
    if (name.empty()) return std::string(kNone);
    constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (const char ch : name) {
        // The cast matters where char is signed: a byte from 0x80 up would otherwise give a
        // negative index.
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
    // The even length also keeps hex[i + 1] below in range.
    if (hex.empty() || hex.size() % 2 != 0) return std::nullopt;
    std::string name;
    for (size_t i = 0; i < hex.size(); i += 2) {
        const int high = HexDigit(hex[i]);
        const int low = HexDigit(hex[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        name += static_cast<char>(high * 16 + low);
    }
    // The explicit length 2 makes the NUL part of the searched set. "2e2e" decodes to ".." and is
    // refused.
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
    // Stays "-" for the kinds without a third name, which the optional check below then accepts as
    // empty.
    std::string third = std::string(kNone);
    // The order read here must match the fields EncodeIntentRecord writes for the same kind.
    switch (entry.kind) {
        case IntentEntry::Kind::kNew:
            in >> entry.nNewId;
            break;
        case IntentEntry::Kind::kRename:
            in >> third >> entry.nOldId >> entry.nNewId;
            break;
        case IntentEntry::Kind::kRewrite:
            in >> entry.nOldId >> entry.nNewLength >> entry.nNewFingerprint;
            break;
    }
    // A missing or non-numeric field leaves the stream failed, and surplus text keeps it from its
    // end; both refuse the entry.
    if (!in || !(in >> std::ws).eof()) return std::nullopt;
    const bool bRewrite = entry.kind == IntentEntry::Kind::kRewrite;
    const auto target = FolderEntryName(name, false);
    // A rewrite must name its kept copy, the only source Undo has for the old content. For the
    // other kinds the second name is the temporary one and may be absent.
    const auto secondName = FolderEntryName(second, !bRewrite);
    const auto thirdName = FolderEntryName(third, true);
    if (!target || !secondName || !thirdName) return std::nullopt;
    entry.strName = *target;
    (bRewrite ? entry.strKept : entry.strTemporary) = *secondName;
    if (entry.kind == IntentEntry::Kind::kRename) entry.strKept = *thirdName;
    return entry;
}

bool IsCommitted(const IntentFolder& folder, const IntentEntry& entry) {
    if (entry.kind != IntentEntry::Kind::kRewrite) {
        return folder.IdAt(entry.strName) == entry.nNewId;
    }
    // A rewrite entry carries no new id, so the content itself is compared, by length first and
    // then by fingerprint.
    const std::optional<std::string> bytes = folder.Read(entry.strName, entry.nOldId);
    return bytes && bytes->size() == entry.nNewLength &&
           IntentFingerprint(*bytes) == entry.nNewFingerprint;
}

// Only a file the commit put at the name is taken away: anything else there stays.
void Undo(IntentFolder& folder, const IntentEntry& entry) {
    switch (entry.kind) {
        case IntentEntry::Kind::kNew:
            if (folder.IdAt(entry.strName) == entry.nNewId) folder.Remove(entry.strName);
            break;
        case IntentEntry::Kind::kRename: {
            // No file at the name when the kill came between the two steps of RenameSteps::kTwo:
            // the old file goes back to it unless something else has come there meanwhile.
            const std::uint64_t nAtName = folder.IdAt(entry.strName);
            // Zero means no file at the name. Any other id than the new one is either the old
            // file, not yet replaced, or a stranger, and both stay.
            if (nAtName != entry.nNewId && nAtName != 0) break;
            // The old file may be under either name, so its id decides. A rename that fails lets
            // the loop try the other.
            for (const std::string& old : {entry.strTemporary, entry.strKept}) {
                if (folder.IdAt(old) != entry.nOldId) continue;
                if (nAtName == 0 ? folder.RenameToFree(old, entry.strName)
                                 : folder.Rename(old, entry.strName)) {
                    break;
                }
            }
            break;
        }
        case IntentEntry::Kind::kRewrite:
            // The record holds no id for the kept copy, so its present one is passed. If it cannot
            // be read, the target is left as it is.
            if (const auto old = folder.Read(entry.strKept, folder.IdAt(entry.strKept))) {
                folder.Rewrite(entry.strName, entry.nOldId, *old);
            }
            break;
    }
}

}  // namespace

bool NeedsRecord(const std::vector<IntentEntry>& entries, RenameSteps steps) {
    if (entries.size() > 1) return true;
    if (entries.empty()) return false;
    const IntentEntry::Kind kind = entries.front().kind;
    // A single new file or one-step rename has either happened or not; these two have a state in
    // between that needs undoing.
    return kind == IntentEntry::Kind::kRewrite ||
           (kind == IntentEntry::Kind::kRename && steps == RenameSteps::kTwo);
}

// Built with plain appends: a stream would take a failed allocation for a failed write and
// give a cut record.
std::string EncodeIntentRecord(const std::vector<IntentEntry>& entries) {
    std::string record(kHeader);
    record += '\n';
    for (const IntentEntry& e : entries) {
        const auto kind = std::find_if(std::begin(kKindWords), std::end(kKindWords),
                                       [&](const auto& k) { return k.first == e.kind; });
        // A new "a.h" without a temporary name and with id 7 becomes "new 612e68 - 7".
        const std::vector<std::string> fields = [&]() -> std::vector<std::string> {
            switch (e.kind) {
                case IntentEntry::Kind::kNew:
                    return {Hex(e.strTemporary), std::to_string(e.nNewId)};
                case IntentEntry::Kind::kRename:
                    return {Hex(e.strTemporary), Hex(e.strKept), std::to_string(e.nOldId),
                            std::to_string(e.nNewId)};
                case IntentEntry::Kind::kRewrite:
                    return {Hex(e.strKept), std::to_string(e.nOldId), std::to_string(e.nNewLength),
                            std::to_string(e.nNewFingerprint)};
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
        // Text after the end line makes the whole record invalid. A header followed directly by
        // the end line gives an empty list, not nullopt.
        if (line == kEnd) return in.peek() == EOF ? std::optional(entries) : std::nullopt;
        const std::optional<IntentEntry> entry = DecodeEntry(line);
        if (!entry) return std::nullopt;
        entries.push_back(*entry);
    }
    return std::nullopt;  // cut before its end
}

// Accepts exactly 11 characters: ".qm3fa9k0zz" passes, while a capital letter or a
// seventh-character ending does not.
bool IsTemporaryName(std::string_view name) {
    constexpr std::string_view kPrefix = ".qm";
    constexpr size_t kLetters = 8;
    return name.size() == kPrefix.size() + kLetters && name.starts_with(kPrefix) &&
           name.substr(kPrefix.size()).find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789") ==
               std::string_view::npos;
}

// The value is stored in records and compared by a later run, so changing the calculation would
// make finished rewrites look uncommitted. Unsigned arithmetic wraps by definition, and the cast
// gives the same result whether char is signed or not.
std::uint64_t IntentFingerprint(std::string_view bytes) {
    std::uint64_t hash = 14695981039346656037u;
    for (const char ch : bytes) {
        hash ^= static_cast<unsigned char>(ch);
        hash *= 1099511628211u;
    }
    return hash;
}

void CompleteIntent(IntentFolder& folder, const std::vector<IntentEntry>& entries) {
    // All entries are checked before any is undone, because Undo changes the ids and contents that
    // IsCommitted reads.
    const bool bAllCommitted =
        std::all_of(entries.begin(), entries.end(),
                    [&](const IntentEntry& e) { return IsCommitted(folder, e); });
    if (bAllCommitted) return;
    // With one of two new files committed, both entries come here: the first file is removed, and
    // the second entry does nothing because its id is not at the name.
    for (const IntentEntry& entry : entries) Undo(folder, entry);
}
