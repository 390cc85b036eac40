/*
 * Drives the document commands through the running shell, by command, key or close box, and checks
 * frame titles, questions, file dialogs and the bytes on disk. Start gives the main frame with one
 * document window, and later steps work on whichever window is active. Answers to message boxes
 * and file dialogs are queued before the command that asks for them, because the command does not
 * return until it has its answer. Closing a subwindow directly is followed by ProcessEvents before
 * the frames are counted.
 */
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
#include "ui/CQuillmarkMainFrame.h"
#include "ui/CQuillmarkView.h"

namespace {

std::vector<std::string> FrameTitles(CQuillmarkMainFrame& frame) {
    std::vector<std::string> titles;
    for (CMDIChildWnd* pChild : frame.GetChildren()) titles.push_back(pChild->GetTitle().str());
    return titles;
}

// The expected bytes come from the tests' own writer and not from a save, so an error in the
// program's format cannot hide on both sides of a comparison.
const std::string kNewDocumentBytes = DocumentBytes(std::string(DefaultTemplates::kHFileHeader),
                                                    std::string(DefaultTemplates::kCppFileHeader));

using DocumentCommandsTest = ShellFixture;

}  // namespace

// The ":n" suffix belongs to a document with more than one frame: it appears with the second
// window and goes away when one is left.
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
    // A copy taken before anything closes, so the indexes stay those of the four titles above: 3
    // is "Quillmark2:3" and 1 is "Quillmark2:1". The frame that remains was "Quillmark2:2" and is
    // plain "Quillmark2" again.
    const std::vector<CMDIChildWnd*> children = Frame().GetChildren();
    QtSubWindow(*children[3])->close();
    QtSubWindow(*children[1])->close();
    ProcessEvents();
    EXPECT_EQ(FrameTitles(Frame()), (std::vector<std::string>{"Quillmark1", "Quillmark2"}));
    EXPECT_TRUE(m_messages.Messages().empty());
    // New documents go on counting from the last number given, whatever has been closed, and extra
    // windows use up no number.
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
    // The size is a literal on purpose: a changed default template would alter both sides of the
    // next comparison, but it fails here.
    EXPECT_EQ(bytes.size(), 734u);
    EXPECT_EQ(bytes, kNewDocumentBytes);
    EXPECT_EQ(ActiveChild()->GetTitle(), CString("fresh"));

    // No answer is queued, as the document was just saved and closing it has nothing to ask.
    Command(ID_FILE_CLOSE);
    EXPECT_EQ(ChildCount(), 0);
    AnswerFileDialog(File("fresh"));
    Command(ID_FILE_OPEN);
    EXPECT_EQ(FileDialogTitles().back(), "Open");
    ASSERT_EQ(ChildCount(), 1);
    EXPECT_TRUE(QtSubWindow(*ActiveChild())->isMaximized());
    // The texts are compared in the view's own data, so this covers the reading of the file as
    // well as its opening.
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
    // The .cpp text comes last in the file and typing adds at its end, so the final 7 bytes are
    // the 7 characters typed.
    EXPECT_EQ(bytes.substr(bytes.size() - 7), "// more") << "saving takes the boxes' text in";

    // With a path, Save asks for none.
    TypeInto(ActiveView(), IDC_HFILE_HEADER, QStringLiteral("!"));
    Command(ID_FILE_SAVE);
    // Still the one dialog of the first save; the second went straight to the path chosen then.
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
    // Each round works on a new document, because Cancel leaves its own open and modified. The
    // window counts before and after closing are 2 and 2 for Cancel, then 3 and 2 for No and for
    // Yes.
    for (const auto& testCase : kCases) {
        SCOPED_TRACE(testCase.pszName);
        Command(ID_FILE_NEW);
        const CString strTitle = ActiveChild()->GetTitle();
        const std::string path = File(testCase.pszName);
        TypeInto(ActiveView(), IDC_HFILE_HEADER, QStringLiteral("x"));
        m_messages.QueueAnswer(testCase.nAnswer);
        // A new document has no path, so Yes leads on to a file dialog; the other answers never
        // get that far.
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
    // Comparing the whole list also proves that the question came once only.
    EXPECT_EQ(m_messages.Texts(), (std::vector<CString>{"Save changes to Quillmark1?"}));
    m_messages.QueueAnswer(IDNO);
    QtSubWindow(*ActiveChild())->close();
    ProcessEvents();
    EXPECT_EQ(ChildCount(), 0);
    // With the last document window gone the frame shows its shorter menu, in which "Cl&ass"
    // stays.
    EXPECT_EQ(MenuBarTexts(), (std::vector<std::string>{"&File", "&View", "Cl&ass", "&Help"}));
}

TEST_F(DocumentCommandsTest, TwoViewsOfOneDocumentSaveTheLastViewsText) {
    Start();
    CQuillmarkView& first = ActiveView();
    Command(ID_WINDOW_NEW);
    CQuillmarkView& second = ActiveView();
    ASSERT_NE(&first, &second);
    TypeInto(first, IDC_HFILE_HEADER, QStringLiteral("first"));
    TypeInto(second, IDC_HFILE_HEADER, QStringLiteral("second"));
    EXPECT_EQ(BoxText(first, IDC_HFILE_HEADER).endsWith(QStringLiteral("first")), true)
        << "views do not update one another";
    // One save covers both views, but the document holds a single header text. What the second
    // view shows reaches the file, and what was typed in the first is lost from it.
    AnswerFileDialog(File("two views"));
    Command(ID_FILE_SAVE);
    const std::string bytes = ReadFileBytes(File("two views"));
    EXPECT_NE(bytes.find("second"), std::string::npos);
    EXPECT_EQ(bytes.find("first"), std::string::npos);
}

TEST_F(DocumentCommandsTest, OpeningAnOpenDocumentActivatesItsWindow) {
    WriteDocument(File("doc"), "h", "cpp");
    Start(File("doc"));
    Command(ID_FILE_NEW);
    AnswerFileDialog(File("doc"));
    Command(ID_FILE_OPEN);
    // One window from Start and one from New: opening the same path again adds no third.
    EXPECT_EQ(ChildCount(), 2);
    EXPECT_EQ(ActiveChild()->GetTitle(), CString("doc"));
}

TEST_F(DocumentCommandsTest, FailedSaveKeepsTheDocumentModified) {
    Start();
    TypeInto(ActiveView(), IDC_HFILE_HEADER, QStringLiteral("x"));
    AnswerFileDialog(File("no such folder/doc"));
    Command(ID_FILE_SAVE);
    ASSERT_EQ(m_messages.Messages().size(), 1u);
    // Finding the text at position 0 is a test for the beginning alone; the path and the reason
    // that follow are left open.
    EXPECT_EQ(m_messages.Texts()[0].str().rfind("Cannot save \"", 0), 0u);
    EXPECT_TRUE(ActiveView().GetDocument()->IsModified());
    // The title shows that the path of a failed save is not taken over as the document's name.
    EXPECT_EQ(ActiveChild()->GetTitle(), CString("Quillmark1"));
}

TEST_F(DocumentCommandsTest, ExitAsksForEveryModifiedDocumentAndCancelKeepsAll) {
    Start();
    TypeInto(ActiveView(), IDC_HFILE_HEADER, QStringLiteral("x"));
    Command(ID_FILE_NEW);
    Command(ID_FILE_NEW);
    TypeInto(ActiveView(), IDC_HFILE_HEADER, QStringLiteral("y"));
    // Two answers for three documents: Quillmark2 is unmodified and is passed over. The No for
    // Quillmark1 closes nothing yet, since the Cancel for Quillmark3 calls off the whole exit.
    m_messages.QueueAnswer(IDNO);
    m_messages.QueueAnswer(IDCANCEL);
    Command(ID_APP_EXIT);
    EXPECT_EQ(m_messages.Texts(),
              (std::vector<CString>{"Save changes to Quillmark1?", "Save changes to Quillmark3?"}));
    EXPECT_EQ(ChildCount(), 3);
    EXPECT_TRUE(QtMainWindow(Frame())->isVisible());

    // Both questions come again, so the earlier No did not mark Quillmark1 as unmodified.
    m_messages.QueueAnswer(IDNO);
    m_messages.QueueAnswer(IDNO);
    Command(ID_APP_EXIT);
    EXPECT_EQ(ChildCount(), 0);
    EXPECT_FALSE(QtMainWindow(Frame())->isVisible());
}
