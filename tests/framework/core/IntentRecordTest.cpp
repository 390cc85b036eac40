// The record of a commit in progress: what it keeps comes back whole, a record that is cut,
// damaged or leads outside its folder is refused, and completing one keeps a pair that was
// committed whole and undoes one that was not, touching nothing it did not put there.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "framework/core/IntentRecord.h"

namespace {

using Kind = IntentEntry::Kind;

// Takes the fields in a fixed order; the length and fingerprint of the new bytes keep their
// defaults, as only a rewrite sets them.
IntentEntry Entry(Kind kind, std::string name, std::string temporary, std::string kept,
                  std::uint64_t nOld, std::uint64_t nNew) {
    IntentEntry entry;
    entry.kind = kind;
    entry.strName = std::move(name);
    entry.strTemporary = std::move(temporary);
    entry.strKept = std::move(kept);
    entry.nOldId = nOld;
    entry.nNewId = nNew;
    return entry;
}

// A rewrite changes the bytes of an existing file, so its id stays the same and cannot tell old
// from new. The length and fingerprint of the new bytes do that instead, and the kept name leads
// to a copy of the old bytes.
IntentEntry Rewrite(std::string name, std::string kept, std::uint64_t nId,
                    const std::string& newBytes) {
    IntentEntry entry = Entry(Kind::kRewrite, std::move(name), "", std::move(kept), nId, 0);
    entry.nNewLength = newBytes.size();
    entry.nNewFingerprint = IntentFingerprint(newBytes);
    return entry;
}

// Compares field by field, so a failure names the field that differs.
void ExpectSame(const IntentEntry& a, const IntentEntry& b) {
    EXPECT_EQ(a.kind, b.kind);
    EXPECT_EQ(a.strName, b.strName);
    EXPECT_EQ(a.strTemporary, b.strTemporary);
    EXPECT_EQ(a.strKept, b.strKept);
    EXPECT_EQ(a.nOldId, b.nOldId);
    EXPECT_EQ(a.nNewId, b.nNewId);
    EXPECT_EQ(a.nNewLength, b.nNewLength);
    EXPECT_EQ(a.nNewFingerprint, b.nNewFingerprint);
}

// A folder in memory: names lead to files, files have an id and bytes.
class MemoryFolder final : public IntentFolder {
public:
    struct File {
        std::uint64_t nId;
        std::string bytes;
        bool operator==(const File&) const = default;
    };
    std::map<std::string, File> names;

    // 0 stands for "nothing at this name", so the files in these tests have ids from 1 up.
    std::uint64_t IdAt(const std::string& strName) const override {
        const auto it = names.find(strName);
        return it == names.end() ? 0 : it->second.nId;
    }
    // Gives the bytes only while the name still leads to the file with this id; a file that took
    // the name meanwhile counts as absent.
    std::optional<std::string> Read(const std::string& strName, std::uint64_t nId) const override {
        const auto it = names.find(strName);
        if (it == names.end() || it->second.nId != nId) return std::nullopt;
        return it->second.bytes;
    }
    void Remove(const std::string& strName) override { names.erase(strName); }
    // The file keeps its id under the new name, and whatever was at strTo is replaced, as with a
    // POSIX rename.
    bool Rename(const std::string& strFrom, const std::string& strTo) override {
        const auto it = names.find(strFrom);
        if (it == names.end()) return false;
        names[strTo] = it->second;
        names.erase(strFrom);
        return true;
    }
    // The name is checked first, so a taken target leaves both files where they are.
    bool RenameToFree(const std::string& strFrom, const std::string& strTo) override {
        return names.count(strTo) == 0 && Rename(strFrom, strTo);
    }
    // Replaces the bytes but keeps the id, like writing into an existing file. If another file is
    // at the name, nothing happens.
    void Rewrite(const std::string& strName, std::uint64_t nId, std::string_view bytes) override {
        const auto it = names.find(strName);
        if (it != names.end() && it->second.nId == nId) it->second.bytes = bytes;
    }
};

}  // namespace

TEST(IntentRecordTest, WhatARecordKeepsComesBackWhole) {
    // Chosen to strain the format: a space, a line break and non-ASCII bytes in names, empty
    // optional names, and the largest 64-bit id, 2^64 - 1. The line break matters because a record
    // is made of lines.
    const std::vector<IntentEntry> entries = {
        Entry(Kind::kNew, "Shape.h", "", "", 0, 7),
        Entry(Kind::kNew, "new file.h", ".qmabcdefgh", "", 0, 8),
        Entry(Kind::kRename, "Sh\nape \xC3\x84.cpp", ".qm12345678", ".qm87654321", 9,
              18446744073709551615u),
        Rewrite("Shape.cpp", ".qmkeptcopy", 11, "new text"),
    };
    const auto decoded = DecodeIntentRecord(EncodeIntentRecord(entries));
    ASSERT_TRUE(decoded);
    ASSERT_EQ(decoded->size(), entries.size());
    for (size_t i = 0; i < entries.size(); ++i) ExpectSame((*decoded)[i], entries[i]);
}

TEST(IntentRecordTest, CutDamagedOrOutwardRecordsAreRefused) {
    const std::string good = EncodeIntentRecord({Entry(Kind::kNew, "a", "", "", 0, 7)});
    // The undamaged record has to decode first; otherwise the refusals below would prove nothing.
    ASSERT_TRUE(DecodeIntentRecord(good));
    // Names are written in hexadecimal and "-" stands for an empty one: "new 61 - 7" is a new file
    // "a" without a temporary name and with id 7. So 2e2e is "..", 612f62 is "a/b", and 610062 has
    // a NUL between its letters. A name has to stay inside the folder, as completing a record
    // renames and removes files by these names.
    const struct {
        const char* pszWhat;
        std::string record;
    } kCases[] = {
        {"empty", ""},
        {"another header", "quillmark commit 2\nnew 61 - 7\nend\n"},
        {"cut before its end", good.substr(0, good.size() - 4)},
        {"bytes after its end", good + "new 62 - 8\n"},
        {"an unknown kind", "quillmark commit 1\nmove 61 - 7\nend\n"},
        {"a field missing", "quillmark commit 1\nnew 61 -\nend\n"},
        {"a field too many", "quillmark commit 1\nnew 61 - 7 8\nend\n"},
        {"a number that is none", "quillmark commit 1\nnew 61 - x\nend\n"},
        {"a name of odd length", "quillmark commit 1\nnew 616 - 7\nend\n"},
        {"a name not in hexadecimal", "quillmark commit 1\nnew zz - 7\nend\n"},
        {"no target", "quillmark commit 1\nnew - - 7\nend\n"},
        {"a rewrite without its copy", "quillmark commit 1\nrewrite 61 - 1 2 3\nend\n"},
        {"the parent folder", "quillmark commit 1\nnew 2e2e - 7\nend\n"},
        {"the folder itself", "quillmark commit 1\nnew 2e - 7\nend\n"},
        {"a path into a folder", "quillmark commit 1\nnew 612f62 - 7\nend\n"},
        {"an absolute path", "quillmark commit 1\nnew 2f6574632f706173737764 - 7\nend\n"},
        {"a temporary elsewhere", "quillmark commit 1\nnew 61 2e2e2f61 7\nend\n"},
        {"a NUL in a name", "quillmark commit 1\nnew 610062 - 7\nend\n"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszWhat);
        EXPECT_FALSE(DecodeIntentRecord(c.record));
    }
}

TEST(IntentRecordTest, PairCommittedWholeStays) {
    MemoryFolder folder;
    folder.names = {
        {"Shape.h", {2, "new h"}}, {".qmtempname", {1, "old h"}}, {"Shape.cpp", {4, "new cpp"}}};
    // A copy, because CompleteIntent changes the folder in place.
    const auto before = folder.names;
    // Shape.h has the new id 2 and Shape.cpp the new id 4, so both files arrived and nothing is
    // undone. The old header under its temporary name is left there as well.
    CompleteIntent(folder, {Entry(Kind::kRename, "Shape.h", ".qmtempname", ".qmsecondnm", 1, 2),
                            Entry(Kind::kNew, "Shape.cpp", "", "", 0, 4)});
    EXPECT_EQ(folder.names, before);
}

TEST(IntentRecordTest, PairCommittedInPartIsUndone) {
    MemoryFolder folder;
    // The header exchanged with its temporary, the implementation not yet linked into place.
    folder.names = {{"Shape.h", {2, "new h"}}, {".qmtempname", {1, "old h"}}};
    // Shape.h has its new id 2, but nothing is at Shape.cpp, so the pair is incomplete. The old
    // header, id 1, goes back from the temporary name, and the new one is gone.
    CompleteIntent(folder, {Entry(Kind::kRename, "Shape.h", ".qmtempname", ".qmsecondnm", 1, 2),
                            Entry(Kind::kNew, "Shape.cpp", "", "", 0, 4)});
    EXPECT_EQ(folder.names, (std::map<std::string, MemoryFolder::File>{{"Shape.h", {1, "old h"}}}));

    // A new header in place, the implementation half rewritten in place.
    folder.names = {{"Shape.h", {5, "new h"}},
                    {"Shape.cpp", {6, "new cpp, half"}},
                    {".qmkeptcopy", {7, "old cpp"}}};
    // Shape.cpp has the recorded id 6, but its 13 bytes are not the 14 of "new cpp, whole", so the
    // rewrite counts as cut. The new header is removed, and the old bytes are written back into
    // the same file, which therefore keeps id 6.
    CompleteIntent(folder, {Entry(Kind::kNew, "Shape.h", "", "", 0, 5),
                            Rewrite("Shape.cpp", ".qmkeptcopy", 6, "new cpp, whole")});
    EXPECT_EQ(folder.names.count("Shape.h"), 0u);
    EXPECT_EQ(folder.names.at("Shape.cpp"), (MemoryFolder::File{6, "old cpp"}));

    // Without an exchange: the old file under its second name goes back.
    folder.names = {{"Shape.h", {2, "new h"}}, {".qmsecondnm", {1, "old h"}}};
    // Nothing is at the temporary name this time, so the old header has to be found under the kept
    // name.
    CompleteIntent(folder, {Entry(Kind::kRename, "Shape.h", ".qmtempname", ".qmsecondnm", 1, 2),
                            Entry(Kind::kNew, "Shape.cpp", "", "", 0, 4)});
    EXPECT_EQ(folder.names.at("Shape.h"), (MemoryFolder::File{1, "old h"}));
}

// Where putting a file at its name takes two steps (Windows' ReplaceFileW), a kill between them
// leaves the name empty, the old file under its second name and the new one under its
// temporary name: the old file goes back, whichever of the files was cut.
TEST(IntentRecordTest, NameLeftEmptyBetweenTwoStepsGetsItsOldFileBack) {
    using Names = std::map<std::string, MemoryFolder::File>;
    // In both entries the temporary name leads to the new file and the kept name to the old one.
    const std::vector<IntentEntry> pair = {
        Entry(Kind::kRename, "Shape.h", ".qmnewheadr", ".qmoldheadr", 1, 2),
        Entry(Kind::kRename, "Shape.cpp", ".qmnewimplm", ".qmoldimplm", 3, 4)};
    // In the second case the header was already replaced, yet it is undone too, because the
    // implementation never reached its name. A new file still under its temporary name stays
    // there, so it appears in the expected result.
    const struct {
        const char* pszWhat;
        Names before;
        std::vector<IntentEntry> entries;
        Names after;
    } kCases[] = {
        {"the header cut",
         {{".qmoldheadr", {1, "old h"}},
          {".qmnewheadr", {2, "new h"}},
          {"Shape.cpp", {3, "old cpp"}},
          {".qmnewimplm", {4, "new cpp"}}},
         pair,
         {{"Shape.h", {1, "old h"}},
          {".qmnewheadr", {2, "new h"}},
          {"Shape.cpp", {3, "old cpp"}},
          {".qmnewimplm", {4, "new cpp"}}}},
        {"the implementation cut after the header",
         {{"Shape.h", {2, "new h"}},
          {".qmoldheadr", {1, "old h"}},
          {".qmoldimplm", {3, "old cpp"}},
          {".qmnewimplm", {4, "new cpp"}}},
         pair,
         {{"Shape.h", {1, "old h"}},
          {"Shape.cpp", {3, "old cpp"}},
          {".qmnewimplm", {4, "new cpp"}}}},
        {"one file cut",
         {{".qmoldheadr", {1, "old h"}}, {".qmnewheadr", {2, "new h"}}},
         {pair[0]},
         {{"Shape.h", {1, "old h"}}, {".qmnewheadr", {2, "new h"}}}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszWhat);
        MemoryFolder folder;
        folder.names = c.before;
        CompleteIntent(folder, c.entries);
        // Compares the whole folder, so a file lost or left over at any name fails the case.
        EXPECT_EQ(folder.names, c.after);
    }
}

// What is at a name that the commit did not put there (the user saved another file meanwhile)
// stays, even when the rest is undone.
TEST(IntentRecordTest, FilesTheCommitDidNotPutStay) {
    MemoryFolder folder;
    folder.names = {
        {"Shape.h", {2, "new h"}}, {".qmtempname", {1, "old h"}}, {"Shape.cpp", {9, "the user's"}}};
    // Shape.cpp has id 9 where the record expects 4, so the pair counts as incomplete, but the
    // file there is not the commit's to remove. Nothing is at other.cpp, nor at its kept name, and
    // undoing that entry must cope with this.
    CompleteIntent(folder, {Entry(Kind::kRename, "Shape.h", ".qmtempname", ".qmsecondnm", 1, 2),
                            Entry(Kind::kNew, "Shape.cpp", "", "", 0, 4),
                            Rewrite("other.cpp", ".qmkeptcopy", 3, "x")});
    EXPECT_EQ(folder.names.at("Shape.h"), (MemoryFolder::File{1, "old h"}));
    EXPECT_EQ(folder.names.at("Shape.cpp"), (MemoryFolder::File{9, "the user's"}));
}

// The files the next run removes: the program's own names only.
TEST(IntentRecordTest, TemporaryNamesAreTheProgramsOwn) {
    // The pattern is ".qm" and then exactly eight lowercase letters or digits. The refused names
    // miss it by a capital, by one character too few or too many, by the leading dot or by a
    // hyphen. The lock and the record itself must not match either.
    EXPECT_TRUE(IsTemporaryName(".qmabcdefgh"));
    EXPECT_TRUE(IsTemporaryName(".qm0123z789"));
    for (const char* pszName : {".qm.lock", ".qm.intent", ".qmABCDEFGH", ".qmabcdefg",
                                ".qmabcdefghi", "qmabcdefghi", ".qmabcd-fgh", "Shape.h"}) {
        EXPECT_FALSE(IsTemporaryName(pszName)) << pszName;
    }
}

TEST(IntentRecordTest, ARecordIsMadeWhereAKillCouldSplitOrCut) {
    const IntentEntry newFile = Entry(Kind::kNew, "a", "", "", 0, 1);
    const IntentEntry renamed = Entry(Kind::kRename, "b", ".qmtempname", "", 2, 3);
    const IntentEntry rewritten = Rewrite("c", ".qmkeptcopy", 4, "x");
    // A single new file appears in one step, so it needs no record. A single rename needs one only
    // where it takes two steps, since a kill between them leaves the name empty. A rewrite can
    // stop halfway through its bytes, and two files can be split between one and the other, so
    // both need a record however renames work.
    const struct {
        const char* pszWhat;
        std::vector<IntentEntry> entries;
        bool bInOneStep;
        bool bInTwoSteps;
    } kCases[] = {
        {"nothing", {}, false, false},
        {"a new file", {newFile}, false, false},
        {"a file renamed into place", {renamed}, false, true},  // the name empty between two
        {"a file rewritten in place", {rewritten}, true, true},
        {"two files", {newFile, renamed}, true, true},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszWhat);
        EXPECT_EQ(NeedsRecord(c.entries, RenameSteps::kOne), c.bInOneStep);
        EXPECT_EQ(NeedsRecord(c.entries, RenameSteps::kTwo), c.bInTwoSteps);
    }
}
