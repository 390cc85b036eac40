// Saving a template document when the system refuses the write: a folder without write
// permission, a file size limit. Both faults need Linux (file modes, resource limits).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "document/CQuillmarkDoc.h"
#include "support/ScriptedMessageBoxService.h"
#include "support/TempDir.h"

using namespace std::string_literals;

namespace {

// Lowers this process's file size limit, with SIGXFSZ ignored so that a write past it fails
// with EFBIG instead of ending the process. The previous limit comes back at scope exit.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t nBytes) {
        getrlimit(RLIMIT_FSIZE, &m_previous);
        rlimit limit = m_previous;
        limit.rlim_cur = nBytes;
        m_bActive = setrlimit(RLIMIT_FSIZE, &limit) == 0;
        m_previousHandler = signal(SIGXFSZ, SIG_IGN);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_previous);
        signal(SIGXFSZ, m_previousHandler);
    }
    bool IsActive() const { return m_bActive; }

private:
    rlimit m_previous{};
    bool m_bActive = false;
    sighandler_t m_previousHandler = SIG_DFL;
};

class CQuillmarkDocWriteFaultsTest : public ::testing::Test {
protected:
    ScriptedMessageBoxService m_messages;
    TempDir m_dir;
    std::string m_strPath = m_dir.File("Templates");
};

}  // namespace

// Root writes into any folder, so this variant runs only for other users; the file size limit
// below fails the same write for everyone.
TEST_F(CQuillmarkDocWriteFaultsTest, SaveIntoReadOnlyFolderKeepsOldFileAndFlag) {
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not stop root";
    WriteFileBytes(m_strPath, "\x03old\x00"s);
    ASSERT_EQ(chmod(m_dir.path().c_str(), 0555), 0);
    CQuillmarkDoc doc;
    doc.OnNewDocument();
    doc.SetModifiedFlag();

    EXPECT_FALSE(doc.OnSaveDocument(m_strPath.c_str()));
    EXPECT_EQ(
        m_messages.Texts(),
        std::vector<CString>{("Cannot save \"" + m_strPath + "\": Permission denied.").c_str()});
    EXPECT_EQ(ReadFileBytes(m_strPath), "\x03old\x00"s);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(CQuillmarkDocWriteFaultsTest, SaveThatCannotBeWrittenKeepsOldFileAndFlag) {
    WriteFileBytes(m_strPath, "\x03old\x00"s);
    CQuillmarkDoc doc;
    doc.OnNewDocument();  // 734 bytes, over the limit below
    doc.SetModifiedFlag();
    {
        const FileSizeLimit limit(100);
        ASSERT_TRUE(limit.IsActive());
        EXPECT_FALSE(doc.OnSaveDocument(m_strPath.c_str()));
    }
    EXPECT_EQ(m_messages.Texts(),
              std::vector<CString>{("Cannot save \"" + m_strPath + "\": File too large.").c_str()});
    EXPECT_EQ(ReadFileBytes(m_strPath), "\x03old\x00"s);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_dir.path()), {}), 1);
}
