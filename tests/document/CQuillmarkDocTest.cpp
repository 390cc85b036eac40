/*
 * Checks how CQuillmarkDoc stores its two template texts and takes them back, comparing real files
 * in a temporary folder byte by byte. A file is the H header followed by the Cpp header, each
 * behind a length prefix that grows with the text. Opening must leave the document unmodified, and
 * a file that ends early must leave it empty with one message shown. The closing tests cover the
 * modified flag and the views, whose texts are pulled into the document before a save writes it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "document/CQuillmarkDoc.h"
#include "document/DefaultTemplates.h"
#include "framework/core/CDocumentView.h"
#include "support/ScriptedMessageBoxService.h"
#include "support/TempDir.h"

using namespace std::string_literals;

namespace {

namespace fs = std::filesystem;

const std::string kNewDocumentFile = QUILLMARK_DOCUMENT_TEST_DATA "/NewDocument.bin";

// Stands in for a form view: on UpdateData(TRUE) it puts its own texts into the document, as
// its edit boxes would, and it records every call in a log shared by all views of a test.
class FakeView : public CDocumentView {
public:
    // The defaulted comparison lets a test compare a whole log at once, so the order of views and
    // the flag of each call are checked together.
    struct Call {
        const FakeView* pView;
        BOOL bSaveAndValidate;
        bool operator==(const Call&) const = default;
    };

    FakeView(CQuillmarkDoc& doc, std::vector<Call>& log, CString strH, CString strCpp)
        : m_doc(doc), m_log(log), m_strH(std::move(strH)), m_strCpp(std::move(strCpp)) {}

    // Writes both texts on every TRUE call, changed or not, so a later view overwrites an earlier
    // one. A FALSE call is only logged and leaves the document alone.
    BOOL UpdateData(BOOL bSaveAndValidate) override {
        m_log.push_back({this, bSaveAndValidate});
        if (bSaveAndValidate) {
            m_doc.m_fileInfo.m_strHFileHeader = m_strH;
            m_doc.m_fileInfo.m_strCppFileHeader = m_strCpp;
        }
        return TRUE;
    }

private:
    // The document and the log are held by reference, so a test must declare both before its
    // views.
    CQuillmarkDoc& m_doc;
    std::vector<Call>& m_log;
    CString m_strH;
    CString m_strCpp;
};

// Repeats a 12-character pattern ending in CR LF, so any newline conversion would change the
// length or content. Text(254) is 21 full patterns plus "01".
std::string Text(size_t nLength) {
    std::string text;
    for (size_t i = 0; i < nLength; ++i) text += "0123456789\r\n"[i % 12];
    return text;
}

class CQuillmarkDocTest : public ::testing::Test {
protected:
    // Overwrites the same path each time, so a loop can open several contents in turn.
    BOOL Open(CQuillmarkDoc& doc, const std::string& bytes) {
        WriteFileBytes(m_strPath, bytes);
        return doc.OnOpenDocument(m_strPath.c_str());
    }

    ScriptedMessageBoxService m_messages;
    TempDir m_dir;
    // Initialized from m_dir, which therefore has to be declared before it.
    std::string m_strPath = m_dir.File("Templates");
};

}  // namespace

// Saving and opening are each held against the stored file rather than against each other, so
// matching mistakes in the two directions cannot cancel out.
TEST_F(CQuillmarkDocTest, NewDocumentSavesAsTheKnownFileAndOpensBack) {
    CQuillmarkDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_FALSE(doc.IsModified());
    ASSERT_TRUE(doc.OnSaveDocument(m_strPath.c_str()));
    EXPECT_EQ(ReadFileBytes(m_strPath), ReadFileBytes(kNewDocumentFile));

    CQuillmarkDoc opened;
    ASSERT_TRUE(opened.OnOpenDocument(kNewDocumentFile.c_str()));
    EXPECT_EQ(opened.m_fileInfo.m_strHFileHeader.view(), DefaultTemplates::kHFileHeader);
    EXPECT_EQ(opened.m_fileInfo.m_strCppFileHeader.view(), DefaultTemplates::kCppFileHeader);
    EXPECT_FALSE(opened.IsModified());
    EXPECT_TRUE(m_messages.Texts().empty());
}

TEST_F(CQuillmarkDocTest, EmptyTemplatesSaveAsTwoZeroBytes) {
    CQuillmarkDoc doc;
    ASSERT_TRUE(doc.OnSaveDocument(m_strPath.c_str()));
    // The s suffix keeps the zero bytes; as a plain literal this would compare as an empty string.
    // Each empty text is just its length byte, 0.
    EXPECT_EQ(ReadFileBytes(m_strPath), "\x00\x00"s);
}

// The prefix takes 1 byte up to length 254, 3 bytes from 255 to 65533 and 7 bytes from 65534 on.
// The cases sit on both sides of each step: 254 and 255 give 1 + 254 + 3 + 255 = 513 bytes.
TEST_F(CQuillmarkDocTest, TemplatesAtPrefixBoundariesRoundTrip) {
    const struct {
        size_t nHLength, nCppLength, nFileSize;
    } cases[] = {
        {254, 255, 1 + 254 + 3 + 255},
        {65533, 65534, 3 + 65533 + 7 + 65534},
        {70000, 0, 7 + 70000 + 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nHLength);
        CQuillmarkDoc doc;
        doc.m_fileInfo.m_strHFileHeader = CString(Text(c.nHLength));
        doc.m_fileInfo.m_strCppFileHeader = CString(Text(c.nCppLength));
        ASSERT_TRUE(doc.OnSaveDocument(m_strPath.c_str()));
        EXPECT_EQ(ReadFileBytes(m_strPath).size(), c.nFileSize);

        CQuillmarkDoc opened;
        ASSERT_TRUE(opened.OnOpenDocument(m_strPath.c_str()));
        EXPECT_EQ(opened.m_fileInfo.m_strHFileHeader, doc.m_fileInfo.m_strHFileHeader);
        EXPECT_EQ(opened.m_fileInfo.m_strCppFileHeader, doc.m_fileInfo.m_strCppFileHeader);
    }
}

TEST_F(CQuillmarkDocTest, OpensWhatOtherWritersStore) {
    // In the 16-bit form FF FE FF precedes a count of characters, not bytes: 02 covers the four
    // bytes h 00 E9 00, and E9 becomes C3 A9 in UTF-8. The literals are split after \x01 because a
    // following A or B would be read as another hex digit.
    const struct {
        const char* pszName;
        std::string strBytes;
        CString strH, strCpp;
    } cases[] = {
        {"16-bit form", "\xFF\xFE\xFF\x02h\x00\xE9\x00\x02//"s, "h\xC3\xA9", "//"},
        {"extra bytes after the second text", "\x01"s + "A" + "\x01" + "Bjunk\xFF\xFF", "A", "B"},
        {"empty file", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        CQuillmarkDoc doc;
        EXPECT_TRUE(Open(doc, c.strBytes));
        EXPECT_EQ(doc.m_fileInfo.m_strHFileHeader, c.strH);
        EXPECT_EQ(doc.m_fileInfo.m_strCppFileHeader, c.strCpp);
        EXPECT_FALSE(doc.IsModified());
    }
    EXPECT_TRUE(m_messages.Texts().empty());
}

TEST_F(CQuillmarkDocTest, FileThatEndsEarlyIsNotOpened) {
    const std::string newDocument = ReadFileBytes(kNewDocumentFile);
    // The default H header has 241 characters behind a 1-byte prefix, so the first case stops
    // exactly where the second prefix should begin. In the last case the first text is complete,
    // and seven FF bytes announce a length that three remaining bytes cannot fill.
    const struct {
        const char* pszName;
        std::string strBytes;
    } cases[] = {
        {"only the first text", newDocument.substr(0, 1 + 241)},
        {"second text cut short", newDocument.substr(0, newDocument.size() - 1)},
        {"prefix runs past the end", "\x01"s + "A" + "\xFF\xFF\xFF\xFF\xFF\xFF\xFF" + "abc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        // A new service for each case keeps its list to that case's single message.
        ScriptedMessageBoxService messages;
        CQuillmarkDoc doc;
        EXPECT_FALSE(Open(doc, c.strBytes));
        EXPECT_EQ(messages.Texts(), std::vector<CString>{"Unexpected file format."});
        // The H header must be empty even where the first text was read whole: a failed open
        // leaves no half-loaded document.
        EXPECT_TRUE(doc.m_fileInfo.m_strHFileHeader.IsEmpty());
        EXPECT_TRUE(doc.m_fileInfo.m_strCppFileHeader.IsEmpty());
        EXPECT_TRUE(doc.GetPathName().IsEmpty());
    }
}

// Follows the flag through its cycle: clear after a new document, set by an edit, cleared again by
// a successful save.
TEST_F(CQuillmarkDocTest, SaveIsEnabledExactlyWhileModified) {
    CQuillmarkDoc doc;
    doc.OnNewDocument();
    EXPECT_FALSE(doc.OnUpdateFileSave());
    doc.SetModifiedFlag();  // what a view does on every edit and on "Defaults"
    EXPECT_TRUE(doc.OnUpdateFileSave());
    ASSERT_TRUE(doc.OnSaveDocument(m_strPath.c_str()));
    EXPECT_FALSE(doc.OnUpdateFileSave());
}

TEST_F(CQuillmarkDocTest, SaveTakesEveryViewsTextSoTheLastViewWins) {
    CQuillmarkDoc doc;
    doc.OnNewDocument();
    std::vector<FakeView::Call> log;
    FakeView first(doc, log, "first h", "first cpp");
    FakeView last(doc, log, "last h", "last cpp");
    doc.AddView(&first);
    doc.AddView(&last);
    doc.SetModifiedFlag();

    ASSERT_TRUE(doc.OnSaveDocument(m_strPath.c_str()));
    // Views are asked in the order they were added, once each, and only with TRUE during a save.
    EXPECT_EQ(log, (std::vector<FakeView::Call>{{&first, TRUE}, {&last, TRUE}}));
    // Six characters in "last h" and eight in "last cpp" give the prefixes 06 and 08; nothing of
    // the first view or the default templates remains.
    EXPECT_EQ(ReadFileBytes(m_strPath), "\x06last h\x08last cpp");
    EXPECT_FALSE(doc.IsModified());

    log.clear();
    doc.UpdateViewsData(FALSE);
    EXPECT_EQ(log, (std::vector<FakeView::Call>{{&first, FALSE}, {&last, FALSE}}));
}
