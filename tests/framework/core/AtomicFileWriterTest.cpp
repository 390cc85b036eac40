// The replacement routine over the kinds of target a user's folder can hold, as root and as
// an ordinary user: after a success the file holds the new bytes and is otherwise what it was
// (mode, owner, group, links); after a failure nothing in the folder has changed.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "framework/core/AtomicFileWriter.h"
#include "framework/core/CFileException.h"
#include "framework/core/ReplacementFile.h"
#include "support/FileSizeLimit.h"
#include "support/FolderSnapshot.h"
#include "support/RunAsNobody.h"
#include "support/TargetFolder.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kOld = "old bytes\n";
const std::string kNew(4096, 'n');

// A target as a row prepares it.
struct Target {
    Target(std::string path, std::string replaced, int reader = -1,
           std::function<void()> undoIt = {})
        : strPath(std::move(path)),
          strReplacedName(std::move(replaced)),
          nReader(reader),
          undo(std::move(undoIt)) {}

    std::string strPath;          // what is given to the writer
    std::string strReplacedName;  // the folder entry that gets the new bytes; none for devices
    int nReader;                  // a FIFO's read end, held by the test
    std::function<void()> undo;   // what TempDir cannot remove by itself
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
     "", "Permission denied", false, RLIM_INFINITY},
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
        EXPECT_EQ(TakeSnapshot(dir.path()).size(), 2u) << "the folder and the target only";
    }
    EXPECT_EQ(ReadFileBytes(target), kOld);
    EXPECT_EQ(TakeSnapshot(dir.path()).size(), 2u);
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

// A named temporary file is removed when a signal ends the program in the middle of writing.
TEST(AtomicFileWriterTest, EndingSignalsLeaveNoTemporaryFile) {
    for (const int nSignal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(nSignal);
        TempDir dir;
        const std::string target = dir.File("Shape.h");
        WriteFileBytes(target, kOld);
        const pid_t pid = fork();
        if (pid == 0) {
            ReplacementFile::AllowUnnamedTemporaries(false);
            AtomicFileWriter writer{CString(target)};
            writer.Write(kNew);
            const bool bNamed = TakeSnapshot(dir.path()).size() == 3;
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
