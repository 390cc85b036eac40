#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ActionLog.h"
#include "DialogActions.h"
#include "Invariants.h"
#include "MonkeyRandom.h"
#include "ShellActions.h"
#include "WrittenFiles.h"
#include "framework/gui/CDialog.h"
#include "support/ScriptedMessageBoxService.h"
#include "support/TempDir.h"

class CDocument;
class CQuillmarkApp;
class CQuillmarkView;
class QObject;

// The random-use run: the real desktop program (CQuillmarkApp with its main frame, views and
// dialogs) in this process, offscreen, driven by a seeded stream of user actions, with the
// program's invariants checked after every action.
//
// Modal dialogs get their actions from inside their own event loops through the modal hook,
// nested dialogs included; message boxes are answered at random by the scripted message box
// service; the document file dialog answers paths in a documents folder (and now and then a
// folder, a missing folder or a damaged document). When the user exits, the program is
// started again, now and then with a damaged profile or a command line. The current folder
// is the output folder for the run's lifetime, so typed file names generate there.
class MonkeyRun {
public:
    struct Settings {
        std::uint64_t nSeed;
        long nActions;
        bool bTrace;  // print every action
    };

    struct Figures {
        long nActions = 0;
        int nStarts = 0;
        int nDialogs = 0;
        int nMessages = 0;
        int nSavedDocuments = 0;
        int nGeneratedPairs = 0;
    };

    explicit MonkeyRun(const Settings& settings);
    ~MonkeyRun();
    MonkeyRun(const MonkeyRun&) = delete;
    MonkeyRun& operator=(const MonkeyRun&) = delete;

    // Runs the actions and ends the program. Returns what went wrong, with the latest actions
    // and how to replay the run, or nothing.
    std::string Run();
    Figures GetFigures() const;

private:
    void StartProgram();
    void EndProgram();
    void ExitAtTheEnd();
    CString ChooseCommandLine();

    void OnModal(CDialog& dialog);
    int Answer(const ScriptedMessageBoxService::Shown& shown);
    BOOL AnswerFileName(CString& rName, BOOL bOpen);

    // Counts and logs the next action; false when the run has done its actions.
    bool BeginAction(const std::string& strWhere);
    bool ActionsDone() const { return m_nDone >= m_settings.nActions; }
    // After every action: posted messages delivered, command states updated, then the
    // invariants of the dialogs and the main frame.
    void AfterAction();
    // After an action in the main window also: the files written during it, and the
    // documents opened in it.
    void AfterShellAction(const std::vector<CDocument*>& before);
    void CheckDoubtfulOpened(const std::vector<CDocument*>& before,
                             const std::vector<CDocument*>& after);
    std::vector<CDocument*> Documents() const;
    bool MainWindowShown() const;

    void Check(const std::string& strWrong);
    bool Failed() const { return !m_strFailure.empty(); }

    Settings m_settings;
    TempDir m_dir;
    std::filesystem::path m_previousFolder;
    std::optional<std::string> m_previousConfigHome;
    MonkeyRandom m_random;
    ActionLog m_log;
    WrittenFiles m_files;
    DialogActions m_dialogActions;
    ShellActions m_shellActions;
    ScriptedMessageBoxService m_messages;
    CDialog::ModalHook m_previousHook;
    std::unique_ptr<QObject> m_pPrintDialogCloser;
    std::unique_ptr<CQuillmarkApp> m_pApp;
    std::vector<DialogWatch> m_dialogs;            // the running modal dialogs, innermost last
    CQuillmarkView* m_pCreateClassView = nullptr;  // whose Create Class ran in this action
    bool m_bEnding = false;
    long m_nDone = 0;
    long m_nDoubtsAccepted = 0;  // "Open it anyway?" answered Yes during the action
    Figures m_figures;
    std::string m_strFailure;
};
