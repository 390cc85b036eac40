#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <filesystem>

#include "DialogTestSupport.h"
#include "DocumentFiles.h"
#include "ShellFixture.h"
#include "ShownDialogHandler.h"
#include "document/CQuillmarkDoc.h"
#include "document/DefaultTemplates.h"
#include "framework/gui/CButton.h"
#include "framework/gui/CommandIds.h"
#include "resources/ResourceIds.h"
#include "support/ModalScript.h"
#include "support/UserInput.h"
#include "ui/CQuillmarkView.h"

namespace {

using ViewTest = ShellFixture;

void ClickViewButton(CQuillmarkView& view, int nIDC) { ClickButton(*view.GetDlgItem(nIDC)); }

}  // namespace

TEST_F(ViewTest, TypingMarksTheDocumentButFillingDoesNot) {
    Start();
    CQuillmarkView& view = ActiveView();
    view.UpdateData(FALSE);
    EXPECT_FALSE(view.GetDocument()->IsModified());
    TypeInto(view, IDC_HFILE_HEADER, QStringLiteral("a"));
    EXPECT_TRUE(view.GetDocument()->IsModified());
    EXPECT_EQ(view.m_pFileInfo->m_strHFileHeader.view(), DefaultTemplates::kHFileHeader)
        << "typed text reaches the document only at the next exchange";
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
    EXPECT_EQ(ReadFileBytes(File("own")).size(), 734u);

    // On a document that is not modified, even when it holds the defaults already.
    ClickViewButton(view, IDC_DEFAULTS);
    EXPECT_TRUE(view.GetDocument()->IsModified());
}

TEST_F(ViewTest, CreateClassTakesTheBoxesIntoTheDocument) {
    Start();
    CQuillmarkView& view = ActiveView();
    const std::string before = Dump(view.m_desc);
    TypeInto(view, IDC_CPPFILE_HEADER, QStringLiteral("// typed"));
    ModalScript script;
    script.Expect(IDD_CREATE_CLASS, [](CDialog& createClass) { PressEscape(createClass); });
    ClickViewButton(view, IDC_GENERATE_CLASS);
    EXPECT_TRUE(view.m_pFileInfo->m_strCppFileHeader.view().ends_with("// typed"));
    EXPECT_EQ(Dump(view.m_desc), before) << "cancelled: the description stays as it was";
}

TEST_F(ViewTest, EachWindowHasItsOwnClassDescription) {
    Start();
    CQuillmarkView& first = ActiveView();
    first.m_desc.m_spec.m_strClassName = "CShape";
    Command(ID_WINDOW_NEW);
    EXPECT_NE(&ActiveView(), &first);
    EXPECT_EQ(ActiveView().m_desc.m_spec.m_strClassName, CString(""));
}

TEST_F(ViewTest, Windows1252DocumentShowsItsCharactersAndSavesBackByteIdentical) {
    // "é" and "€" in Windows-1252, a lone byte 0x81 that it leaves undefined, CR LF lines.
    const std::string strH = "// caf\xE9\r\n// \x80 5\r\n";
    const std::string strCpp = "// \x81 end";
    const std::string bytes = DocumentBytes(strH, strCpp);
    WriteFileBytes(File("legacy"), bytes);
    Start(File("legacy"));
    CQuillmarkView& view = ActiveView();
    EXPECT_EQ(BoxText(view, IDC_HFILE_HEADER), QString::fromUtf8("// café\n// € 5\n"));
    EXPECT_EQ(BoxText(view, IDC_CPPFILE_HEADER), QString::fromUtf8("// \u0081 end"));

    AnswerFileDialog(File("copy"));
    Command(ID_FILE_SAVE_AS);
    EXPECT_EQ(ReadFileBytes(File("copy")), bytes);

    // What Windows-1252 can take stays Windows-1252.
    TypeInto(view, IDC_CPPFILE_HEADER, QString::fromUtf8("ü"));
    Command(ID_FILE_SAVE);
    EXPECT_EQ(ReadFileBytes(File("copy")), DocumentBytes(strH, strCpp + "\xFC"));
}

TEST_F(ViewTest, CharacterWindows1252CannotTakeTurnsTheDocumentIntoUtf8) {
    WriteDocument(File("legacy"), "// caf\xE9\r\n", "// cpp");
    Start(File("legacy"));
    Command(ID_WINDOW_NEW);  // a second view of the document keeps its encoding too
    TypeInto(ActiveView(), IDC_CPPFILE_HEADER, QString::fromUtf8(" →"));
    Command(ID_FILE_SAVE);
    EXPECT_EQ(ReadFileBytes(File("legacy")),
              DocumentBytes("// caf\xC3\xA9\r\n", "// cpp \xE2\x86\x92"));
}

TEST_F(ViewTest, Utf8DocumentStaysUtf8) {
    WriteDocument(File("modern"), "// caf\xC3\xA9\r\n", "");
    Start(File("modern"));
    EXPECT_EQ(BoxText(ActiveView(), IDC_HFILE_HEADER), QString::fromUtf8("// café\n"));
    TypeInto(ActiveView(), IDC_CPPFILE_HEADER, QString::fromUtf8("ü"));
    Command(ID_FILE_SAVE);
    EXPECT_EQ(ReadFileBytes(File("modern")), DocumentBytes("// caf\xC3\xA9\r\n", "\xC3\xBC"));
}

TEST_F(ViewTest, Windows1252TextThatWouldReadBackAsUtf8IsSavedAsUtf8) {
    // In Windows-1252, "ß€" is DF 80, which is also UTF-8 for another character: a file of
    // such bytes alone would open showing what nobody typed.
    WriteDocument(File("legacy"), "// caf\xE9", "");
    Start(File("legacy"));
    ClearText(*ActiveView().GetDlgItem(IDC_HFILE_HEADER));
    TypeInto(ActiveView(), IDC_HFILE_HEADER, QString::fromUtf8("ß€"));
    Command(ID_FILE_SAVE);
    EXPECT_EQ(ReadFileBytes(File("legacy")), DocumentBytes("\xC3\x9F\xE2\x82\xAC", ""));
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
    TypeInto(ActiveView(), IDC_CPPFILE_HEADER, QString::fromUtf8("c\u00A0d\u2028e"));
    Command(ID_FILE_SAVE);
    EXPECT_EQ(ReadFileBytes(File("spaces")),
              DocumentBytes("// h", "// a" + noBreakSpace + "b c" + noBreakSpace + "d" +
                                        lineSeparator + "e"));
}

TEST_F(ViewTest, CtrlPShowsThePrintDialogAndPrintsABlankPage) {
    Start();
    const std::string pdf = File("printed.pdf");
    ShownDialogHandler<QPrintDialog> printDialog([&](QPrintDialog& dialog) {
        // To a PDF file, whatever printers the machine has.
        auto* pPrinters = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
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
    EXPECT_TRUE(std::filesystem::exists(pdf));
}
