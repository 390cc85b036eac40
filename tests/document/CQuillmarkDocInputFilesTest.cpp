// Opening template documents that come from outside in a state the program cannot control: no
// read permission, 500 MB with too little memory. The faults are real: the cases run in a child
// process that gives up root or limits its address space. A document of 500 MB read whole is
// tested where it is used whole, through quillmark-gen (tests/cli/InputFilesTest.cpp).
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include "document/CQuillmarkDoc.h"
#include "support/AddressSpace.h"
#include "support/LargeTemplateDocument.h"
#include "support/ScriptedMessageBoxService.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

constexpr uid_t kNobody = 65534;

// What a failed open left behind, as a child process saw it.
struct OpenOutcome {
    bool bPrepared = false;  // the child could set itself up as asked
    bool bOpened = false;
    bool bUntouched = false;  // no path, no text, not modified: the document as it was
    std::string strMessages;  // every message shown, one per line
};

// Opens strPath in a new CQuillmarkDoc in a child process, after prepare() has run there.
OpenOutcome OpenInChild(const std::string& strPath, const std::function<bool()>& prepare) {
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("pipe");
    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork");
    if (pid == 0) {
        close(fds[0]);
        std::string report = "0";
        if (prepare()) {
            ScriptedMessageBoxService messages;
            CQuillmarkDoc doc;
            const BOOL bOpened = doc.OnOpenDocument(CString(strPath));
            const bool bUntouched = doc.GetPathName().IsEmpty() && !doc.IsModified() &&
                                    doc.m_fileInfo.m_strHFileHeader.IsEmpty() &&
                                    doc.m_fileInfo.m_strCppFileHeader.IsEmpty();
            report = std::string("1") + (bOpened ? "1" : "0") + (bUntouched ? "1" : "0");
            for (const CString& text : messages.Texts()) report += text.str() + "\n";
        }
        const bool bWritten =
            write(fds[1], report.data(), report.size()) == static_cast<ssize_t>(report.size());
        _exit(bWritten ? 0 : 1);
    }
    close(fds[1]);
    std::string report;
    char buffer[4096];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) report.append(buffer, n);
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("child failed");

    OpenOutcome outcome;
    outcome.bPrepared = report[0] == '1';
    if (outcome.bPrepared) {
        outcome.bOpened = report[1] == '1';
        outcome.bUntouched = report[2] == '1';
        outcome.strMessages = report.substr(3);
    }
    return outcome;
}

// Root reads every file; the user nobody is held to the permissions.
bool BecomeNobody() { return geteuid() != 0 || (setgid(kNobody) == 0 && setuid(kNobody) == 0); }

class CQuillmarkDocInputFilesTest : public ::testing::Test {
protected:
    TempDir m_dir;
    std::string m_strPath = m_dir.File("Templates");
};

}  // namespace

TEST_F(CQuillmarkDocInputFilesTest, DocumentWithoutReadPermission) {
    WriteFileBytes(m_strPath, std::string("\x01H\x01C", 4));
    ASSERT_EQ(chmod(m_dir.path().c_str(), 0755), 0);  // anyone may look in the folder
    ASSERT_EQ(chmod(m_strPath.c_str(), 0200), 0);

    const OpenOutcome outcome = OpenInChild(m_strPath, BecomeNobody);
    if (!outcome.bPrepared) GTEST_SKIP() << "cannot give up root here";
    EXPECT_FALSE(outcome.bOpened);
    EXPECT_TRUE(outcome.bUntouched);
    EXPECT_EQ(outcome.strMessages, "Cannot open \"" + m_strPath + "\": Permission denied.\n");
}

TEST_F(CQuillmarkDocInputFilesTest, DocumentOf500MBWithTooLittleMemory) {
    if (!kAddressSpaceCanBeLimited) GTEST_SKIP() << "no address space limit under the sanitizer";
    LargeTemplateDocument::Write(m_strPath, 500 * kMegabyte);

    const OpenOutcome outcome = OpenInChild(m_strPath, [] {
        const rlimit limit{256 * kMegabyte, 256 * kMegabyte};
        return setrlimit(RLIMIT_AS, &limit) == 0;
    });
    ASSERT_TRUE(outcome.bPrepared);
    EXPECT_FALSE(outcome.bOpened);
    EXPECT_TRUE(outcome.bUntouched);
    EXPECT_EQ(outcome.strMessages, "Not enough memory to open \"" + m_strPath + "\".\n");
}
