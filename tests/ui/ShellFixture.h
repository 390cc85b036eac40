#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "support/ScriptedMessageBoxService.h"
#include "support/TempDir.h"

class CDialog;
class CMDIChildWnd;
class CQuillmarkApp;
class CQuillmarkMainFrame;
class CQuillmarkView;
class CString;
class CWnd;
class QPlainTextEdit;
class QString;

// A running desktop program for a test: a fresh profile folder (XDG_CONFIG_HOME), scripted
// message boxes, a scripted file name dialog, and the application started as the program
// starts it, with its About box answered.
class ShellFixture : public ::testing::Test {
protected:
    ShellFixture();
    ~ShellFixture() override;

    // Runs InitInstance with the command line strCmdLine; the About box gets onAbout (by
    // default: Enter, its OK button).
    void Start(const std::string& strCmdLine = "", std::function<void(CDialog&)> onAbout = nullptr);
    // Closes the main window as the close box does, then runs ExitInstance.
    void CloseAndExit();

    CQuillmarkApp& App() { return *m_pApp; }
    CQuillmarkMainFrame& Frame();
    CMDIChildWnd* ActiveChild();
    CQuillmarkView& ActiveView();
    int ChildCount();

    // The command's state after idle processing, as menus, buttons and keys see it.
    bool IsEnabled(UINT nID);
    // Sends command nID as its menu item does; fails the test when it is disabled.
    void Command(UINT nID);
    // A key press on the main window (shortcuts included), as the keyboard sends it.
    void PressKey(int nKey, int nModifiers = 0);
    // Lets posted messages and deferred deletions run.
    static void ProcessEvents();

    // The next file name dialog answers strPath (or is cancelled for std::nullopt).
    void AnswerFileDialog(std::optional<std::string> path);
    size_t PendingFileDialogs() const { return m_fileAnswers.size(); }
    // Titles of the file name dialogs shown so far.
    const std::vector<std::string>& FileDialogTitles() const { return m_fileDialogTitles; }

    // The edit box nIDC of view and its text as the user sees it.
    static QPlainTextEdit* Edit(CQuillmarkView& view, int nIDC);
    static QString BoxText(CQuillmarkView& view, int nIDC);
    // Types text at the end of the box, as the user does.
    static void TypeInto(CQuillmarkView& view, int nIDC, const QString& text);

    // The texts of the menu bar's menus, in order.
    std::vector<std::string> MenuBarTexts();

    std::string ProfilePath() const;
    std::string File(const std::string& name) const { return m_dir.File(name); }

    TempDir m_dir;
    ScriptedMessageBoxService m_messages;

private:
    std::optional<std::string> m_oldConfigHome;
    std::unique_ptr<CQuillmarkApp> m_pApp;
    std::deque<std::optional<std::string>> m_fileAnswers;
    std::vector<std::string> m_fileDialogTitles;
};
