// Saving a template document when the system refuses the write: a folder without write
// permission, a file size limit, another program holding the folder. The faults need Linux
// (file modes, nobody, resource limits, a child process).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "document/CQuillmarkDoc.h"
#include "framework/core/FolderLock.h"
#include "support/FileSizeLimit.h"
#include "support/FolderLockChild.h"
#include "support/RunAsNobody.h"
#include "support/ScriptedMessageBoxService.h"
#include "support/TempDir.h"

using namespace std::string_literals;

namespace {

namespace fs = std::filesystem;

const std::string kNewDocumentFile = QUILLMARK_DOCUMENT_TEST_DATA "/NewDocument.bin";

class CQuillmarkDocWriteFaultsTest : public ::testing::Test {
protected:
    ScriptedMessageBoxService m_messages;
    TempDir m_dir;
    std::string m_strPath = m_dir.File("Templates");
};

}  // namespace

// In a folder the user cannot write, the document the user may write is rewritten in place,
// and a new one cannot be made. Root writes into any folder: the test runs as nobody.
TEST_F(CQuillmarkDocWriteFaultsTest, SaveIntoReadOnlyFolder) {
    if (geteuid() == 0) return RerunAsNobody({kNewDocumentFile});
    WriteFileBytes(m_strPath, "\x03old\x00"s);
    const std::string strNew = m_dir.File("New");
    ASSERT_EQ(chmod(m_dir.path().c_str(), 0555), 0);
    const struct {
        std::string strPath;
        bool bSaved;
        std::vector<CString> messages;
    } cases[] = {
        {m_strPath, true, {}},
        {strNew, false, {("Cannot save \"" + strNew + "\": Permission denied.").c_str()}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.strPath);
        ScriptedMessageBoxService messages;
        CQuillmarkDoc doc;
        doc.OnNewDocument();
        doc.SetModifiedFlag();
        EXPECT_EQ(doc.OnSaveDocument(c.strPath.c_str()), c.bSaved ? TRUE : FALSE);
        EXPECT_EQ(messages.Texts(), c.messages);
        EXPECT_EQ(doc.IsModified(), c.bSaved ? FALSE : TRUE);
    }
    EXPECT_EQ(ReadFileBytes(m_strPath), ReadFileBytes(InputPath(kNewDocumentFile)));
    EXPECT_FALSE(fs::exists(strNew));
    EXPECT_EQ(EntriesIn(m_dir.path()), 1u);
    chmod(m_dir.path().c_str(), 0755);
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
    EXPECT_EQ(EntriesIn(m_dir.path()), 1u);
}

// Another program holding the document's folder (a generation run stopped at its question, say)
// holds the desktop program up for a while, not for ever: the notice comes, then the save
// fails with its reason and nothing changed.
TEST_F(CQuillmarkDocWriteFaultsTest, SaveWhileAnotherRunHoldsTheFolderGivesUp) {
    WriteFileBytes(m_strPath, "\x03old\x00"s);
    const FolderLockHolder other(m_strPath);
    ASSERT_TRUE(other.IsHolding());
    const auto shown = ResultWithin(5000, [&] {
        FolderLock::SetWaitTimes(std::chrono::milliseconds(0), std::chrono::milliseconds(200));
        CQuillmarkDoc doc;
        doc.OnNewDocument();
        doc.SetModifiedFlag();
        std::string text = doc.OnSaveDocument(m_strPath.c_str()) ? "saved\n" : "not saved\n";
        for (const CString& message : m_messages.Texts()) text += message.str() + "\n";
        return text + (doc.IsModified() ? "modified" : "not modified");
    });
    ASSERT_TRUE(shown) << "the save waited beyond its limit";
    EXPECT_EQ(*shown, "not saved\nAnother run holds the folder \"" + m_dir.path().string() +
                          "\". Waiting for it...\nCannot save \"" + m_strPath +
                          "\": another run holds the folder.\nmodified");
    EXPECT_EQ(ReadFileBytes(m_strPath), "\x03old\x00"s);
}
