// The replacement routine over the kinds of target a user's folder can hold, as root and as
// an ordinary user: after a success the file holds the new bytes and is otherwise what it was
// (mode, owner, group, links); after a failure nothing in the folder has changed.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/AtomicFileWriter.h"
#include "framework/core/CFileException.h"
#include "framework/core/FolderLock.h"
#include "framework/core/ReplacementFile.h"
#include "support/FileSizeLimit.h"
#include "support/FolderSnapshot.h"
#include "support/RunAsNobody.h"
#include "support/SystemCallStop.h"
#include "support/TargetFolder.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// A test binary started as a background job or under nohup has ending signals ignored, and the
// program rightly keeps such a signal ignored, deciding once for the whole process: the binary
// starts from their default actions, so that the signal tests see the handlers a terminal's
// program gets, however the binary was started.
[[maybe_unused]] const bool s_bEndingSignalsDefault = [] {
    for (const int nSignal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) StopIgnoring(nSignal);
    return true;
}();

constexpr const char* kOld = "old bytes\n";
const std::string kNew(4096, 'n');

constexpr const char* kDomainName = "/proc/sys/kernel/domainname";  // keeps 64 bytes

// A target as a row prepares it.
struct Target {
    Target(std::string path, std::string replaced, int reader = -1,
           std::function<void()> undoIt = {}, std::string outside = {})
        : strPath(std::move(path)),
          strReplacedName(std::move(replaced)),
          nReader(reader),
          undo(std::move(undoIt)),
          strOutside(std::move(outside)) {}

    std::string strPath;          // what is given to the writer
    std::string strReplacedName;  // the folder entry that gets the new bytes; none for devices
    int nReader;                  // a FIFO's read end, held by the test
    std::function<void()> undo;   // what TempDir cannot remove by itself
    std::string strOutside;       // a file outside the folder the target leads to, which a
                                  // failure must leave as it was
};

// The kinds of target, each holding kOld.
class Setup : public TargetFolder {
public:
    using TargetFolder::TargetFolder;
    std::string File(const std::string& name, mode_t mode, int uid = -1) const {
        return TargetFolder::File(name, kOld, mode, uid);
    }
};

int MakeSocket(const std::string& path) {
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) ADD_FAILURE();
    return fd;
}

struct Row {
    const char* pszName;
    std::function<Target(const Setup&)> prepare;
    const char* pszRootReason;  // "" for a success
    const char* pszUserReason;
    bool bNeedsRoot;  // the preparation takes the superuser
    rlim_t nFileSizeLimit;
};

const Row kRows[] = {
    {"new file",
     [](const Setup& s) {
         return Target{s.Path("Shape.h"), "Shape.h"};
     },
     "", "", false, RLIM_INFINITY},
    {"file of mode 0640",
     [](const Setup& s) {
         return Target{s.File("Shape.h", 0640), "Shape.h"};
     },
     "", "", false, RLIM_INFINITY},
    {"symbolic link to a file",
     [](const Setup& s) {
         s.File("real.h", 0644);
         return Target{s.Link("Shape.h", "real.h"), "real.h"};
     },
     "", "", false, RLIM_INFINITY},
    {"dangling symbolic link",
     [](const Setup& s) {
         return Target{s.Link("Shape.h", "real.h"), "real.h"};
     },
     "", "", false, RLIM_INFINITY},
    {"second hard link",
     [](const Setup& s) {
         fs::create_hard_link(s.File("Shape.h", 0644), s.Path("other.h"));
         return Target{s.Path("Shape.h"), "Shape.h"};
     },
     "", "", false, RLIM_INFINITY},
    {"another user's file the user may write",
     [](const Setup& s) {
         return Target{s.File("Shape.h", 0666, static_cast<int>(s.OtherUser())), "Shape.h"};
     },
     "", "", true, RLIM_INFINITY},
    {"writable file in a folder the user cannot write",
     [](const Setup& s) {
         const std::string path = s.File("Shape.h", 0644);
         s.FolderMode(0555);
         return Target{path, "Shape.h"};
     },
     "", "", false, RLIM_INFINITY},
    {"name of 251 bytes",
     [](const Setup& s) {
         const std::string name = std::string(249, 'n') + ".h";
         return Target{s.File(name, 0644), name};
     },
     "", "", false, RLIM_INFINITY},
    {"link to a character device",
     [](const Setup& s) {
         return Target{s.Link("Shape.h", "/dev/null"), ""};
     },
     "", "", false, RLIM_INFINITY},
    {"FIFO with a reader",
     [](const Setup& s) {
         s.Fifo("Shape.h");
         return Target{s.Path("Shape.h"), "",
                       open(s.Path("Shape.h").c_str(), O_RDONLY | O_NONBLOCK)};
     },
     "", "", false, RLIM_INFINITY},
    {"write-protected file",
     [](const Setup& s) {
         return Target{s.File("Shape.h", 0444), "Shape.h"};
     },
     "Permission denied", "Permission denied", false, RLIM_INFINITY},
    {"append-only file",
     [](const Setup& s) {
         const std::string path = s.File("Shape.h", 0644);
         if (!SetAppendOnly(path, true)) ADD_FAILURE() << "cannot make a file append-only";
         return Target{path, "Shape.h", -1, [path] { SetAppendOnly(path, false); }};
     },
     "Operation not permitted", "Operation not permitted", true, RLIM_INFINITY},
    {"another user's file in a sticky folder",
     [](const Setup& s) {
         const std::string path = s.File("Shape.h", 0644, static_cast<int>(s.OtherUser()));
         s.FolderMode(01777);
         return Target{path, "Shape.h"};
     },
     "", "Permission denied", true, RLIM_INFINITY},
    {"folder",
     [](const Setup& s) {
         fs::create_directory(s.Path("Shape.h"));
         return Target{s.Path("Shape.h"), ""};
     },
     "Is a directory", "Is a directory", false, RLIM_INFINITY},
    {"symbolic-link loop",
     [](const Setup& s) {
         s.Link("a.h", "Shape.h");
         return Target{s.Link("Shape.h", "a.h"), ""};
     },
     "Too many levels of symbolic links", "Too many levels of symbolic links", false,
     RLIM_INFINITY},
    {"FIFO without a reader",
     [](const Setup& s) {
         s.Fifo("Shape.h");
         return Target{s.Path("Shape.h"), ""};
     },
     "a FIFO that no program reads", "a FIFO that no program reads", false, RLIM_INFINITY},
    {"socket",
     [](const Setup& s) {
         const int fd = MakeSocket(s.Path("Shape.h"));
         return Target{s.Path("Shape.h"), "", -1, [fd] { close(fd); }};
     },
     "not a regular file", "not a regular file", false, RLIM_INFINITY},
    {"missing folder",
     [](const Setup& s) {
         return Target{s.Path("missing/Shape.h"), ""};
     },
     "No such file or directory", "No such file or directory", false, RLIM_INFINITY},
    {"new file in a folder the user cannot write",
     [](const Setup& s) {
         s.FolderMode(0555);
         return Target{s.Path("Shape.h"), "Shape.h"};
     },
     "", "Permission denied", false, RLIM_INFINITY},
    {"write-protected file with a second hard link",
     [](const Setup& s) {
         fs::create_hard_link(s.File("Shape.h", 0444), s.Path("other.h"));
         return Target{s.Path("Shape.h"), "Shape.h"};
     },
     "Permission denied", "Permission denied", false, RLIM_INFINITY},
    {"file with an ACL and a user attribute",
     [](const Setup& s) {
         const std::string path = s.File("Shape.h", 0640);
         s.GrantAccess(path, s.OtherUser());
         s.UserAttribute(path, "origin", "kept");
         return Target{path, "Shape.h"};
     },
     "", "", false, RLIM_INFINITY},
    {"file without an ACL in a folder with a default ACL",
     [](const Setup& s) {
         const std::string path = s.File("Shape.h", 0644);
         s.GrantDefaultAccess(s.OtherUser());
         return Target{path, "Shape.h"};
     },
     "", "", false, RLIM_INFINITY},
    {"link to a device that takes nothing",
     [](const Setup& s) {
         return Target{s.Link("Shape.h", "/dev/full"), ""};
     },
     "No space left on device", "No space left on device", false, RLIM_INFINITY},
    // Only root may write it; the test's own namespace keeps the machine's name out of reach.
    {"link to a file that keeps only part of what is written",
     [](const Setup& s) {
         if (unshare(CLONE_NEWUTS) != 0) ADD_FAILURE() << "no namespace of the test's own";
         return Target{s.Link("Shape.h", kDomainName), "", -1, {}, kDomainName};
     },
     "the file kept only part of what was written", "Permission denied", true, RLIM_INFINITY},
    {"write beyond the file size limit",
     [](const Setup& s) {
         return Target{s.File("Shape.h", 0644), "Shape.h"};
     },
     "File too large", "File too large", false, 1000},
    {"rewrite in place beyond the file size limit",
     [](const Setup& s) {
         fs::create_hard_link(s.File("Shape.h", 0644), s.Path("other.h"));
         return Target{s.Path("Shape.h"), "Shape.h"};
     },
     "File too large", "File too large", false, 1000},
};

// Replaces the file; the reason of the failure, or "" for a success.
std::string Replace(const std::string& path, rlim_t nFileSizeLimit) {
    const FileSizeLimit limit(nFileSizeLimit);
    try {
        AtomicFileWriter writer{CString(path)};
        writer.Write(kNew);
        writer.Commit();
    } catch (const CFileException& e) {
        return e.GetReason().str();
    }
    return "";
}

void RunRow(const Row& row, const Actor& actor) {
    TempDir dir;
    const fs::path folder = dir.path() / "work";
    fs::create_directory(folder);
    chmod(dir.path().c_str(), 0755);
    Setup setup(folder, actor);
    setup.Own(folder.string(), actor.uid);
    const Target target = row.prepare(setup);
    const FolderSnapshot before = TakeSnapshot(folder);
    const std::string outside = target.strOutside.empty() ? "" : ReadFileBytes(target.strOutside);

    const bool bAsSelf = actor.uid == geteuid();
    const auto act = [&] { return Replace(target.strPath, row.nFileSizeLimit); };
    const std::optional<std::string> reason = bAsSelf ? act() : ResultAsNobody(act);
    ASSERT_TRUE(reason) << "the run as " << actor.pszName << " did not finish";
    const char* pszExpected = actor.uid == 0 ? row.pszRootReason : row.pszUserReason;
    EXPECT_EQ(*reason, pszExpected);

    const FolderSnapshot expected =
        reason->empty()
            ? AfterReplacement(before, target.strReplacedName, kNew, actor.uid, actor.gid)
            : before;
    const FolderSnapshot after = TakeSnapshot(folder);
    EXPECT_EQ(after, expected) << "now:\n"
                               << Describe(after) << "expected:\n"
                               << Describe(expected);
    if (target.nReader >= 0) {
        std::string got(kNew.size() + 1, '\0');
        got.resize(static_cast<size_t>(
            std::max<ssize_t>(0, read(target.nReader, got.data(), got.size()))));
        EXPECT_EQ(got, reason->empty() ? kNew : "");
        close(target.nReader);
    }
    if (!target.strOutside.empty() && !reason->empty()) {
        EXPECT_EQ(ReadFileBytes(target.strOutside), outside) << target.strOutside;
    }
    if (target.undo) target.undo();
    chmod(folder.c_str(), 0755);
}

// What the file system offers; with less, the routine takes other roads to the same result.
struct FileSystem {
    const char* pszName;
    bool bUnnamedTemporaries;
    bool bNameExchange;
};

const FileSystem kFileSystems[] = {
    {"unnamed temporaries, name exchange", true, true},
    {"named temporaries, name exchange", false, true},
    {"named temporaries, no name exchange", false, false},
};

void Use(const FileSystem& fileSystem) {
    ReplacementFile::AllowUnnamedTemporaries(fileSystem.bUnnamedTemporaries);
    ReplacementFile::AllowNameExchange(fileSystem.bNameExchange);
}

class AtomicFileWriterTableTest : public ::testing::TestWithParam<FileSystem> {
protected:
    void SetUp() override { Use(GetParam()); }
    void TearDown() override { Use(kFileSystems[0]); }
};

}  // namespace

TEST_P(AtomicFileWriterTableTest, EveryKindOfTargetAsRootAndAsAnOrdinaryUser) {
    for (const Actor& actor : Actors()) {
        for (const Row& row : kRows) {
            if (row.bNeedsRoot && geteuid() != 0) continue;
            SCOPED_TRACE(std::string(row.pszName) + ", as " + actor.pszName);
            RunRow(row, actor);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(FileSystems, AtomicFileWriterTableTest, ::testing::ValuesIn(kFileSystems));

TEST(AtomicFileWriterTest, NothingReachesTheTargetBeforeCommit) {
    TempDir dir;
    const std::string target = dir.File("Shape.h");
    WriteFileBytes(target, kOld);
    {
        AtomicFileWriter writer{CString(target)};
        writer.Write("half");
        writer.Finish();
        const FolderSnapshot during = TakeSnapshot(dir.path());
        EXPECT_EQ(during.size(), 3u) << "the folder, the target and the folder's lock only";
        EXPECT_EQ(during.count(".qm.lock"), 1u);
    }
    EXPECT_EQ(ReadFileBytes(target), kOld);
    EXPECT_EQ(TakeSnapshot(dir.path()).size(), 2u);
}

size_t OpenDescriptors() {
    const std::filesystem::directory_iterator entries("/proc/self/fd");
    return static_cast<size_t>(std::distance(begin(entries), end(entries)));
}

// Files waiting in one folder hold its lock's three descriptors and one each for their new
// content, not one more each for the folder: a batch's budget of open files counts on it.
TEST(AtomicFileWriterTest, FilesWaitingInOneFolderShareItsDescriptor) {
    TempDir dir;
    constexpr size_t kFiles = 100;
    WriteFileBytes(dir.File("File0.h"), kOld);  // the rename of an existing file among them
    const size_t nBefore = OpenDescriptors();
    std::vector<std::unique_ptr<AtomicFileWriter>> writers;
    for (size_t i = 0; i < kFiles; ++i) {
        const std::string target = dir.File("File" + std::to_string(i) + ".h");
        writers.push_back(std::make_unique<AtomicFileWriter>(CString(target)));
        writers.back()->Write("new");
    }
    EXPECT_EQ(OpenDescriptors() - nBefore, kFiles + 3);
    writers.clear();
    EXPECT_EQ(OpenDescriptors(), nBefore);
}

TEST(AtomicFileWriterTest, NewFilesGetTheirModeFromTheUmask) {
    for (const mode_t mask : {mode_t{022}, mode_t{077}}) {
        for (const bool bUnnamed : {true, false}) {
            SCOPED_TRACE("umask " + std::to_string(mask) + (bUnnamed ? ", unnamed" : ", named"));
            ReplacementFile::AllowUnnamedTemporaries(bUnnamed);
            const mode_t previous = umask(mask);
            TempDir dir;
            EXPECT_EQ(Replace(dir.File("Shape.h"), RLIM_INFINITY), "");
            umask(previous);
            struct stat st {};
            ASSERT_EQ(stat(dir.File("Shape.h").c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 07777, 0666 & ~mask);
        }
    }
    ReplacementFile::AllowUnnamedTemporaries(true);
}

// A named temporary file, and the folder's lock file, are removed when a signal ends the
// program in the middle of writing.
TEST(AtomicFileWriterTest, EndingSignalsLeaveNoTemporaryFile) {
    for (const int nSignal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
        SCOPED_TRACE(nSignal);
        TempDir dir;
        const std::string target = dir.File("Shape.h");
        WriteFileBytes(target, kOld);
        const pid_t pid = fork();
        if (pid == 0) {
            const rlimit noCore{0, 0};
            setrlimit(RLIMIT_CORE, &noCore);  // SIGQUIT's default action dumps one
            StopIgnoring(nSignal);
            ReplacementFile::AllowUnnamedTemporaries(false);
            AtomicFileWriter writer{CString(target)};
            writer.Write(kNew);
            const bool bNamed = TakeSnapshot(dir.path()).size() == 4;  // the lock file too
            if (bNamed) raise(nSignal);
            _exit(bNamed ? 0 : 1);
        }
        int nStatus = 0;
        ASSERT_EQ(waitpid(pid, &nStatus, 0), pid);
        EXPECT_TRUE(WIFSIGNALED(nStatus) && WTERMSIG(nStatus) == nSignal)
            << "the child saw no temporary file or outlived the signal";
        EXPECT_EQ(ReadFileBytes(target), kOld);
        EXPECT_EQ(TakeSnapshot(dir.path()).size(), 2u);
    }
}

TEST(AtomicFileWriterTest, CommitTogetherPutsTheFirstBackWhenTheSecondFails) {
    TempDir dir;
    const std::string first = dir.File("Shape.h");
    const std::string second = dir.File("Shape.cpp");
    WriteFileBytes(first, kOld);
    WriteFileBytes(second, kOld);
    fs::create_hard_link(second, dir.File("other.cpp"));  // rewritten in place, at commit
    const FolderSnapshot before = TakeSnapshot(dir.path());
    for (const FileSystem& fileSystem : kFileSystems) {
        SCOPED_TRACE(fileSystem.pszName);
        Use(fileSystem);
        AtomicFileWriter h{CString(first)};
        AtomicFileWriter cpp{CString(second)};
        h.Write("new header");
        cpp.Write(kNew);
        {
            const FileSizeLimit limit(1000);
            EXPECT_THROW(AtomicFileWriter::CommitTogether(h, cpp), CFileException);
        }
        EXPECT_EQ(TakeSnapshot(dir.path()), before);
    }
    Use(kFileSystems[0]);
}

namespace {

// A pair as the kill test prepares it: existing files hold kOld, and with bHardLinked each has
// a second name that must keep showing the same text.
struct KilledPair {
    const char* pszName;
    bool bHeaderExists;
    bool bImplementationExists;
    bool bHardLinked;
};

const KilledPair kKilledPairs[] = {
    {"existing pair", true, true, false},
    {"hard-linked pair", true, true, true},
    {"new pair", false, false, false},
    {"new header beside an existing implementation", false, true, false},
};

constexpr const char* kNewHeader = "new header\n";
const std::string kNewImplementation(3000, 'i');

void PreparePair(const TempDir& dir, const KilledPair& pair) {
    if (pair.bHeaderExists) WriteFileBytes(dir.File("Shape.h"), kOld);
    if (pair.bImplementationExists) WriteFileBytes(dir.File("Shape.cpp"), kOld);
    if (pair.bHardLinked) {
        fs::create_hard_link(dir.File("Shape.h"), dir.File("other.h"));
        fs::create_hard_link(dir.File("Shape.cpp"), dir.File("other.cpp"));
    }
}

void CommitPair(const TempDir& dir) {
    AtomicFileWriter header{CString(dir.File("Shape.h"))};
    AtomicFileWriter implementation{CString(dir.File("Shape.cpp"))};
    header.Write(kNewHeader);
    implementation.Write(kNewImplementation);
    AtomicFileWriter::CommitTogether(header, implementation);
}

// What a name holds: its text, or "(none)".
std::string Held(const TempDir& dir, const std::string& name) {
    return fs::exists(dir.File(name)) ? ReadFileBytes(dir.File(name)) : "(none)";
}

// Both files as they were, or both new; second names showing the same; nothing else.
void ExpectWholePair(const TempDir& dir, const KilledPair& pair) {
    const std::string h = Held(dir, "Shape.h");
    const std::string cpp = Held(dir, "Shape.cpp");
    const std::string oldH = pair.bHeaderExists ? kOld : "(none)";
    const std::string oldCpp = pair.bImplementationExists ? kOld : "(none)";
    const bool bOld = h == oldH && cpp == oldCpp;
    const bool bNew = h == kNewHeader && cpp == kNewImplementation;
    EXPECT_TRUE(bOld || bNew) << "a mixed pair: " << h.size() << " and " << cpp.size() << " bytes";
    size_t nExpected =
        (fs::exists(dir.File("Shape.h")) ? 1 : 0) + (fs::exists(dir.File("Shape.cpp")) ? 1 : 0);
    if (pair.bHardLinked) {
        EXPECT_EQ(Held(dir, "other.h"), h);
        EXPECT_EQ(Held(dir, "other.cpp"), cpp);
        nExpected += 2;
    }
    EXPECT_EQ(EntriesIn(dir.path()), nExpected) << "something of the program's own was left:\n"
                                                << Describe(TakeSnapshot(dir.path()));
}

void SignalAtEveryChange(const KilledPair& pair, int nSignal) {
    for (int nStop = 1;; ++nStop) {
        SCOPED_TRACE("at call " + std::to_string(nStop));
        TempDir dir;
        PreparePair(dir, pair);
        const SystemCallStop stop = RunTraced([&] { CommitPair(dir); }, nStop, nSignal);
        if (!stop.bStopped) {
            EXPECT_GT(nStop, 10) << "the commit ended before it was cut";
            EXPECT_EQ(Held(dir, "Shape.cpp"), kNewImplementation);
            return;
        }
        const bool bEndedBySignal = WIFSIGNALED(stop.nStatus) && WTERMSIG(stop.nStatus) == nSignal;
        const bool bEndedFirst = WIFEXITED(stop.nStatus) && WEXITSTATUS(stop.nStatus) == 0;
        EXPECT_TRUE(bEndedBySignal || bEndedFirst) << "status " << stop.nStatus;
        if (nSignal == SIGQUIT) {
            const std::string h = Held(dir, "Shape.h");
            EXPECT_TRUE(h == kNewHeader || h == (pair.bHeaderExists ? kOld : "(none)"));
        }
        { const FolderLock nextRun(CString(dir.File("Shape.h"))); }
        ExpectWholePair(dir, pair);
        if (::testing::Test::HasFailure()) return;
    }
}

}  // namespace

// Killed at every system call of a pair's commit that changes files, on every road: once the
// next run has taken the folder's lock, the pair is whole (old or new) and nothing of the
// program's own is left. A quit signal (Ctrl+\\) at the same points is held back until the
// pair is whole.
TEST(AtomicFileWriterTest, KilledAtAnySystemCallTheNextRunFindsAWholePair) {
    for (const FileSystem& fileSystem : kFileSystems) {
        Use(fileSystem);
        for (const KilledPair& pair : kKilledPairs) {
            for (const int nSignal : {SIGKILL, SIGQUIT}) {
                if (nSignal == SIGQUIT && &fileSystem != &kFileSystems[0]) continue;
                SCOPED_TRACE(std::string(fileSystem.pszName) + ", " + pair.pszName + ", signal " +
                             std::to_string(nSignal));
                SignalAtEveryChange(pair, nSignal);
                if (HasFailure()) break;
            }
        }
    }
    Use(kFileSystems[0]);
    if (geteuid() == 0) RerunAsNobody();
}

namespace {

// A batch as CommitPairs takes it: the first three pairs in one folder (an existing pair, a
// hard-linked one, a new one), the last one in another folder.
const char* const kBatchFolders[] = {"near", "near", "near", "far"};
const KilledPair* const kBatchPairs[] = {&kKilledPairs[0], &kKilledPairs[1], &kKilledPairs[2],
                                         &kKilledPairs[0]};
constexpr size_t kBatchSize = std::size(kBatchPairs);

std::string PairPath(const TempDir& dir, size_t i, const char* pszExtension) {
    return dir.File(std::string(kBatchFolders[i]) + "/Shape" + std::to_string(i) + pszExtension);
}

void PrepareBatch(const TempDir& dir) {
    for (size_t i = 0; i < kBatchSize; ++i) {
        fs::create_directories(dir.File(kBatchFolders[i]));
        const KilledPair& pair = *kBatchPairs[i];
        if (pair.bHeaderExists) WriteFileBytes(PairPath(dir, i, ".h"), kOld);
        if (pair.bImplementationExists) WriteFileBytes(PairPath(dir, i, ".cpp"), kOld);
        if (pair.bHardLinked) {
            fs::create_hard_link(PairPath(dir, i, ".h"), PairPath(dir, i, ".other.h"));
            fs::create_hard_link(PairPath(dir, i, ".cpp"), PairPath(dir, i, ".other.cpp"));
        }
    }
}

void CommitBatch(const TempDir& dir) {
    std::vector<std::unique_ptr<AtomicFileWriter>> writers;
    std::vector<AtomicFileWriter::Pair> pairs;
    for (size_t i = 0; i < kBatchSize; ++i) {
        writers.push_back(std::make_unique<AtomicFileWriter>(CString(PairPath(dir, i, ".h"))));
        writers.back()->Write(kNewHeader);
        AtomicFileWriter* pHeader = writers.back().get();
        writers.push_back(std::make_unique<AtomicFileWriter>(CString(PairPath(dir, i, ".cpp"))));
        writers.back()->Write(kNewImplementation);
        pairs.push_back({pHeader, writers.back().get(), {}});
    }
    AtomicFileWriter::CommitPairs(pairs);
    for (const AtomicFileWriter::Pair& pair : pairs) {
        if (pair.failure) _exit(1);
    }
}

std::string HeldAt(const std::string& strPath) {
    return fs::exists(strPath) ? ReadFileBytes(strPath) : "(none)";
}

// Each pair as it was, or new; second names showing the same; nothing else in the folders.
// Whether every pair is new.
bool ExpectWholeBatch(const TempDir& dir) {
    size_t nNew = 0;
    for (size_t i = 0; i < kBatchSize; ++i) {
        const KilledPair& pair = *kBatchPairs[i];
        const std::string h = HeldAt(PairPath(dir, i, ".h"));
        const std::string cpp = HeldAt(PairPath(dir, i, ".cpp"));
        const bool bOld = h == (pair.bHeaderExists ? kOld : "(none)") &&
                          cpp == (pair.bImplementationExists ? kOld : "(none)");
        const bool bNew = h == kNewHeader && cpp == kNewImplementation;
        EXPECT_TRUE(bOld || bNew) << "pair " << i << " mixed: " << h.size() << " and " << cpp.size()
                                  << " bytes";
        nNew += bNew;
        if (pair.bHardLinked) {
            EXPECT_EQ(HeldAt(PairPath(dir, i, ".other.h")), h) << "pair " << i;
            EXPECT_EQ(HeldAt(PairPath(dir, i, ".other.cpp")), cpp) << "pair " << i;
        }
    }
    for (const char* pszFolder : {"near", "far"}) {
        for (const auto& entry : fs::directory_iterator(dir.File(pszFolder))) {
            EXPECT_FALSE(entry.path().filename().string().starts_with(".qm"))
                << "left: " << entry.path().filename();
        }
    }
    return nNew == kBatchSize;
}

}  // namespace

// Killed at every system call of a batch's commit that changes files: once the next run has
// taken the folders' locks, every pair is whole, old or new, and nothing of the program's own
// is left; a commit that ran to its end left every pair new.
TEST(AtomicFileWriterTest, KilledAtAnySystemCallEveryPairOfABatchIsWhole) {
    for (const FileSystem& fileSystem : kFileSystems) {
        SCOPED_TRACE(fileSystem.pszName);
        Use(fileSystem);
        for (int nStop = 1;; ++nStop) {
            SCOPED_TRACE("at call " + std::to_string(nStop));
            TempDir dir;
            PrepareBatch(dir);
            const SystemCallStop stop = RunTraced([&] { CommitBatch(dir); }, nStop, SIGKILL);
            for (const char* pszFolder : {"near", "far"}) {
                const FolderLock nextRun(CString(dir.File(std::string(pszFolder) + "/x")));
            }
            const bool bAllNew = ExpectWholeBatch(dir);
            if (!stop.bStopped) {
                EXPECT_GT(nStop, 30) << "the commit ended before it was cut";
                EXPECT_TRUE(bAllNew);
                break;
            }
            if (HasFailure()) break;
        }
    }
    Use(kFileSystems[0]);
}
