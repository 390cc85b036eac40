// The generation run over the kinds of target pair a user's folder can hold, as root and as an
// ordinary user: after a success both targets hold the new texts and are otherwise what they
// were (mode, owner, group, links); after a failure nothing in the folder has changed, and
// when a file cannot be put back the message names it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "Faults.h"
#include "GenerationTestSupport.h"
#include "framework/core/FolderLock.h"
#include "generation/CGenFile.h"
#include "generation/Generate.h"
#include "generation/GenerationSteps.h"
#include "model/ClassDescription.h"
#include "support/FolderLockChild.h"
#include "support/FolderSnapshot.h"
#include "support/ReproducibleClock.h"
#include "support/RunAsNobody.h"
#include "support/ScriptedMessageBoxService.h"
#include "support/TargetFolder.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kOld = "old text\n";
const std::string kLongOld(4096, 'o');  // longer than any text the run writes
constexpr const char* kIoError = "I/O Error";
constexpr const char* kNotPutBack = ": replaced by the new text; the old could not be put back.";
constexpr rlim_t kNoLimit = RLIM_INFINITY;

// The pair as a row prepares it.
struct Pair {
    std::string strBase = "Shape";         // the file name without extension
    std::string strHReplaced = "Shape.h";  // the entry that gets the header; none for a device
    std::string strCppReplaced = "Shape.cpp";
    int nReader = -1;                 // a FIFO's read end, held by the test
    std::function<void()> undo = {};  // what TempDir cannot remove by itself
};

enum class Outcome { kWritten, kIoError, kHeaderNotPutBack };

struct Row {
    const char* pszName;
    std::function<Pair(const TargetFolder&)> prepare;
    Outcome forRoot;
    Outcome forUser;
    bool bNeedsRoot;    // the preparation takes the superuser
    int nQuestions;     // 2: both files exist, 1: the header only, 0: neither
    rlim_t nSizeLimit;  // the run's file size limit; the header fits, the implementation not
};

Pair Existing(const TargetFolder& folder, mode_t mode = 0644) {
    folder.File("Shape.h", kOld, mode);
    folder.File("Shape.cpp", kOld, mode);
    return {};
}

const Row kRows[] = {
    {"new pair", [](const TargetFolder&) { return Pair{}; }, Outcome::kWritten, Outcome::kWritten,
     false, 0, kNoLimit},
    {"existing pair of mode 0640", [](const TargetFolder& f) { return Existing(f, 0640); },
     Outcome::kWritten, Outcome::kWritten, false, 2, kNoLimit},
    {"header a link to a file",
     [](const TargetFolder& f) {
         Existing(f);
         fs::rename(f.Path("Shape.h"), f.Path("real.h"));
         f.Link("Shape.h", "real.h");
         return Pair{.strHReplaced = "real.h"};
     },
     Outcome::kWritten, Outcome::kWritten, false, 2, kNoLimit},
    {"header a dangling link",
     [](const TargetFolder& f) {
         f.Link("Shape.h", "real.h");
         return Pair{.strHReplaced = "real.h"};
     },
     Outcome::kWritten, Outcome::kWritten, false, 1, kNoLimit},
    {"header with a second hard link",
     [](const TargetFolder& f) {
         Existing(f);
         fs::create_hard_link(f.Path("Shape.h"), f.Path("other.h"));
         return Pair{};
     },
     Outcome::kWritten, Outcome::kWritten, false, 2, kNoLimit},
    {"another user's pair the user may write",
     [](const TargetFolder& f) {
         f.File("Shape.h", kOld, 0666, static_cast<int>(f.OtherUser()));
         f.File("Shape.cpp", kOld, 0666, static_cast<int>(f.OtherUser()));
         return Pair{};
     },
     Outcome::kWritten, Outcome::kWritten, true, 2, kNoLimit},
    {"writable pair in a folder the user cannot write",
     [](const TargetFolder& f) {
         Existing(f);
         f.FolderMode(0555);
         return Pair{};
     },
     Outcome::kWritten, Outcome::kWritten, false, 2, kNoLimit},
    {"names of 251 bytes",
     [](const TargetFolder& f) {
         const std::string base(247, 's');
         f.File(base + ".h", kOld, 0644);
         f.File(base + ".cpp", kOld, 0644);
         return Pair{base, base + ".h", base + ".cpp"};
     },
     Outcome::kWritten, Outcome::kWritten, false, 2, kNoLimit},
    {"header a link to a character device",
     [](const TargetFolder& f) {
         Existing(f);
         fs::remove(f.Path("Shape.h"));
         f.Link("Shape.h", "/dev/null");
         return Pair{.strHReplaced = ""};
     },
     Outcome::kWritten, Outcome::kWritten, false, 2, kNoLimit},
    {"header a FIFO with a reader",
     [](const TargetFolder& f) {
         f.File("Shape.cpp", kOld, 0644);
         f.Fifo("Shape.h");
         return Pair{.strHReplaced = "",
                     .nReader = open(f.Path("Shape.h").c_str(), O_RDONLY | O_NONBLOCK)};
     },
     Outcome::kWritten, Outcome::kWritten, false, 2, kNoLimit},
    {"write-protected implementation",
     [](const TargetFolder& f) {
         Existing(f);
         chmod(f.Path("Shape.cpp").c_str(), 0444);
         return Pair{};
     },
     Outcome::kIoError, Outcome::kIoError, false, 2, kNoLimit},
    {"append-only implementation",
     [](const TargetFolder& f) {
         Existing(f);
         const std::string path = f.Path("Shape.cpp");
         if (!SetAppendOnly(path, true)) ADD_FAILURE() << "cannot make a file append-only";
         return Pair{.undo = [path] { SetAppendOnly(path, false); }};
     },
     Outcome::kIoError, Outcome::kIoError, true, 2, kNoLimit},
    {"another user's implementation in a sticky folder",
     [](const TargetFolder& f) {
         f.File("Shape.h", kOld, 0644);
         f.File("Shape.cpp", kOld, 0644, static_cast<int>(f.OtherUser()));
         f.FolderMode(01777);
         return Pair{};
     },
     Outcome::kWritten, Outcome::kIoError, true, 2, kNoLimit},
    {"implementation a folder",
     [](const TargetFolder& f) {
         f.File("Shape.h", kOld, 0644);
         fs::create_directory(f.Path("Shape.cpp"));
         return Pair{};
     },
     Outcome::kIoError, Outcome::kIoError, false, 2, kNoLimit},
    {"header a symbolic-link loop",
     [](const TargetFolder& f) {
         f.File("Shape.cpp", kOld, 0644);
         f.Link("Shape.h", "loop.h");
         f.Link("loop.h", "Shape.h");
         return Pair{};
     },
     Outcome::kIoError, Outcome::kIoError, false, 2, kNoLimit},
    {"implementation a FIFO without a reader",
     [](const TargetFolder& f) {
         f.File("Shape.h", kOld, 0644);
         f.Fifo("Shape.cpp");
         return Pair{};
     },
     Outcome::kIoError, Outcome::kIoError, false, 2, kNoLimit},
    {"implementation beyond the file size limit", [](const TargetFolder& f) { return Existing(f); },
     Outcome::kIoError, Outcome::kIoError, false, 2, 0},
    // The implementation fails at its commit, after the header's: the header is put back.
    {"implementation rewritten in place beyond the file size limit",
     [](const TargetFolder& f) {
         Existing(f);
         fs::create_hard_link(f.Path("Shape.cpp"), f.Path("other.cpp"));
         return Pair{};
     },
     Outcome::kIoError, Outcome::kIoError, false, 2, 0},
    {"both rewritten in place, the implementation beyond the file size limit",
     [](const TargetFolder& f) {
         Existing(f);
         fs::create_hard_link(f.Path("Shape.h"), f.Path("other.h"));
         fs::create_hard_link(f.Path("Shape.cpp"), f.Path("other.cpp"));
         return Pair{};
     },
     Outcome::kIoError, Outcome::kIoError, false, 2, 0},
    {"header a FIFO with a reader, implementation beyond the file size limit",
     [](const TargetFolder& f) {
         f.File("Shape.cpp", kOld, 0644);
         f.Fifo("Shape.h");
         return Pair{.strHReplaced = "",
                     .nReader = open(f.Path("Shape.h").c_str(), O_RDONLY | O_NONBLOCK)};
     },
     Outcome::kIoError, Outcome::kIoError, false, 2, 0},
    // The same after the FIFO's reader has had the header, which cannot be taken back.
    {"header a FIFO with a reader, implementation rewritten in place beyond the limit",
     [](const TargetFolder& f) {
         f.File("Shape.cpp", kOld, 0644);
         fs::create_hard_link(f.Path("Shape.cpp"), f.Path("other.cpp"));
         f.Fifo("Shape.h");
         return Pair{.strHReplaced = "",
                     .nReader = open(f.Path("Shape.h").c_str(), O_RDONLY | O_NONBLOCK)};
     },
     Outcome::kHeaderNotPutBack, Outcome::kHeaderNotPutBack, false, 2, 0},
    // The implementation fails at its commit, its old text beyond the limit too: what the
    // failed write changed is within the limit, and goes back. The header is put back too.
    {"implementation rewritten in place beyond the file size limit, its old text too",
     [](const TargetFolder& f) {
         f.File("Shape.h", kOld, 0644);
         f.File("Shape.cpp", kLongOld, 0644);
         fs::create_hard_link(f.Path("Shape.cpp"), f.Path("other.cpp"));
         return Pair{};
     },
     Outcome::kIoError, Outcome::kIoError, false, 2, 0},
    // A full device takes nothing: it is as it was, and the header is put back.
    {"implementation a link to a full device",
     [](const TargetFolder& f) {
         f.File("Shape.h", kOld, 0644);
         f.Link("Shape.cpp", "/dev/full");
         return Pair{.strCppReplaced = ""};
     },
     Outcome::kIoError, Outcome::kIoError, false, 2, kNoLimit},
};

// The two texts the run writes for the worked example into folder/strBase.
struct Texts {
    std::string strH;
    std::string strCpp;
};

ClassDescription ExampleInto(const std::string& strBase) {
    ClassDescription desc = WorkedExample();
    desc.m_spec.m_strFileName = CString(strBase);
    return desc;
}

Texts ExpectedTexts(const std::string& strBase) {
    ClassDescription desc = ExampleInto(strBase);
    PrepareRun(desc);
    CGenFile hText;
    CGenFile cppText;
    const CQuillmarkFileInfo templates = DefaultFileInfo();
    ComposeTexts(desc, templates.m_strHFileHeader, templates.m_strCppFileHeader, hText, cppText);
    return {hText.m_strText.str(), cppText.m_strText.str()};
}

// Runs the generation, answering Yes; the texts of its message boxes, one per line.
std::string RunGeneration(const std::string& strBase, rlim_t nSizeLimit) {
    ScriptedMessageBoxService boxes;
    boxes.SetAnswerer([](const ScriptedMessageBoxService::Shown& shown) {
        return shown.nType == MB_YESNO ? IDYES : IDOK;
    });
    ClassDescription desc = ExampleInto(strBase);
    const CQuillmarkFileInfo templates = DefaultFileInfo();
    {
        std::optional<FileSizeLimit> limit;
        if (nSizeLimit != kNoLimit) limit.emplace(nSizeLimit);
        Generate(desc, templates.m_strHFileHeader, templates.m_strCppFileHeader);
    }
    std::string text;
    for (const CString& shown : boxes.Texts()) text += shown.str() + "\n";
    return text;
}

std::string ExpectedMessages(const Row& row, Outcome outcome, const std::string& strBase) {
    const std::string strQuestion = "\nThis file exist.\nReplace it?\n";
    std::string text;
    if (row.nQuestions >= 1) text += strBase + ".h" + strQuestion;
    if (row.nQuestions == 2) text += strBase + ".cpp" + strQuestion;
    switch (outcome) {
        case Outcome::kWritten:
            return text;
        case Outcome::kIoError:
            return text + kIoError + "\n";
        case Outcome::kHeaderNotPutBack:
            return text + kIoError + "\n" + strBase + ".h" + kNotPutBack + "\n";
    }
    return text;
}

void RunRow(const Row& row, const Actor& actor) {
    ReproducibleClock clock;
    TempDir dir;
    const fs::path folder = dir.path() / "work";
    fs::create_directory(folder);
    chmod(dir.path().c_str(), 0755);
    const TargetFolder targets(folder, actor);
    targets.Own(folder.string(), actor.uid);
    const Pair pair = row.prepare(targets);
    const std::string strBase = targets.Path(pair.strBase);
    const Texts texts = ExpectedTexts(strBase);
    // The limit lets the header through and stops the implementation.
    const rlim_t nSizeLimit = row.nSizeLimit == kNoLimit ? kNoLimit : texts.strH.size();
    const FolderSnapshot before = TakeSnapshot(folder);

    const auto act = [&] { return RunGeneration(strBase, nSizeLimit); };
    const std::optional<std::string> messages =
        actor.uid == geteuid() ? act() : ResultAsNobody(act);
    ASSERT_TRUE(messages) << "the run as " << actor.pszName << " did not finish";
    const Outcome outcome = actor.uid == 0 ? row.forRoot : row.forUser;
    EXPECT_EQ(*messages, ExpectedMessages(row, outcome, strBase));

    FolderSnapshot expected = before;
    if (outcome == Outcome::kWritten) {
        expected = AfterReplacement(expected, pair.strHReplaced, texts.strH, actor.uid, actor.gid);
        expected =
            AfterReplacement(expected, pair.strCppReplaced, texts.strCpp, actor.uid, actor.gid);
    }
    const FolderSnapshot after = TakeSnapshot(folder);
    EXPECT_EQ(after, expected) << "now:\n"
                               << Describe(after) << "expected:\n"
                               << Describe(expected);
    if (pair.nReader >= 0) {
        std::string got(texts.strH.size() + 1, '\0');
        got.resize(
            static_cast<size_t>(std::max<ssize_t>(0, read(pair.nReader, got.data(), got.size()))));
        EXPECT_EQ(got, outcome == Outcome::kIoError ? "" : texts.strH) << "what the reader got";
        close(pair.nReader);
    }
    if (pair.undo) pair.undo();
    chmod(folder.c_str(), 0755);
}

}  // namespace

TEST(GenerateTargetsTest, EveryKindOfTargetPairAsRootAndAsAnOrdinaryUser) {
    for (const Actor& actor : Actors()) {
        for (const Row& row : kRows) {
            if (row.bNeedsRoot && geteuid() != 0) continue;
            SCOPED_TRACE(std::string(row.pszName) + ", as " + actor.pszName);
            RunRow(row, actor);
        }
    }
}

// A reader of the folder holds no run up: neither by locking the folder itself, as flock(1)
// would, nor by trying for the run's lock, which only writers of the folder can take.
TEST(GenerateTargetsTest, ReadersOfTheFolderHoldNoRunUp) {
    if (geteuid() != 0) GTEST_SKIP() << "a reader who is another user takes the superuser";
    ReproducibleClock clock;
    TempDir dir;
    chmod(dir.path().c_str(), 0755);
    const std::string strBase = dir.File("Shape");
    const FolderLockHolder reader(strBase + ".h", true);
    ASSERT_TRUE(reader.IsHolding());
    const auto messages = ResultWithin(5000, [&] { return RunGeneration(strBase, kNoLimit); });
    ASSERT_TRUE(messages) << "the run waited for a reader of the folder";
    EXPECT_EQ(*messages, "");
    EXPECT_EQ(ReadFileBytes(strBase + ".h"), ExpectedTexts(strBase).strH);
}

// A run that another program holds the folder from tells so, and gives up after the limit
// with nothing changed.
TEST(GenerateTargetsTest, RunWaitingForAnotherGivesUpWithNothingChanged) {
    ReproducibleClock clock;
    TempDir dir;
    const std::string strBase = dir.File("Shape");
    const FolderSnapshot before = TakeSnapshot(dir.path());
    {
        const FolderLockHolder other(strBase + ".h");
        ASSERT_TRUE(other.IsHolding());
        const auto messages = ResultWithin(5000, [&] {
            FolderLock::SetWaitTimes(std::chrono::milliseconds(0), std::chrono::milliseconds(200));
            return RunGeneration(strBase, kNoLimit);
        });
        ASSERT_TRUE(messages) << "the run waited beyond its limit";
        EXPECT_EQ(*messages, "Another run holds the folder \"" + dir.path().string() +
                                 "\". Waiting for it...\n" + kIoError + "\n");
    }
    EXPECT_EQ(TakeSnapshot(dir.path()), before);
}

// A run that holds the folder's lock (as one paused between its two commits would) keeps a
// second run on the same pair from changing either file until it is done.
TEST(GenerateTargetsTest, RunsOnTheSamePairTakeTurns) {
    ReproducibleClock clock;
    TempDir dir;
    const std::string strBase = dir.File("Shape");
    WriteFileBytes(strBase + ".h", kOld);
    WriteFileBytes(strBase + ".cpp", kOld);
    const Texts texts = ExpectedTexts(strBase);
    const bool bWaited = ChildWaitsForFolderLock(
        strBase + ".h", [&] { RunGeneration(strBase, kNoLimit); },
        [&] {
            EXPECT_EQ(ReadFileBytes(strBase + ".h"), kOld);
            EXPECT_EQ(ReadFileBytes(strBase + ".cpp"), kOld);
        });
    EXPECT_TRUE(bWaited) << "the second run did not wait for the first";
    EXPECT_EQ(ReadFileBytes(strBase + ".h"), texts.strH);
    EXPECT_EQ(ReadFileBytes(strBase + ".cpp"), texts.strCpp);
}
