/*
 * Drives a document window as a user would, with typing, buttons, menu commands and printing, and
 * checks the boxes, the document behind them and the bytes on disk. Text passes through three
 * stages: typing changes a box and marks the document, an exchange copies the boxes into the
 * document, and saving writes it in the encoding chosen for it. Dialogs that a command opens run
 * inside that command, so their answers are set up before it. The print test compares the pages of
 * a PDF with those of the preview.
 */
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QRegularExpression>
#include <filesystem>

#include "DialogTestSupport.h"
#include "DocumentFiles.h"
#include "ShellFixture.h"
#include "ShownDialogHandler.h"
#include "document/CQuillmarkDoc.h"
#include "document/DefaultTemplates.h"
#include "framework/gui/CButton.h"
#include "framework/gui/CMDIChildWnd.h"
#include "framework/gui/CommandIds.h"
#include "framework/gui/qt/QtFrameNative.h"
#include "resources/ResourceIds.h"
#include "support/ModalScript.h"
#include "support/UserInput.h"
#include "ui/CQuillmarkMainFrame.h"
#include "ui/CQuillmarkView.h"

namespace {

using ViewTest = ShellFixture;

void ClickViewButton(CQuillmarkView& view, int nIDC) { ClickButton(*view.GetDlgItem(nIDC)); }

}  // namespace

TEST_F(ViewTest, TypingMarksTheDocumentButFillingDoesNot) {
    Start();
    CQuillmarkView& view = ActiveView();
    // Fills the boxes from the document. This changes their text just as typing does, yet must not
    // count as an edit.
    view.UpdateData(FALSE);
    EXPECT_FALSE(view.GetDocument()->IsModified());
    TypeInto(view, IDC_HFILE_HEADER, QStringLiteral("a"));
    EXPECT_TRUE(view.GetDocument()->IsModified());
    EXPECT_EQ(view.m_pFileInfo->m_strHFileHeader.view(), DefaultTemplates::kHFileHeader)
        << "typed text reaches the document only at the next exchange";
}

TEST_F(ViewTest, AltWithALetterThatIsNoMenuOrMnemonicBeepsAndLeavesTheDocumentAlone) {
    Start();
    CQuillmarkView& view = ActiveView();
    // Two boxes with two key presses each give the four beeps expected below.
    for (const int nIDC : {IDC_HFILE_HEADER, IDC_CPPFILE_HEADER}) {
        Edit(view, nIDC)->setFocus(Qt::MouseFocusReason);
        const QString before = BoxText(view, nIDC);
        PressKey(Qt::Key_Q, Qt::AltModifier);
        PressKey(Qt::Key_Z, Qt::AltModifier | Qt::ShiftModifier);
        EXPECT_EQ(BoxText(view, nIDC), before);
    }
    EXPECT_FALSE(view.GetDocument()->IsModified());
    EXPECT_EQ(m_messages.Beeps(), 4);
    // A menu's letter still opens it, without a beep or a typed letter.
    PressKey(Qt::Key_F, Qt::AltModifier);
    EXPECT_EQ(m_messages.Beeps(), 4);
    // An open menu would go on taking the keyboard and mouse input, so it is closed before the
    // test ends.
    if (QWidget* pPopup = QApplication::activePopupWidget()) pPopup->close();
    EXPECT_FALSE(view.GetDocument()->IsModified());
}

TEST_F(ViewTest, DefaultsPutTheDefaultTemplatesBackAndMarkTheDocument) {
    WriteDocument(File("own"), "// mine\r\n", "// also mine\r\n");
    Start(File("own"));
    CQuillmarkView& view = ActiveView();
    EXPECT_FALSE(view.GetDocument()->IsModified());
    ClickViewButton(view, IDC_DEFAULTS);
    EXPECT_TRUE(view.GetDocument()->IsModified());
    EXPECT_EQ(view.m_pFileInfo->m_strHFileHeader.view(), DefaultTemplates::kHFileHeader);
    EXPECT_EQ(view.m_pFileInfo->m_strCppFileHeader.view(), DefaultTemplates::kCppFileHeader);
    EXPECT_TRUE(BoxText(view, IDC_HFILE_HEADER).startsWith(QStringLiteral("////")));
    Command(ID_FILE_SAVE);
    // The file held two short texts before, so this size is reached only if both default templates
    // were written.
    EXPECT_EQ(ReadFileBytes(File("own")).size(), 734u);

    // On a document that is not modified, even when it holds the defaults already.
    ClickViewButton(view, IDC_DEFAULTS);
    // Saving cleared the mark, so it can only come from this second click, although the click
    // changes no text.
    EXPECT_TRUE(view.GetDocument()->IsModified());
}

TEST_F(ViewTest, CreateClassTakesTheBoxesIntoTheDocument) {
    Start();
    CQuillmarkView& view = ActiveView();
    const std::string before = Dump(view.m_desc);
    TypeInto(view, IDC_CPPFILE_HEADER, QStringLiteral("// typed"));
    ModalScript script;
    // Queued before the click, because the click opens the dialog and comes back only when the
    // dialog has closed.
    script.Expect(IDD_CREATE_CLASS, [](CDialog& createClass) { PressEscape(createClass); });
    ClickViewButton(view, IDC_GENERATE_CLASS);
    // The boxes go into the document before the dialog opens, so they stay there even though the
    // dialog is cancelled. TypeInto adds at the end of the box, hence the test of the ending.
    EXPECT_TRUE(view.m_pFileInfo->m_strCppFileHeader.view().ends_with("// typed"));
    EXPECT_EQ(Dump(view.m_desc), before) << "cancelled: the description stays as it was";
}

TEST_F(ViewTest, EachWindowHasItsOwnClassDescription) {
    Start();
    CQuillmarkView& first = ActiveView();
    // Set in the first window only; a description shared through the document would show up in the
    // second window too.
    first.m_desc.m_spec.m_strClassName = "CShape";
    Command(ID_WINDOW_NEW);
    EXPECT_NE(&ActiveView(), &first);
    EXPECT_EQ(ActiveView().m_desc.m_spec.m_strClassName, CString(""));
}

TEST_F(ViewTest, Windows1252DocumentShowsItsCharactersAndSavesBackByteIdentical) {
    // "é" and "€" in Windows-1252, a lone byte 0x81 that it leaves undefined, CR LF lines.
    const std::string strH = "// caf\xE9\r\n// \x80 5\r\n";
    // The undefined byte is shown as the character of the same number, U+0081, so that saving can
    // turn it back into 0x81.
    const std::string strCpp = "// \x81 end";
    const std::string bytes = DocumentBytes(strH, strCpp);
    WriteFileBytes(File("legacy"), bytes);
    Start(File("legacy"));
    CQuillmarkView& view = ActiveView();
    EXPECT_EQ(BoxText(view, IDC_HFILE_HEADER), QString::fromUtf8("// café\n// € 5\n"));
    EXPECT_EQ(BoxText(view, IDC_CPPFILE_HEADER), QString::fromUtf8("// \u0081 end"));

    // The answer has to be waiting before the command asks for a file name.
    AnswerFileDialog(File("copy"));
    Command(ID_FILE_SAVE_AS);
    EXPECT_EQ(ReadFileBytes(File("copy")), bytes);

    // What Windows-1252 can take stays Windows-1252.
    TypeInto(view, IDC_CPPFILE_HEADER, QString::fromUtf8("ü"));
    // After Save As the document belongs to "copy", so a plain save goes there, and "ü" is added
    // as the single byte FC.
    Command(ID_FILE_SAVE);
    EXPECT_EQ(ReadFileBytes(File("copy")), DocumentBytes(strH, strCpp + "\xFC"));
}

TEST_F(ViewTest, CharacterWindows1252CannotTakeTurnsTheDocumentIntoUtf8) {
    WriteDocument(File("legacy"), "// caf\xE9\r\n", "// cpp");
    Start(File("legacy"));
    Command(ID_WINDOW_NEW);  // a second view of the document keeps its encoding too
    TypeInto(ActiveView(), IDC_CPPFILE_HEADER, QString::fromUtf8(" →"));
    Command(ID_FILE_SAVE);
    // One file has one encoding: the arrow, which Windows-1252 lacks, also turns the untouched "é"
    // from E9 into C3 A9.
    EXPECT_EQ(ReadFileBytes(File("legacy")),
              DocumentBytes("// caf\xC3\xA9\r\n", "// cpp \xE2\x86\x92"));
}

TEST_F(ViewTest, Utf8DocumentStaysUtf8) {
    WriteDocument(File("modern"), "// caf\xC3\xA9\r\n", "");
    Start(File("modern"));
    EXPECT_EQ(BoxText(ActiveView(), IDC_HFILE_HEADER), QString::fromUtf8("// café\n"));
    TypeInto(ActiveView(), IDC_CPPFILE_HEADER, QString::fromUtf8("ü"));
    Command(ID_FILE_SAVE);
    // Windows-1252 could take "ü" as FC, but the document was opened as UTF-8 and stays so: C3 BC.
    EXPECT_EQ(ReadFileBytes(File("modern")), DocumentBytes("// caf\xC3\xA9\r\n", "\xC3\xBC"));
}

TEST_F(ViewTest, Windows1252TextThatWouldReadBackAsUtf8IsSavedAsUtf8) {
    // In Windows-1252, "ß€" is DF 80, which is also UTF-8 for another character: a file of
    // such bytes alone would open showing what nobody typed.
    WriteDocument(File("legacy"), "// caf\xE9", "");
    Start(File("legacy"));
    // The "é" has to go: its byte E9 followed by no continuation byte is not valid UTF-8 and would
    // keep the file from being mistaken for it.
    ClearText(*ActiveView().GetDlgItem(IDC_HFILE_HEADER));
    TypeInto(ActiveView(), IDC_HFILE_HEADER, QString::fromUtf8("ß€"));
    Command(ID_FILE_SAVE);
    EXPECT_EQ(ReadFileBytes(File("legacy")), DocumentBytes("\xC3\x9F\xE2\x82\xAC", ""));
    // Closed and opened again, so that the box shows what is read from the file and not what was
    // still in memory.
    Command(ID_FILE_CLOSE);
    AnswerFileDialog(File("legacy"));
    Command(ID_FILE_OPEN);
    EXPECT_EQ(BoxText(ActiveView(), IDC_HFILE_HEADER), QString::fromUtf8("ß€"));
}

TEST_F(ViewTest, NoBreakSpacesAndLineSeparatorsAreSavedAsTheyStand) {
    // One in the document already, one typed: neither becomes a blank or a line feed.
    const std::string noBreakSpace = "\xC2\xA0", lineSeparator = "\xE2\x80\xA8";
    WriteDocument(File("spaces"), "// h", "// a" + noBreakSpace + "b ");
    Start(File("spaces"));
    // Qt's toPlainText gives U+00A0 back as a blank and U+2028 as a line feed, so a save built on
    // it alone would fail this test.
    TypeInto(ActiveView(), IDC_CPPFILE_HEADER, QString::fromUtf8("c\u00A0d\u2028e"));
    Command(ID_FILE_SAVE);
    EXPECT_EQ(ReadFileBytes(File("spaces")),
              DocumentBytes("// h", "// a" + noBreakSpace + "b c" + noBreakSpace + "d" +
                                        lineSeparator + "e"));
}

TEST_F(ViewTest, TheDocumentWindowHasOneBackgroundMaximisedOrTiled) {
    Start();
    // Large enough that the window reaches past the form on the right and below, which the two
    // ASSERTs on the sizes require.
    QtMainWindow(Frame())->resize(1600, 1200);
    ProcessEvents();
    const QColor face(192, 192, 192);
    for (const bool bTiled : {false, true}) {
        SCOPED_TRACE(bTiled ? "tiled" : "maximised");
        if (bTiled) Command(ID_WINDOW_TILE_HORZ);
        // Lets the new layout take effect before sizes and pixels are read.
        ProcessEvents();
        QMdiSubWindow* pSubWindow = QtSubWindow(*ActiveChild());
        EXPECT_EQ(pSubWindow->isMaximized(), !bTiled);
        const QImage content = pSubWindow->widget()->grab().toImage();
        const QSize form = QtWidget(ActiveView())->size();
        ASSERT_GT(content.width(), form.width() + 10);
        ASSERT_GT(content.height(), form.height() + 10);
        EXPECT_EQ(content.pixelColor(2, 2), face) << "the form";
        EXPECT_EQ(content.pixelColor(content.width() - 5, content.height() - 5), face)
            << "beyond the form";
        // More than 10 pixels of extra width keep this point, 5 past the form, inside the picture.
        EXPECT_EQ(content.pixelColor(form.width() + 5, 2), face) << "beside the form";
    }
}

namespace {

// The pages of a PDF file, as its page objects count them.
int PdfPageCount(const std::string& path) {
    // Read as Latin-1 below, each byte becomes one character, so binary parts of the file cannot
    // upset the search.
    const QByteArray bytes = QByteArray::fromStdString(ReadFileBytes(path));
    // The last class keeps out "/Type /Pages", the node that groups pages: "/Type /Page" followed
    // by a line end counts, one followed by "s" does not.
    static const QRegularExpression kPage(QStringLiteral("/Type\\s*/Page[^s]"));
    int nPages = 0;
    for (auto it = kPage.globalMatch(QString::fromLatin1(bytes)); it.hasNext(); it.next()) ++nPages;
    return nPages;
}

// The fonts the text of a PDF file is drawn in, as its font objects name them.
QStringList PdfFontNames(const std::string& path) {
    const QByteArray bytes = QByteArray::fromStdString(ReadFileBytes(path));
    // Takes the name up to the next blank or slash. An embedded subset has a tag in front, as in
    // "ABCDEF+SomeMono", so callers should look for a part of the name.
    static const QRegularExpression kFont(QStringLiteral("/BaseFont\\s*/([^\\s/]+)"));
    QStringList names;
    for (auto it = kFont.globalMatch(QString::fromLatin1(bytes)); it.hasNext();) {
        names.append(it.next().captured(1));
    }
    return names;
}

}  // namespace

TEST_F(ViewTest, CtrlPPrintsTheTemplatesOnPagesThatThePreviewShowsToo) {
    std::string strLong;  // several pages long
    for (int i = 0; i < 300; ++i) strLong += "// line " + std::to_string(i) + "\r\n";
    WriteDocument(File("long"), "// h\r\n", strLong);
    Start(File("long"));
    const std::string pdf = File("printed.pdf");
    // Has to exist before the key press, which returns only after the dialog has closed.
    ShownDialogHandler<QPrintDialog> printDialog([&](QPrintDialog& dialog) {
        // To a PDF file, whatever printers the machine has.
        auto* pPrinters = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
        // A failing ASSERT leaves only this action; the handler then rejects the dialog that is
        // still open, and the test goes on without hanging.
        ASSERT_NE(pPrinters, nullptr);
        const int nToFile = pPrinters->findText(QStringLiteral("Print to File (PDF)"));
        ASSERT_GE(nToFile, 0);
        pPrinters->setCurrentIndex(nToFile);
        auto* pFileName = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
        ASSERT_NE(pFileName, nullptr);
        pFileName->setText(QString::fromStdString(pdf));
        dialog.accept();
    });
    PressKey(Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(printDialog.WasShown());
    const int nPrinted = PdfPageCount(pdf);
    EXPECT_GT(nPrinted, 3);
    const QStringList fonts = PdfFontNames(pdf);
    // Without this check a PDF with no text at all would pass the loop below.
    EXPECT_FALSE(fonts.isEmpty()) << "the pages carry text";
    for (const QString& font : fonts)
        EXPECT_TRUE(font.contains(QStringLiteral("Mono"))) << font.toStdString();

    int nPreviewed = 0;
    ShownDialogHandler<QPrintPreviewDialog> preview([&](QPrintPreviewDialog& dialog) {
        auto* pPages = dialog.findChild<QPrintPreviewWidget*>();
        ASSERT_NE(pPages, nullptr);
        // Read while the dialog is open, as its widget need not outlive it.
        nPreviewed = pPages->pageCount();
        dialog.reject();
    });
    Command(ID_FILE_PRINT_PREVIEW);
    EXPECT_TRUE(preview.WasShown());
    EXPECT_EQ(nPreviewed, nPrinted);
}
