// Two quillmark-gen runs into one folder. The second waits for the folder while the first,
// holding it, writes its pair; the second then finds the pair, asks about it, and "-n" keeps
// it. A run that looked for existing files before it took the folder would replace them unasked.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "support/ExecArguments.h"
#include "support/FolderLockChild.h"
#include "support/TempDir.h"

namespace {

const std::string kReplaceTail = "\nThis file exist.\nReplace it?\n";
const std::string kFirstHeader = "// the first run's header\r\n";
const std::string kFirstImplementation = "// the first run's implementation\r\n";

// Runs quillmark-gen in place of this process with standard output and error into files.
[[noreturn]] void ExecGen(std::vector<char*>& argv, const std::string& strOut,
                          const std::string& strErr) {
    const int nOut = open(strOut.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const int nErr = open(strErr.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (nOut >= 0 && nErr >= 0 && dup2(nOut, STDOUT_FILENO) >= 0 &&
        dup2(nErr, STDERR_FILENO) >= 0) {
        execv(QUILLMARK_GEN_PATH, argv.data());
    }
    _exit(127);
}

struct SecondRun {
    const char* pszWhat;
    std::vector<std::string> options;
};

const SecondRun kSecondRuns[] = {
    {"writing", {}},
    {"writing with LF line ends", {"--line-ends", "lf"}},
    {"showing the diffs before the questions", {"--diff"}},
};

}  // namespace

TEST(ConcurrentRunsTest, TheSecondRunAsksAboutThePairTheFirstWroteWhileItWaited) {
    for (const SecondRun& run : kSecondRuns) {
        SCOPED_TRACE(run.pszWhat);
        TempDir dir;
        const std::string strBase = dir.File("Shape");
        std::vector<std::string> args = {"quillmark-gen", "-n", "-c",   "CShape", "-b",
                                         "CObject",       "-o", strBase};
        args.insert(args.end(), run.options.begin(), run.options.end());
        std::vector<char*> argv = ExecPointers(args);
        const std::string strOut = dir.File("second.out");
        const std::string strErr = dir.File("second.err");

        const bool bWaited = ChildWaitsForFolderLock(
            strBase + ".h", [&] { ExecGen(argv, strOut, strErr); },
            [&] {
                WriteFileBytes(strBase + ".h", kFirstHeader);
                WriteFileBytes(strBase + ".cpp", kFirstImplementation);
            });
        EXPECT_TRUE(bWaited) << "the second run did not wait for the folder";
        EXPECT_EQ(ReadFileBytes(strBase + ".h"), kFirstHeader);
        EXPECT_EQ(ReadFileBytes(strBase + ".cpp"), kFirstImplementation);
        EXPECT_EQ(ReadFileBytes(strErr), strBase + ".h" + kReplaceTail);
    }
}
