/*
 * Runs the whole application inside a test, with its settings redirected to a temporary folder and
 * its file name dialogs answered from a queue. The constructor redirects the settings, so this is
 * done before Start creates the application and runs its startup. The helpers then act on the real
 * Qt windows, with idle processing run first where command states matter. The destructor takes
 * things down in reverse and fails the test if a queued file name was never asked for.
 */
#include "ShellFixture.h"

#include <stdlib.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>
#include <QWindow>

#include "framework/gui/CDialog.h"
#include "framework/gui/CMDIChildWnd.h"
#include "framework/gui/qt/QtFrameNative.h"
#include "resources/ResourceIds.h"
#include "support/ModalScript.h"
#include "support/UserInput.h"
#include "ui/CQuillmarkApp.h"
#include "ui/CQuillmarkMainFrame.h"
#include "ui/CQuillmarkView.h"

ShellFixture::ShellFixture() {
    // An unset variable leaves the optional empty, so the destructor can tell it from an empty
    // value and unset it again. The text is copied because setenv may invalidate the pointer.
    if (const char* pszOld = getenv("XDG_CONFIG_HOME")) m_oldConfigHome = pszOld;
    setenv("XDG_CONFIG_HOME", m_dir.File("config").c_str(), 1);
}

ShellFixture::~ShellFixture() {
    // The application goes first, then the deletions it has queued, and only then the variable, so
    // that whatever they do at the end still finds the temporary folder.
    m_pApp.reset();
    ProcessEvents();
    if (m_oldConfigHome) {
        setenv("XDG_CONFIG_HOME", m_oldConfigHome->c_str(), 1);
    } else {
        unsetenv("XDG_CONFIG_HOME");
    }
    EXPECT_TRUE(m_fileAnswers.empty()) << "a file name dialog was expected but never shown";
}

void ShellFixture::Start(const std::string& strCmdLine, std::function<void(CDialog&)> onAbout) {
    m_pApp = std::make_unique<CQuillmarkApp>();
    m_pApp->m_strCmdLine = CString(strCmdLine);
    // The callback uses this fixture's queue, which is possible because the fixture owns the
    // application and destroys it first.
    m_pApp->GetDocManager().SetFileNamePrompt(
        [this](CString& rName, const CString& strTitle, BOOL) -> BOOL {
            m_fileDialogTitles.push_back(strTitle.str());
            if (m_fileAnswers.empty()) {
                ADD_FAILURE() << "unexpected file name dialog \"" << strTitle.str() << "\"";
                return FALSE;
            }
            // Copied, not referenced, because pop_front destroys the entry.
            const std::optional<std::string> answer = m_fileAnswers.front();
            m_fileAnswers.pop_front();
            if (!answer) return FALSE;
            rName = CString(*answer);
            return TRUE;
        });
    // The About box comes up during InitInstance, so the script has to be in place before that
    // call and stay alive through it.
    ModalScript script;
    script.Expect(
        IDD_ABOUTBOX, onAbout ? std::move(onAbout) : [](CDialog& about) { PressEnter(about); });
    ASSERT_TRUE(m_pApp->InitInstance());
}

void ShellFixture::CloseAndExit() {
    QtMainWindow(Frame())->close();
    m_pApp->ExitInstance();
}

CQuillmarkMainFrame& ShellFixture::Frame() {
    return *static_cast<CQuillmarkMainFrame*>(m_pApp->GetMainFrame());
}

CMDIChildWnd* ShellFixture::ActiveChild() { return Frame().MDIGetActive(); }

CQuillmarkView& ShellFixture::ActiveView() {
    CMDIChildWnd* pChild = ActiveChild();
    EXPECT_NE(pChild, nullptr);
    return *static_cast<CQuillmarkView*>(pChild->GetActiveView());
}

int ShellFixture::ChildCount() { return static_cast<int>(Frame().GetChildren().size()); }

bool ShellFixture::IsEnabled(UINT nID) {
    // Command states are brought up to date in idle processing; without it the action could still
    // show the state from before the last change.
    m_pApp->OnIdle();
    return QtCommandAction(Frame(), nID)->isEnabled();
}

void ShellFixture::Command(UINT nID) {
    ASSERT_TRUE(IsEnabled(nID)) << "command " << nID << " is disabled";
    QtCommandAction(Frame(), nID)->trigger();
}

void ShellFixture::PressKey(int nKey, int nModifiers) {
    m_pApp->OnIdle();
    QMainWindow* pWindow = QtMainWindow(Frame());
    // Qt matches shortcuts against the active window, so the main window is made active before the
    // key is sent.
    QApplication::setActiveWindow(pWindow);
    QTest::keyClick(pWindow->windowHandle(), static_cast<Qt::Key>(nKey),
                    static_cast<Qt::KeyboardModifiers>(nModifiers));
}

void ShellFixture::ProcessEvents() {
    QCoreApplication::sendPostedEvents();
    // Outside an event loop a plain sendPostedEvents can leave deferred deletions queued, so they
    // are asked for by type.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void ShellFixture::AnswerFileDialog(std::optional<std::string> path) {
    m_fileAnswers.push_back(std::move(path));
}

QPlainTextEdit* ShellFixture::Edit(CQuillmarkView& view, int nIDC) {
    CWnd* pControl = view.GetDlgItem(nIDC);
    // Null stands both for a missing control and for one that is not a plain text box.
    return pControl ? qobject_cast<QPlainTextEdit*>(QtWidget(*pControl)) : nullptr;
}

QString ShellFixture::BoxText(CQuillmarkView& view, int nIDC) {
    return Edit(view, nIDC)->toPlainText();
}

void ShellFixture::TypeInto(CQuillmarkView& view, int nIDC, const QString& text) {
    QPlainTextEdit* pEdit = Edit(view, nIDC);
    QApplication::setActiveWindow(pEdit->window());
    pEdit->setFocus(Qt::MouseFocusReason);
    pEdit->moveCursor(QTextCursor::End);
    // Key events carrying each character, as a keyboard layout that has it sends them.
    for (const QChar ch : text) {
        // The key code is left unknown so that the box goes by the text the event carries.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(pEdit, &press);
        QApplication::sendEvent(pEdit, &release);
    }
}

std::vector<std::string> ShellFixture::MenuBarTexts() {
    std::vector<std::string> texts;
    for (const QAction* pAction : QtMainWindow(Frame())->menuBar()->actions()) {
        texts.push_back(pAction->text().toStdString());
    }
    return texts;
}

std::string ShellFixture::ProfilePath() const {
    // The first folder must match the one the constructor puts into XDG_CONFIG_HOME.
    return m_dir.File("config/quillmark/quillmark.ini");
}
