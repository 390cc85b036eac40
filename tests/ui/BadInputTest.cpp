// Input from outside the program that it cannot use: a damaged profile, a folder where a
// document should be, a document the user may not read. Each gives a clear message, and
// nothing is lost.
#include <sys/stat.h>
#include <unistd.h>

#include <QFileDialog>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <filesystem>

#include "DocumentFiles.h"
#include "ShellFixture.h"
#include "ShownDialogHandler.h"
#include "document/CQuillmarkDoc.h"
#include "framework/core/CRecentFileList.h"
#include "framework/core/Profile.h"
#include "framework/gui/CDialog.h"
#include "framework/gui/CMDIChildWnd.h"
#include "framework/gui/CommandIds.h"
#include "framework/gui/qt/QtFrameNative.h"
#include "resources/ResourceIds.h"
#include "support/QtUserInput.h"
#include "support/RunAsNobody.h"
#include "support/UserInput.h"
#include "ui/CQuillmarkApp.h"
#include "ui/CQuillmarkMainFrame.h"
#include "ui/CQuillmarkView.h"

namespace fs = std::filesystem;

namespace {

// Adds to ShellFixture the text of a refusal, a File Open driven through the real dialog, and a
// pair of helpers: one starts unsaved work, the other checks that a refused open left it alone.
class BadInputTest : public ShellFixture {
protected:
    // The closing full stop is added here, so pszReason comes without one: "/t/folder" and "Is a
    // directory" give: Cannot open "/t/folder": Is a directory.
    static CString CannotOpen(const std::string& path, const char* pszReason) {
        return CString("Cannot open \"" + path + "\": " + pszReason + ".");
    }

    // File Open through the platform's file dialog, in which the user types path and
    // presses Open. Returns whether the dialog was still open after that (it is then
    // cancelled); strDirectory gets the folder it showed.
    bool OpenThroughFileDialog(const std::string& path, QString* pstrDirectory = nullptr) {
        // Without a prompt to supply the name, the command asks through the dialog that the
        // handler below waits for.
        App().GetDocManager().SetFileNamePrompt(nullptr);
        bool bStillOpen = false;
        // Set up before the command, because the dialog opens and closes while Command runs;
        // bStillOpen has its value once Command returns.
        ShownDialogHandler<QFileDialog> fileDialog([&](QFileDialog& dialog) {
            ChooseFile(dialog, path.c_str());
            // Read right after the accept button: a file that is taken closes the dialog (false),
            // while a folder is entered and leaves it visible (true).
            bStillOpen = dialog.isVisible();
            if (pstrDirectory) *pstrDirectory = dialog.directory().absolutePath();
        });
        Command(ID_FILE_OPEN);
        EXPECT_TRUE(fileDialog.WasShown());
        return bStillOpen;
    }

    // A new document with text typed into it and not saved.
    void StartUnsavedWork() {
        Command(ID_FILE_NEW);
        TypeInto(ActiveView(), IDC_HFILE_HEADER, QStringLiteral("unsaved work"));
    }

    // The one child is asserted before ActiveView is used. The text is matched at its end, so
    // whatever a new document already holds in that box does not matter.
    void ExpectUnsavedWorkKept() {
        ASSERT_EQ(ChildCount(), 1);
        EXPECT_TRUE(ActiveView().GetDocument()->IsModified());
        EXPECT_TRUE(
            BoxText(ActiveView(), IDC_HFILE_HEADER).endsWith(QStringLiteral("unsaved work")));
    }
};

}  // namespace

TEST_F(BadInputTest, DamagedProfileKeepsWhatCanBeReadAndIsKeptAside) {
    WriteDocument(File("doc"), "// h\r\n", "// cpp\r\n");
    // The length is given because the literal starts with a NUL, at which a plain conversion would
    // stop and give an empty string: three control bytes and the seven characters of " binary"
    // make 10.
    const std::string damaged =
        "[Recent File List]\nFile1=" + File("doc") + "\n" + std::string("\0\x01\x02 binary", 10);
    fs::create_directories(fs::path(ProfilePath()).parent_path());
    WriteFileBytes(ProfilePath(), damaged);

    // Counted while the About box is up, since a count taken after Start could not tell which of
    // the two came first.
    size_t nMessagesBeforeAbout = 0;
    Start("", [&](CDialog& about) {
        nMessagesBeforeAbout = m_messages.Messages().size();
        PressEnter(about);
    });
    EXPECT_EQ(m_messages.Texts(),
              (std::vector<CString>{
                  CString("The settings file \"" + ProfilePath() +
                          "\" is damaged. Only the settings that could be read are used, and "
                          "the damaged file is kept as \"" +
                          ProfilePath() + ".damaged\".")}));
    EXPECT_EQ(nMessagesBeforeAbout, 1u) << "the message comes before the About box";
    ASSERT_EQ(ChildCount(), 1) << "the readable File1 is opened";
    EXPECT_EQ(ActiveChild()->GetTitle(), CString("doc"));
    EXPECT_EQ(ReadFileBytes(ProfilePath() + ".damaged"), damaged);

    // Leaving the program writes a new profile in the place of the damaged one; it must read as
    // sound and hold the window's settings, and the copy kept aside must not change.
    CloseAndExit();
    const Profile written(ProfilePath());
    EXPECT_FALSE(written.WasDamaged());
    EXPECT_NE(written.GetProfileString("window", "lft"), CString());
    EXPECT_EQ(ReadFileBytes(ProfilePath() + ".damaged"), damaged);

    // m_messages still holds the message of the first start, so a count of 1 means that this start
    // added none.
    Start();
    EXPECT_EQ(m_messages.Messages().size(), 1u) << "the next start finds a sound profile";
}

TEST_F(BadInputTest, FolderAsTheCommandLineDocumentGivesTheMessageAndNoWindow) {
    fs::create_directory(File("folder"));
    // A refused document does not end the program: the main window stays up without a child.
    Start(File("folder"));
    EXPECT_EQ(m_messages.Texts(),
              (std::vector<CString>{CannotOpen(File("folder"), "Is a directory")}));
    EXPECT_EQ(ChildCount(), 0);
    EXPECT_TRUE(QtMainWindow(Frame())->isVisible());
}

TEST_F(BadInputTest, FolderAsRecentFileGivesTheMessageAndLeavesTheList) {
    fs::create_directory(File("folder"));
    // Written before Start, so that the program finds the folder as its latest document and tries
    // to open it.
    Profile(ProfilePath()).WriteProfileString("Recent File List", "File1", File("folder").c_str());
    Start();
    EXPECT_EQ(m_messages.Texts(),
              (std::vector<CString>{CannotOpen(File("folder"), "Is a directory")}));
    EXPECT_EQ(ChildCount(), 0);

    // The failed open at the start left the entry in the list, as the second message shows;
    // choosing it from the menu is what removes it.
    StartUnsavedWork();
    Command(ID_FILE_MRU_FILE1);
    EXPECT_EQ(m_messages.Texts().size(), 2u);
    EXPECT_EQ(m_messages.Texts().back(), CannotOpen(File("folder"), "Is a directory"));
    EXPECT_TRUE((*App().GetRecentFileList())[0].IsEmpty()) << "an entry that cannot open goes";
    ExpectUnsavedWorkKept();
}

// A FIFO nobody writes, or a device, never makes the program wait: refused at once, whether
// named on the command line or by a recent-file entry.
TEST_F(BadInputTest, DeviceOrFifoAsDocumentIsRefusedAtOnce) {
    // Opening a FIFO for reading normally blocks until a writer comes, so a program that simply
    // opened it would hang here instead of failing an expectation.
    ASSERT_EQ(mkfifo(File("fifo").c_str(), 0600), 0);
    const struct {
        const char* pszName;
        std::string strPath;
        bool bRecent;
    } cases[] = {
        {"FIFO on the command line", File("fifo"), false},
        {"endless device on the command line", "/dev/zero", false},
        {"FIFO as recent file", File("fifo"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        // A new one for each case starts empty, so the comparison sees the message of this case
        // alone.
        ScriptedMessageBoxService messages;
        if (c.bRecent) {
            Profile(ProfilePath())
                .WriteProfileString("Recent File List", "File1", c.strPath.c_str());
        }
        Start(c.bRecent ? "" : c.strPath);
        EXPECT_EQ(messages.Texts(),
                  (std::vector<CString>{CannotOpen(c.strPath, "not a regular file")}));
        EXPECT_EQ(ChildCount(), 0);
        EXPECT_TRUE(QtMainWindow(Frame())->isVisible());
        // The program has to be gone before the next case can start it again.
        CloseAndExit();
    }
}

// A profile that is a FIFO holds no settings: the program starts without waiting for a
// writer, sets the FIFO aside as it does a damaged settings file, and says so; its settings go
// into a settings file in its place.
TEST_F(BadInputTest, FifoAsProfileIsSetAsideWithoutWaiting) {
    fs::create_directories(fs::path(ProfilePath()).parent_path());
    ASSERT_EQ(mkfifo(ProfilePath().c_str(), 0600), 0);
    Start();
    EXPECT_EQ(m_messages.Texts(),
              std::vector<CString>{CString("The settings file \"" + ProfilePath() +
                                           "\" is damaged. Only the settings that could be read "
                                           "are used, and the damaged file is kept as \"" +
                                           ProfilePath() + ".damaged\".")});
    EXPECT_EQ(ChildCount(), 1) << "a new document, as without a profile";
    EXPECT_TRUE(QtMainWindow(Frame())->isVisible());
    CloseAndExit();
    // The kept file is still a FIFO, so it was moved aside as it was, not copied by reading; the
    // regular file in its place comes from the exit.
    EXPECT_TRUE(fs::is_fifo(ProfilePath() + ".damaged"));
    EXPECT_TRUE(fs::is_regular_file(ProfilePath()));
    EXPECT_NE(ReadFileBytes(ProfilePath()).find("[window]"), std::string::npos);
}

TEST_F(BadInputTest, FolderChosenInTheFileOpenDialogIsEnteredNotOpened) {
    fs::create_directory(File("folder"));
    Start();
    // A plain start opens a new document. It is closed so that the unsaved one is the only child,
    // as ExpectUnsavedWorkKept requires.
    Command(ID_FILE_CLOSE);
    StartUnsavedWork();
    QString strDirectory;
    // True means that the dialog stayed open after the accept button; it was then cancelled, so no
    // open was tried and no message is due.
    EXPECT_TRUE(OpenThroughFileDialog(File("folder"), &strDirectory));
    EXPECT_EQ(strDirectory.toStdString(), File("folder"));
    EXPECT_TRUE(m_messages.Messages().empty());
    ExpectUnsavedWorkKept();
}

TEST_F(BadInputTest, DocumentWithoutReadPermissionGivesTheMessageAndStaysAsItWas) {
    // Root reads files whatever their permission bits say, so the refusal can only be seen as
    // another user.
    if (geteuid() == 0) return RerunAsNobody();
    const std::string path = File("private");
    WriteDocument(path, "// mine\r\n", "// also mine\r\n");
    // Replacing the bits leaves the owner write access alone: the file exists and can be named,
    // but reading it fails.
    fs::permissions(path, fs::perms::owner_write, fs::perm_options::replace);

    Start(path);
    EXPECT_EQ(m_messages.Texts(), (std::vector<CString>{CannotOpen(path, "Permission denied")}));
    EXPECT_EQ(ChildCount(), 0);

    // The second way in, through the dialog, must give the same refusal as the command line, now
    // with work open that could be lost.
    StartUnsavedWork();
    EXPECT_FALSE(OpenThroughFileDialog(path)) << "the dialog takes the file";
    EXPECT_EQ(m_messages.Texts().size(), 2u);
    EXPECT_EQ(m_messages.Texts().back(), CannotOpen(path, "Permission denied"));
    ExpectUnsavedWorkKept();
    // A document that could not be opened does not enter the list either.
    EXPECT_TRUE((*App().GetRecentFileList())[0].IsEmpty());

    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_write);
    // Read access is given back only after the bits have been compared, so that the test itself
    // can read the bytes.
    fs::permissions(path, fs::perms::owner_read, fs::perm_options::add);
    EXPECT_EQ(ReadFileBytes(path), DocumentBytes("// mine\r\n", "// also mine\r\n"));
}
