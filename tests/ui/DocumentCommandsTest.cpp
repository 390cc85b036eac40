#include <QMainWindow>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <filesystem>

#include "DocumentFiles.h"
#include "ShellFixture.h"
#include "document/CQuillmarkDoc.h"
#include "document/DefaultTemplates.h"
#include "framework/core/MessageBoxService.h"
#include "framework/gui/CMDIChildWnd.h"
#include "framework/gui/CommandIds.h"
#include "framework/gui/qt/QtFrameNative.h"
#include "resources/ResourceIds.h"
#include "support/TemplateDocumentBytes.h"
#include "support/TestData.h"
#include "support/UserInput.h"
#include "ui/CQuillmarkMainFrame.h"
#include "ui/CQuillmarkView.h"

namespace {

std::vector<std::string> FrameTitles(CQuillmarkMainFrame& frame) {
    std::vector<std::string> titles;
    for (CMDIChildWnd* pChild : frame.GetChildren()) titles.push_back(pChild->GetTitle().str());
    return titles;
}

const std::string kNewDocumentBytes = DocumentBytes(std::string(DefaultTemplates::kHFileHeader),
                                                    std::string(DefaultTemplates::kCppFileHeader));

using DocumentCommandsTest = ShellFixture;

}  // namespace

TEST_F(DocumentCommandsTest, NewDocumentsCountUpAndNewWindowNumbersTheFrames) {
    Start();
    Command(ID_FILE_NEW);
    EXPECT_EQ(FrameTitles(Frame()), (std::vector<std::string>{"Quillmark1", "Quillmark2"}));
    Command(ID_WINDOW_NEW);
    Command(ID_WINDOW_NEW);
    EXPECT_EQ(FrameTitles(Frame()), (std::vector<std::string>{"Quillmark1", "Quillmark2:1",
                                                              "Quillmark2:2", "Quillmark2:3"}));
    EXPECT_EQ(ActiveChild()->GetTitle(), CString("Quillmark2:3"));

    // Closing one frame of several asks nothing, even for a modified document.
    TypeInto(ActiveView(), IDC_HFILE_HEADER, QStringLiteral("x"));
    const std::vector<CMDIChildWnd*> children = Frame().GetChildren();
    QtSubWindow(*children[3])->close();
    QtSubWindow(*children[1])->close();
    ProcessEvents();
    EXPECT_EQ(FrameTitles(Frame()), (std::vector<std::string>{"Quillmark1", "Quillmark2"}));
    EXPECT_TRUE(m_messages.Messages().empty());
    Command(ID_FILE_NEW);
    EXPECT_EQ(ActiveChild()->GetTitle(), CString("Quillmark3"));
}

TEST_F(DocumentCommandsTest, NewDocumentSavedAtOnceIsThe734ByteFileAndOpensBack) {
    Start();
    EXPECT_FALSE(IsEnabled(ID_FILE_SAVE));
    AnswerFileDialog(File("fresh"));
    Command(ID_FILE_SAVE_AS);
    EXPECT_EQ(FileDialogTitles(), (std::vector<std::string>{"Save As"}));
    const std::string bytes = ReadFileBytes(File("fresh"));
    EXPECT_EQ(bytes.size(), 734u);
    EXPECT_EQ(bytes, kNewDocumentBytes);
    EXPECT_EQ(ActiveChild()->GetTitle(), CString("fresh"));

    Command(ID_FILE_CLOSE);
    EXPECT_EQ(ChildCount(), 0);
    AnswerFileDialog(File("fresh"));
    Command(ID_FILE_OPEN);
    EXPECT_EQ(FileDialogTitles().back(), "Open");
    ASSERT_EQ(ChildCount(), 1);
    EXPECT_TRUE(QtSubWindow(*ActiveChild())->isMaximized());
    EXPECT_EQ(ActiveView().m_pFileInfo->m_strHFileHeader.view(), DefaultTemplates::kHFileHeader);
    EXPECT_EQ(ActiveView().m_pFileInfo->m_strCppFileHeader.view(),
              DefaultTemplates::kCppFileHeader);
    EXPECT_FALSE(ActiveView().GetDocument()->IsModified());
}

TEST_F(DocumentCommandsTest, SaveIsEnabledExactlyWhileTheDocumentIsModified) {
    Start();
    EXPECT_FALSE(IsEnabled(ID_FILE_SAVE));
    EXPECT_TRUE(IsEnabled(ID_FILE_SAVE_AS));
    PressKey(Qt::Key_S, Qt::ControlModifier);  // does nothing: no dialog is expected
    EXPECT_TRUE(FileDialogTitles().empty());

    TypeInto(ActiveView(), IDC_CPPFILE_HEADER, QStringLiteral("// more"));
    EXPECT_TRUE(ActiveView().GetDocument()->IsModified());
    EXPECT_TRUE(IsEnabled(ID_FILE_SAVE));
    AnswerFileDialog(File("typed"));
    PressKey(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(ActiveView().GetDocument()->IsModified());
    EXPECT_FALSE(IsEnabled(ID_FILE_SAVE));
    const std::string bytes = ReadFileBytes(File("typed"));
    EXPECT_EQ(bytes.substr(bytes.size() - 7), "// more") << "saving takes the boxes' text in";

    // With a path, Save asks for none.
    TypeInto(ActiveView(), IDC_HFILE_HEADER, QStringLiteral("!"));
    Command(ID_FILE_SAVE);
    EXPECT_EQ(FileDialogTitles().size(), 1u);
    EXPECT_NE(ReadFileBytes(File("typed")), bytes);
}

TEST_F(DocumentCommandsTest, ClosingAModifiedDocumentAsksToSave) {
    const struct {
        const char* pszName;
        int nAnswer;
        bool bClosed;
        bool bSaved;
    } kCases[] = {
        {"Cancel", IDCANCEL, false, false},
        {"No", IDNO, true, false},
        {"Yes", IDYES, true, true},
    };
    Start();
    for (const auto& testCase : kCases) {
        SCOPED_TRACE(testCase.pszName);
        Command(ID_FILE_NEW);
        const CString strTitle = ActiveChild()->GetTitle();
        const std::string path = File(testCase.pszName);
        TypeInto(ActiveView(), IDC_HFILE_HEADER, QStringLiteral("x"));
        m_messages.QueueAnswer(testCase.nAnswer);
        if (testCase.bSaved) AnswerFileDialog(path);
        const int nBefore = ChildCount();
        Command(ID_FILE_CLOSE);
        ASSERT_FALSE(m_messages.Messages().empty());
        EXPECT_EQ(m_messages.Messages().back().strText, "Save changes to " + strTitle + "?");
        EXPECT_EQ(m_messages.Messages().back().nType, MB_YESNOCANCEL);
        EXPECT_EQ(ChildCount(), testCase.bClosed ? nBefore - 1 : nBefore);
        EXPECT_EQ(std::filesystem::exists(path), testCase.bSaved);
    }
}

TEST_F(DocumentCommandsTest, CloseBoxOfTheLastFrameAsksAndCancelKeepsIt) {
    Start();
    TypeInto(ActiveView(), IDC_HFILE_HEADER, QStringLiteral("x"));
    m_messages.QueueAnswer(IDCANCEL);
    QtSubWindow(*ActiveChild())->close();
    ProcessEvents();
    EXPECT_EQ(ChildCount(), 1);
    EXPECT_EQ(m_messages.Texts(), (std::vector<CString>{"Save changes to Quillmark1?"}));
    m_messages.QueueAnswer(IDNO);
    QtSubWindow(*ActiveChild())->close();
    ProcessEvents();
    EXPECT_EQ(ChildCount(), 0);
    EXPECT_EQ(MenuBarTexts(), (std::vector<std::string>{"&File", "&View", "Cl&ass", "&Help"}));
}

// What is typed in one window of a document shows in its other windows as it is typed, where
// the user is in them staying put; saving writes what all of them show.
TEST_F(DocumentCommandsTest, WindowsOfOneDocumentStayInStepAndSaveWhatTheyShow) {
    Start();
    CQuillmarkView& first = ActiveView();
    TypeInto(first, IDC_HFILE_HEADER, QStringLiteral("alone"));
    Command(ID_WINDOW_NEW);  // starts from what the first shows, typed text included
    CQuillmarkView& second = ActiveView();
    ASSERT_NE(&first, &second);
    EXPECT_EQ(BoxText(second, IDC_HFILE_HEADER), BoxText(first, IDC_HFILE_HEADER));
    EXPECT_TRUE(BoxText(second, IDC_HFILE_HEADER).endsWith(QStringLiteral("alone")));

    PutCaret(*first.GetDlgItem(IDC_HFILE_HEADER), {1, 3});
    TypeInto(second, IDC_HFILE_HEADER, QStringLiteral(" second"));
    TypeInto(first, IDC_CPPFILE_HEADER, QStringLiteral("first"));
    for (const int nIDC : {IDC_HFILE_HEADER, IDC_CPPFILE_HEADER}) {
        EXPECT_EQ(BoxText(first, nIDC), BoxText(second, nIDC)) << nIDC;
    }
    EXPECT_TRUE(BoxText(first, IDC_HFILE_HEADER).endsWith(QStringLiteral("alone second")));
    EXPECT_EQ(CaretPlace(*first.GetDlgItem(IDC_HFILE_HEADER)), (TextPlace{1, 3}));

    AnswerFileDialog(File("two views"));
    Command(ID_FILE_SAVE);
    EXPECT_EQ(ReadFileBytes(File("two views")),
              DocumentBytes(std::string(DefaultTemplates::kHFileHeader) + "alone second",
                            std::string(DefaultTemplates::kCppFileHeader) + "first"));

    second.GetParentFrame()->MDIActivate();
    ClickButton(*second.GetDlgItem(IDC_DEFAULTS));
    EXPECT_EQ(BoxText(first, IDC_HFILE_HEADER), BoxText(second, IDC_HFILE_HEADER));
    EXPECT_FALSE(BoxText(first, IDC_HFILE_HEADER).contains(QStringLiteral("alone")));
    EXPECT_TRUE(IsEnabled(ID_FILE_SAVE));
}

// A document written in Windows-1252 keeps its bytes through its windows: each shows the
// other's typing, and what is saved is the document's own encoding.
TEST_F(DocumentCommandsTest, WindowsOfAWindows1252DocumentShareItsEncoding) {
    WriteDocument(File("legacy"), "// caf\xE9\r\n", "// cpp");
    Start(File("legacy"));
    CQuillmarkView& first = ActiveView();
    Command(ID_WINDOW_NEW);
    TypeInto(ActiveView(), IDC_CPPFILE_HEADER, QString::fromUtf8(" é"));
    EXPECT_EQ(BoxText(first, IDC_CPPFILE_HEADER), QString::fromUtf8("// cpp é"));
    Command(ID_FILE_SAVE);
    EXPECT_EQ(ReadFileBytes(File("legacy")), DocumentBytes("// caf\xE9\r\n", "// cpp \xE9"));

    // A character Windows-1252 lacks, typed in the first: both windows go over to UTF-8.
    TypeInto(first, IDC_HFILE_HEADER, QString::fromUtf8("→"));
    EXPECT_EQ(BoxText(ActiveView(), IDC_HFILE_HEADER), QString::fromUtf8("// café\n→"));
    Command(ID_FILE_SAVE);
    EXPECT_EQ(ReadFileBytes(File("legacy")),
              DocumentBytes("// caf\xC3\xA9\r\n\xE2\x86\x92", "// cpp \xC3\xA9"));
}

// File > Open on a source file, which reads as two fragments and the rest of the file: a
// question says so first; No opens nothing, Yes opens it, and what follows the two texts is
// saved back after them, so that no byte of the file is lost.
TEST_F(DocumentCommandsTest, AFileThatIsNoTemplateDocumentOpensAfterAQuestionAndKeepsItsBytes) {
    const std::string strHeader = TestData("worked/Shape.h");
    WriteFileBytes(File("Shape.h"), strHeader);
    Start();
    const std::string strQuestion =
        File("Shape.h") +
        "\ndoes not look like a template document: more bytes follow its two texts.\n"
        "Open it anyway?";
    m_messages.QueueAnswer(IDNO);
    AnswerFileDialog(File("Shape.h"));
    Command(ID_FILE_OPEN);
    EXPECT_EQ(m_messages.Texts(), (std::vector<CString>{CString(strQuestion)}));
    EXPECT_EQ(ChildCount(), 1);
    EXPECT_EQ(ActiveChild()->GetTitle(), CString("Quillmark1"));

    m_messages.QueueAnswer(IDYES);
    AnswerFileDialog(File("Shape.h"));
    Command(ID_FILE_OPEN);
    ASSERT_EQ(ChildCount(), 2);
    EXPECT_EQ(ActiveChild()->GetTitle(), CString("Shape.h"));
    AnswerFileDialog(File("copy"));
    Command(ID_FILE_SAVE_AS);  // unedited: the same bytes
    EXPECT_EQ(ReadFileBytes(File("copy")), strHeader);

    TypeInto(ActiveView(), IDC_HFILE_HEADER, QStringLiteral("x"));
    PressKey(Qt::Key_S, Qt::ControlModifier);
    const size_t nFirst = static_cast<unsigned char>(strHeader[0]);
    const size_t nSecond = static_cast<unsigned char>(strHeader[1 + nFirst]);
    EXPECT_EQ(ReadFileBytes(File("copy")),
              TemplateDocumentBytes(strHeader.substr(1, nFirst) + "x",
                                    strHeader.substr(2 + nFirst, nSecond)) +
                  strHeader.substr(2 + nFirst + nSecond));
}

TEST_F(DocumentCommandsTest, OpeningAnOpenDocumentActivatesItsWindow) {
    WriteDocument(File("doc"), "h", "cpp");
    Start(File("doc"));
    Command(ID_FILE_NEW);
    AnswerFileDialog(File("doc"));
    Command(ID_FILE_OPEN);
    EXPECT_EQ(ChildCount(), 2);
    EXPECT_EQ(ActiveChild()->GetTitle(), CString("doc"));
}

TEST_F(DocumentCommandsTest, FailedSaveKeepsTheDocumentModified) {
    Start();
    TypeInto(ActiveView(), IDC_HFILE_HEADER, QStringLiteral("x"));
    AnswerFileDialog(File("no such folder/doc"));
    Command(ID_FILE_SAVE);
    ASSERT_EQ(m_messages.Messages().size(), 1u);
    EXPECT_EQ(m_messages.Texts()[0].str().rfind("Cannot save \"", 0), 0u);
    EXPECT_TRUE(ActiveView().GetDocument()->IsModified());
    EXPECT_EQ(ActiveChild()->GetTitle(), CString("Quillmark1"));
}

TEST_F(DocumentCommandsTest, ExitAsksForEveryModifiedDocumentAndCancelKeepsAll) {
    Start();
    TypeInto(ActiveView(), IDC_HFILE_HEADER, QStringLiteral("x"));
    Command(ID_FILE_NEW);
    Command(ID_FILE_NEW);
    TypeInto(ActiveView(), IDC_HFILE_HEADER, QStringLiteral("y"));
    m_messages.QueueAnswer(IDNO);
    m_messages.QueueAnswer(IDCANCEL);
    Command(ID_APP_EXIT);
    EXPECT_EQ(m_messages.Texts(),
              (std::vector<CString>{"Save changes to Quillmark1?", "Save changes to Quillmark3?"}));
    EXPECT_EQ(ChildCount(), 3);
    EXPECT_TRUE(QtMainWindow(Frame())->isVisible());

    m_messages.QueueAnswer(IDNO);
    m_messages.QueueAnswer(IDNO);
    Command(ID_APP_EXIT);
    EXPECT_EQ(ChildCount(), 0);
    EXPECT_FALSE(QtMainWindow(Frame())->isVisible());
}
