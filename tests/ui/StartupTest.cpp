/*
 * Runs the program's startup with different command lines and recent-file entries and checks what
 * the user then sees: child windows, titles, menu bar, box texts and messages. A test first writes
 * the files and the profile entry it needs, then calls the fixture's Start, and only afterwards
 * looks at the frame. What can be seen only while the About box is open is gathered by an action
 * handed to Start and checked once Start has returned.
 */
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <filesystem>

#include "DocumentFiles.h"
#include "ShellFixture.h"
#include "document/CQuillmarkDoc.h"
#include "document/DefaultTemplates.h"
#include "framework/core/Profile.h"
#include "framework/gui/CDialog.h"
#include "framework/gui/CMDIChildWnd.h"
#include "framework/gui/CommandIds.h"
#include "framework/gui/qt/QtFrameNative.h"
#include "resources/ResourceIds.h"
#include "support/UserInput.h"
#include "ui/CQuillmarkApp.h"
#include "ui/CQuillmarkMainFrame.h"
#include "ui/CQuillmarkView.h"

namespace {

// The menu bar without a child window and with one: only the second has "&Window".
const std::vector<std::string> kMenu2 = {"&File", "&View", "Cl&ass", "&Help"};
const std::vector<std::string> kMenu3 = {"&File", "&View", "Cl&ass", "&Window", "&Help"};

// The templates hold CR LF, while a text box gives its lines back with a bare LF: "a\r\nb" becomes
// "a\nb" here, so that the two compare equal.
QString Shown(std::string_view bytes) {
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()))
        .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

class StartupTest : public ShellFixture {
protected:
    // Must come before Start, since the entry decides which document startup opens.
    void SetFile1(const std::string& path) {
        Profile(ProfilePath()).WriteProfileString("Recent File List", "File1", path.c_str());
    }

    void ExpectCannotOpenAndNoWindow(const std::string& missing) {
        EXPECT_EQ(ChildCount(), 0);
        EXPECT_EQ(MenuBarTexts(), kMenu2);
        // An ASSERT, as the next line takes the first message; when it fails, it leaves only this
        // helper, not the calling test.
        ASSERT_EQ(m_messages.Messages().size(), 1u);
        const std::string text = m_messages.Texts()[0].str();
        // A search from position 0 backwards can match only at the start, so this tests a prefix
        // and leaves the rest of the message open.
        EXPECT_EQ(text.rfind("Cannot open \"" + missing + "\"", 0), 0u) << text;
        EXPECT_TRUE(QtMainWindow(Frame())->isVisible());
    }
};

}  // namespace

TEST_F(StartupTest, EmptyProfileGivesOneNewMaximisedDocumentThenTheAboutBox) {
    CString strVersion;
    bool bMainWindowShown = false;
    Start("", [&](CDialog& about) {
        // Taken while the box is still open: after Start, a visible window would no longer tell
        // which of the two came first.
        bMainWindowShown = QtMainWindow(Frame())->isVisible();
        about.GetDlgItem(IDC_VERSION)->GetWindowText(strVersion);
        PressEnter(about);
    });
    EXPECT_TRUE(bMainWindowShown) << "the About box comes after the main window";
    EXPECT_EQ(strVersion, CString("2.0.000"));
    ASSERT_EQ(ChildCount(), 1);
    EXPECT_TRUE(QtSubWindow(*ActiveChild())->isMaximized());
    EXPECT_EQ(ActiveChild()->GetTitle(), CString("Quillmark1"));
    EXPECT_EQ(MenuBarTexts(), kMenu3);
    EXPECT_FALSE(ActiveView().GetDocument()->IsModified());
    EXPECT_EQ(BoxText(ActiveView(), IDC_HFILE_HEADER), Shown(DefaultTemplates::kHFileHeader));
    EXPECT_EQ(BoxText(ActiveView(), IDC_CPPFILE_HEADER), Shown(DefaultTemplates::kCppFileHeader));
    EXPECT_TRUE(m_messages.Messages().empty());
}

TEST_F(StartupTest, TheAboutBoxShowsTheProgramsIcon) {
    QImage shown;
    Start("", [&](CDialog& about) {
        for (const QLabel* pLabel : QtWidget(about)->findChildren<QLabel*>()) {
            if (!pLabel->pixmap().isNull()) shown = pLabel->pixmap().toImage();
        }
        PressEnter(about);
    });
    ASSERT_FALSE(shown.isNull());
    const QIcon titleBarIcon = QtMainWindow(Frame())->windowIcon();
    ASSERT_FALSE(titleBarIcon.isNull());
    // The icon is rendered at the size of the label's image, since images of different sizes never
    // compare equal.
    EXPECT_EQ(shown, titleBarIcon.pixmap(shown.size()).toImage());
}

TEST_F(StartupTest, CommandLineDocumentOpensMaximisedWhateverFile1Says) {
    std::filesystem::create_directory(File("my docs"));
    const std::string path = File("my docs/house style");
    WriteDocument(path, "// house\r\n", "// cpp\r\n");
    WriteDocument(File("other"), "// other\r\n", "");
    SetFile1(File("other"));

    // The arguments after the program name, joined by single blanks, are the one path.
    const std::string strFirst = File("my"), strSecond = "docs/house style";
    // The path is cut at its first blank only: the second argument, "docs/house style", keeps a
    // blank of its own, which has to survive the joining.
    char* argv[] = {const_cast<char*>("quillmark"), const_cast<char*>(strFirst.c_str()),
                    const_cast<char*>(strSecond.c_str())};
    CQuillmarkApp commandLine;
    commandLine.SetCommandLine(3, argv);
    ASSERT_EQ(commandLine.m_strCmdLine.str(), path);

    Start(path);
    ASSERT_EQ(ChildCount(), 1);
    EXPECT_EQ(ActiveChild()->GetTitle(), CString("house style"));
    EXPECT_TRUE(QtSubWindow(*ActiveChild())->isMaximized());
    // The text tells the two documents apart: "// other" here would mean that File1 had won.
    EXPECT_EQ(BoxText(ActiveView(), IDC_HFILE_HEADER), QStringLiteral("// house\n"));
}

TEST_F(StartupTest, File1OpensInsteadOfANewDocument) {
    WriteDocument(File("last"), "// last\r\n", "// cpp\r\n");
    SetFile1(File("last"));
    Start();
    ASSERT_EQ(ChildCount(), 1);
    EXPECT_EQ(ActiveChild()->GetTitle(), CString("last"));
    EXPECT_TRUE(QtSubWindow(*ActiveChild())->isMaximized());
}

TEST_F(StartupTest, MissingCommandLineDocumentGivesTheMessageAndNoWindow) {
    Start(File("missing"));
    ExpectCannotOpenAndNoWindow(File("missing"));
}

TEST_F(StartupTest, MissingFile1GivesTheMessageAndNoWindow) {
    SetFile1(File("missing"));
    Start();
    ExpectCannotOpenAndNoWindow(File("missing"));
}
