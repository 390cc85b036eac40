/*
 * Checks how a document moves between memory and disk, and what it remembers after a success and
 * after a failure. A small document with one text goes through real files in a temporary folder,
 * while a scripted service collects the messages a user would see. A successful save or open has
 * to set the path and clear the modified flag; a failed one has to report once and leave both as
 * they were. The tests set the flag beforehand, so that a call which leaves it alone can be told
 * from one which clears it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "framework/core/CArchive.h"
#include "framework/core/CDocument.h"
#include "framework/core/CDocumentView.h"
#include "support/ScriptedMessageBoxService.h"
#include "support/SystemTexts.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

// A document whose file holds one text.
class CTextDocument : public CDocument {
public:
    // One method serves both directions, so the two branches must handle the same data in the same
    // order. The call is counted before the archive is touched, so a read that throws is counted
    // too.
    void Serialize(CArchive& ar) override {
        ++m_nSerializeCalls;
        if (ar.IsStoring()) {
            ar << m_strText;
        } else {
            ar >> m_strText;
        }
    }

    CString m_strText;
    int m_nSerializeCalls = 0;
};

class NullView : public CDocumentView {
public:
    BOOL UpdateData(BOOL) override { return TRUE; }
};

class CDocumentTest : public ::testing::Test {
protected:
    // Declared before m_doc, so it is constructed before the document and destroyed after it.
    ScriptedMessageBoxService m_messages;
    TempDir m_dir;
    CTextDocument m_doc;
};

}  // namespace

TEST_F(CDocumentTest, SaveAndOpenSetThePathAndClearTheFlag) {
    const std::string path = m_dir.File("letter.txt");
    m_doc.m_strText = "Dear";
    m_doc.SetModifiedFlag();
    ASSERT_TRUE(m_doc.OnSaveDocument(path.c_str()));
    // The text's length goes before it: one byte holding 4, then the four bytes of "Dear".
    EXPECT_EQ(ReadFileBytes(path), "\x04"s + "Dear");
    EXPECT_FALSE(m_doc.IsModified());
    EXPECT_EQ(m_doc.GetPathName(), path.c_str());
    EXPECT_EQ(m_doc.GetTitle(), "letter.txt");

    CTextDocument opened;
    opened.SetModifiedFlag();
    ASSERT_TRUE(opened.OnOpenDocument(path.c_str()));
    EXPECT_EQ(opened.m_strText, "Dear");
    EXPECT_FALSE(opened.IsModified());
    EXPECT_EQ(opened.GetPathName(), path.c_str());
    EXPECT_TRUE(m_messages.Texts().empty());
}

TEST_F(CDocumentTest, PathNameIsMadeAbsolute) {
    const fs::path previous = fs::current_path();
    fs::current_path(m_dir.path());
    // The relative path has to be resolved during this call, because the working folder is set
    // back before the result is checked. "sub/.." must cancel out although the test creates no
    // such folder.
    m_doc.SetPathName("sub/../notes");
    fs::current_path(previous);
    EXPECT_EQ(m_doc.GetPathName(), (m_dir.path() / "notes").string().c_str());
    EXPECT_EQ(m_doc.GetTitle(), "notes");
}

TEST_F(CDocumentTest, NewDocumentForgetsPathAndFlag) {
    m_doc.SetPathName(m_dir.File("old").c_str());
    m_doc.SetModifiedFlag();
    EXPECT_TRUE(m_doc.OnNewDocument());
    EXPECT_TRUE(m_doc.GetPathName().IsEmpty());
    EXPECT_FALSE(m_doc.IsModified());
}

TEST_F(CDocumentTest, EmptyFileIsNotRead) {
    const std::string path = m_dir.File("empty");
    WriteFileBytes(path, "");
    m_doc.SetModifiedFlag();
    EXPECT_TRUE(m_doc.OnOpenDocument(path.c_str()));
    // With no bytes to load, Serialize must not run: reading a text would hit the end of the file
    // at once. The open still succeeds and clears the flag.
    EXPECT_EQ(m_doc.m_nSerializeCalls, 0);
    EXPECT_FALSE(m_doc.IsModified());
}

TEST_F(CDocumentTest, FailedOpenReportsAndChangesNothing) {
    const std::string truncated = m_dir.File("truncated");
    WriteFileBytes(truncated, "\x09"s + "abc");
    const std::string missing = m_dir.File("missing");
    // A 2 GB text, over the size limit of a document; sparse, so it takes no disk space.
    const std::string tooLong = m_dir.File("too-long");
    // Seven bytes of length prefix, the last four being 0x80000000 with the lowest byte first. The
    // s suffix is needed because the literal contains NUL bytes, at which a plain C string would
    // end.
    WriteFileBytes(tooLong, "\xFF\xFF\xFF\x00\x00\x00\x80"s);
    fs::resize_file(tooLong, 7 + 0x80000000ull);
    const struct {
        std::string strPath;
        std::string strMessage;
        std::string strDetail;  // for a terminal
    } cases[] = {
        {truncated, "Unexpected file format.",
         truncated + ": text 1 (at byte 0) announces 9 bytes, and the file ends after 3 of them"},
        {missing, "Cannot open \"" + missing + "\": " + kTextNotFound + ".", ""},
        {m_dir.path().string(),
         "Cannot open \"" + m_dir.path().string() + "\": " + kTextIsFolder + ".", ""},
        {tooLong, "Cannot open \"" + tooLong + "\": over the limit of 1 GB.", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.strPath);
        // A new service for each case, so the lists below hold this case's message alone and a
        // second message would fail the comparison.
        ScriptedMessageBoxService messages;
        CTextDocument doc;
        doc.SetModifiedFlag();
        EXPECT_FALSE(doc.OnOpenDocument(c.strPath.c_str()));
        EXPECT_EQ(messages.Texts(), std::vector<CString>{c.strMessage.c_str()});
        EXPECT_EQ(messages.Details(), std::vector<CString>{c.strDetail.c_str()});
        EXPECT_TRUE(doc.GetPathName().IsEmpty());
        EXPECT_TRUE(doc.IsModified());
    }
}

// A folder cannot hold a file when its path leads through a regular file; this fails the same
// way for root, whom permissions do not stop.
TEST_F(CDocumentTest, FailedSaveReportsAndKeepsPathAndFlag) {
    const std::string notFolder = m_dir.File("plain");
    WriteFileBytes(notFolder, "keep");
    const std::string target = notFolder + "/doc";
    m_doc.SetPathName(m_dir.File("before").c_str());
    m_doc.SetModifiedFlag();

    EXPECT_FALSE(m_doc.OnSaveDocument(target.c_str()));
    EXPECT_EQ(
        m_messages.Texts(),
        std::vector<CString>{("Cannot save \"" + target + "\": " + kTextNotAFolder + ".").c_str()});
    EXPECT_TRUE(m_doc.IsModified());
    EXPECT_EQ(m_doc.GetPathName(), m_dir.File("before").c_str());
    EXPECT_EQ(ReadFileBytes(notFolder), "keep");
}

TEST_F(CDocumentTest, ViewsStayInTheOrderAdded) {
    NullView first, second, third;
    m_doc.AddView(&first);
    m_doc.AddView(&second);
    m_doc.AddView(&third);
    m_doc.RemoveView(&second);
    EXPECT_EQ(m_doc.GetViews(), (std::vector<CDocumentView*>{&first, &third}));
}
