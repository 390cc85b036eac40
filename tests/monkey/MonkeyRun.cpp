/*
 * Drives the program through a seeded series of random actions and returns the first thing found
 * wrong, with the latest actions and a replay line. Run starts the program whenever none is
 * running, and otherwise performs one main window action and checks the result. A modal dialog
 * opened by an action comes back through the hook to OnModal, which performs further actions
 * inside the outer one; message boxes and file name prompts come back to Answer and
 * AnswerFileName. Check stores the first failure, and the loops stop on it. The environment, the
 * current folder and Qt's message handler belong to the whole process, so two runs must not
 * overlap.
 */
#include "MonkeyRun.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QPointer>
#include <QPrintDialog>
#include <algorithm>
#include <cstdio>

#include "framework/gui/CMDIChildWnd.h"
#include "framework/gui/qt/QtFrameNative.h"
#include "framework/gui/qt/QtText.h"
#include "resources/ResourceIds.h"
#include "ui/CLittleHelpDlg.h"
#include "ui/CQuillmarkApp.h"
#include "ui/CQuillmarkMainFrame.h"
#include "ui/CQuillmarkView.h"

namespace fs = std::filesystem;

namespace {

// A long run says how far it has come.
constexpr long kProgressEvery = 50000;

// The generation's "<Today>": fixed, so that a fresh generation gives the same bytes.
constexpr char kSourceDateEpoch[] = "1700000000";

// The print dialog is the platform's own; the user always cancels it.
class PrintDialogCloser final : public QObject {
public:
    // A filter on the application sees the events of every object, so the dialog need not be known
    // beforehand. The application object must outlive this one.
    PrintDialogCloser() { qApp->installEventFilter(this); }
    ~PrintDialogCloser() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override {
        auto* pDialog = qobject_cast<QPrintDialog*>(pObject);
        if (pDialog && pEvent->type() == QEvent::Show) {
            // The filter runs before the dialog has handled its Show event, so the rejection is
            // queued until events are next processed. The guarded pointer covers a dialog deleted
            // in between.
            QMetaObject::invokeMethod(
                this,
                [pGuard = QPointer<QPrintDialog>(pDialog)] {
                    if (pGuard) pGuard->reject();
                },
                Qt::QueuedConnection);
        }
        return false;
    }
};

// The offscreen platform says, again and again, what it cannot do for a window; the rest of
// Qt's messages go on as before.
QtMessageHandler g_previousMessageHandler = nullptr;

void QuietOffscreenMessages(QtMsgType type, const QMessageLogContext& context,
                            const QString& strMessage) {
    if (strMessage.startsWith(QStringLiteral("This plugin does not support"))) return;
    if (g_previousMessageHandler) g_previousMessageHandler(type, context, strMessage);
}

// The general call can hold back deletions asked for by deleteLater until control returns to an
// event loop; naming the event type delivers them now.
void ProcessPostedEvents() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

// Later members are built from m_dir, m_random and m_log, so those must be declared before them.
MonkeyRun::MonkeyRun(const Settings& settings)
    : m_settings(settings),
      m_previousFolder(fs::current_path()),
      m_random(settings.nSeed),
      m_log(settings.nSeed, settings.nActions, settings.bTrace),
      m_files(m_dir.path() / "docs", m_dir.path() / "out",
              m_dir.path() / "config" / "quillmark" / "quillmark.ini"),
      m_dialogActions(m_random, m_log, m_dir.path() / "out"),
      m_shellActions(m_random, m_log, m_dialogActions),
      m_previousHook(CDialog::TEST_SetModalHook([this](CDialog& dialog) { OnModal(dialog); })),
      m_pPrintDialogCloser(std::make_unique<PrintDialogCloser>()) {
    // Copied before setenv, which may invalidate the string getenv returned.
    if (const char* pszOld = getenv("XDG_CONFIG_HOME")) m_previousConfigHome = pszOld;
    // The parent of the profile path given to m_files, so program and checks mean the same
    // settings file.
    setenv("XDG_CONFIG_HOME", (m_dir.path() / "config").c_str(), 1);
    setenv("SOURCE_DATE_EPOCH", kSourceDateEpoch, 1);
    // Relative file names now land in the output folder. The call throws if the folder does not
    // exist.
    fs::current_path(m_dir.path() / "out");
    g_previousMessageHandler = qInstallMessageHandler(QuietOffscreenMessages);
    m_messages.SetAnswerer(
        [this](const ScriptedMessageBoxService::Shown& shown) { return Answer(shown); });
}

// The program goes first, while the hook, the folder and the environment are still the run's. The
// current folder is left before the members, m_dir among them, are destroyed.
MonkeyRun::~MonkeyRun() {
    m_pApp.reset();
    ProcessPostedEvents();
    CDialog::TEST_SetModalHook(std::move(m_previousHook));
    qInstallMessageHandler(g_previousMessageHandler);
    fs::current_path(m_previousFolder);
    if (m_previousConfigHome) {
        setenv("XDG_CONFIG_HOME", m_previousConfigHome->c_str(), 1);
    } else {
        unsetenv("XDG_CONFIG_HOME");
    }
}

// Each pass is either a start or one main window action, so the limits are tested between the two.
// A closed main window ends the program, and the next pass starts it again.
std::string MonkeyRun::Run() {
    m_log.InstallDeathReport();
    while (!Failed() && !ActionsDone()) {
        if (!m_pApp) {
            StartProgram();
            continue;
        }
        const std::vector<CDocument*> before = Documents();
        BeginAction("main window");
        m_shellActions.Act(*m_pApp);
        AfterAction();
        AfterShellAction(before);
        if (!MainWindowShown()) EndProgram();
    }
    // Done after a failure too; Check then ignores whatever else turns up.
    if (m_pApp) ExitAtTheEnd();
    if (!Failed()) Check(m_files.CheckFolders());
    m_log.RemoveDeathReport();
    return m_strFailure;
}

MonkeyRun::Figures MonkeyRun::GetFigures() const {
    Figures figures = m_figures;
    figures.nActions = m_nDone;
    figures.nSavedDocuments = m_files.SavedDocuments();
    figures.nGeneratedPairs = m_files.GeneratedPairs();
    return figures;
}

// Starting the program is an action of its own: the About box it shows is one more dialog.
void MonkeyRun::StartProgram() {
    if (!BeginAction("starts the program")) return;
    ++m_figures.nStarts;
    // The first start is never damaged, and the short circuit draws no random number for it.
    if (m_figures.nStarts > 1 && m_random.OneIn(8)) {
        m_log.Note("with a damaged profile");
        m_files.DamageProfile();
    }
    m_pApp = std::make_unique<CQuillmarkApp>();
    m_pApp->m_strCmdLine = ChooseCommandLine();
    // Set before InitInstance, which can already show dialogs and open the command line's file.
    m_pApp->GetDocManager().SetFileNamePrompt([this](CString& rName, const CString&, BOOL bOpen) {
        return AnswerFileName(rName, bOpen);
    });
    if (!m_pApp->InitInstance()) Check("the program does not start");
    if (!MainWindowShown()) Check("the main window is not shown after the start");
    AfterAction();
    // No document existed before the start, so none can count as closed.
    AfterShellAction({});
}

void MonkeyRun::EndProgram() {
    m_pApp->ExitInstance();
    m_pApp.reset();
    ProcessPostedEvents();
    Check(m_files.CheckProfile());
}

void MonkeyRun::ExitAtTheEnd() {
    // Set before the close, so that Answer says No to questions and AnswerFileName cancels. The
    // exit is logged under the last number without counting as an action, so it works with the
    // quota used up.
    m_bEnding = true;
    m_log.Begin(m_nDone, "the run ends: exits, answering No");
    const std::vector<CDocument*> before = Documents();
    QtMainWindow(*m_pApp->GetMainFrame())->close();
    AfterAction();
    if (MainWindowShown()) Check("the program does not exit");
    AfterShellAction(before);
    EndProgram();
}

CString MonkeyRun::ChooseCommandLine() {
    // Three of the seven equal choices are empty. The whole array is built before the pick, so a
    // document path is drawn each time, even when another choice wins.
    const std::string strChoices[] = {
        "",
        "",
        "",
        m_random.Pick(m_files.DocumentPaths()),
        m_files.FolderPath(),
        m_files.MissingFolderPath(),
        m_files.DamagedPath(),
    };
    const std::string& strCmdLine = m_random.Pick(strChoices);
    m_log.Note("command line \"" + strCmdLine + "\"");
    return CString(strCmdLine);
}

void MonkeyRun::OnModal(CDialog& dialog) {
    ++m_figures.nDialogs;
    const UINT nTemplate = dialog.GetTemplateID();
    m_log.Note("dialog " + std::to_string(nTemplate) + " opens");
    if (nTemplate == IDD_CREATE_CLASS) {
        m_pCreateClassView = dynamic_cast<CQuillmarkView*>(dialog.GetOwner());
    }
    // An index and not a reference: an action can open a nested dialog, whose push_back may move
    // the watches.
    const size_t nIndex = m_dialogs.size();
    m_dialogs.push_back({&dialog, 5 + m_random.Below(50)});
    // The look at the fresh dialog before any action; the rule for "&Paste..." depends on it.
    Check(CheckDialog(m_dialogs[nIndex]));
    while (DialogActions::IsRunning(dialog)) {
        // Patience runs from 5 to 54 and is compared before it drops: a value of 5 allows five
        // actions, and the sixth pass ends the dialog.
        if (Failed() || ActionsDone() || m_dialogs[nIndex].nPatience-- <= 0) {
            if (!m_dialogActions.End(dialog)) {
                Check("dialog " + std::to_string(nTemplate) + " does not end");
                // Forces the end after recording the failure, so that the modal loop cannot keep
                // the run waiting.
                dialog.EndDialog(IDCANCEL);
            }
            break;
        }
        BeginAction("dialog " + std::to_string(nTemplate));
        CLittleHelpDlg* pHelp =
            m_pApp && m_pApp->GetMainFrame()
                ? static_cast<CQuillmarkMainFrame*>(m_pApp->GetMainFrame())->m_pHelpDlg.get()
                : nullptr;
        if (pHelp && m_random.OneIn(20)) {
            m_log.Note("in the help window beside it:");
            m_dialogActions.ActOnHelpWindow(*pHelp);
        } else {
            m_dialogActions.Act(dialog);
        }
        AfterAction();
    }
    m_dialogs.pop_back();
}

// A notice gets OK even at the end of the run; any other type than MB_YESNO is answered as one
// with Cancel.
int MonkeyRun::Answer(const ScriptedMessageBoxService::Shown& shown) {
    ++m_figures.nMessages;
    m_log.Note("message " + ActionLog::Quote(ToQString(shown.strText), 120));
    if (!IsKnownMessage(shown.strText)) Check("unexpected message \"" + shown.strText.str() + "\"");
    if (shown.nType == MB_OK) return IDOK;
    if (m_bEnding) return IDNO;
    constexpr int kYesNo[] = {IDYES, IDNO};
    constexpr int kYesNoCancel[] = {IDYES, IDNO, IDCANCEL};
    const int nAnswer =
        shown.nType == MB_YESNO ? m_random.Pick(kYesNo) : m_random.Pick(kYesNoCancel);
    // Indexed by the answer's ID: IDCANCEL is 2, IDYES 6 and IDNO 7.
    constexpr const char* kNames[] = {"", "OK", "Cancel", "", "", "", "Yes", "No"};
    m_log.Note(std::string("answers ") + kNames[nAnswer]);
    return nAnswer;
}

// Saving and opening choose among the documents folder's names; now and then a path that
// cannot be a document. Cancel otherwise.
BOOL MonkeyRun::AnswerFileName(CString& rName, BOOL bOpen) {
    if (m_bEnding) return FALSE;
    enum { kDocument, kFolder, kMissingFolder, kDamaged, kCancel };
    // Weights stand in the order of the enumerators. Opening draws from 0 to 83: 50 less 40 less 8
    // leaves 2, below the third weight, so the missing folder is taken. The 0 for saving keeps the
    // damaged file from being chosen.
    constexpr int kOpenWeights[] = {40, 8, 8, 8, 20};
    constexpr int kSaveWeights[] = {55, 8, 8, 0, 25};
    std::string strPath;
    switch (m_random.Weighted(bOpen ? kOpenWeights : kSaveWeights)) {
        case kDocument:
            strPath = m_random.Pick(m_files.DocumentPaths());
            break;
        case kFolder:
            strPath = m_files.FolderPath();
            break;
        case kMissingFolder:
            strPath = m_files.MissingFolderPath();
            break;
        case kDamaged:
            strPath = m_files.DamagedPath();
            break;
        default:
            m_log.Note("cancels the file name dialog");
            return FALSE;
    }
    m_log.Note("file name " + strPath);
    rName = CString(strPath);
    return TRUE;
}

// False, with nothing logged, once the quota is used up. The count rises before the log entry, so
// the first action is number 1.
bool MonkeyRun::BeginAction(const std::string& strWhere) {
    if (ActionsDone()) return false;
    m_log.Begin(++m_nDone, strWhere);
    if (m_nDone % kProgressEvery == 0) {
        std::printf("Random use: %ld of %ld actions done\n", m_nDone, m_settings.nActions);
        std::fflush(stdout);
    }
    return true;
}

// The order matters: posted deletions go first, so that closed windows are no longer counted, then
// OnIdle brings the command states up to date for CheckShell.
void MonkeyRun::AfterAction() {
    if (::testing::Test::HasFailure()) Check("a check of the test's input helpers failed");
    ProcessPostedEvents();
    if (!m_pApp || !m_pApp->GetMainFrame()) return;
    m_pApp->OnIdle();
    // Outer dialogs are checked along with the innermost; one that has ended but is still on the
    // stack is skipped.
    for (DialogWatch& watch : m_dialogs) {
        if (DialogActions::IsRunning(*watch.pDialog)) Check(CheckDialog(watch));
    }
    Check(CheckShell(*static_cast<CQuillmarkMainFrame*>(m_pApp->GetMainFrame())));
}

// Pointers in before may belong to closed documents, so they are only compared and not followed.
void MonkeyRun::AfterShellAction(const std::vector<CDocument*>& before) {
    const std::vector<CDocument*> after = Documents();
    const bool bClosedAny = std::any_of(before.begin(), before.end(), [&](CDocument* pDocument) {
        return std::find(after.begin(), after.end(), pDocument) == after.end();
    });
    Check(m_files.CheckDocuments(after, bClosedAny));
    if (m_pCreateClassView) Check(m_files.CheckGenerated(*m_pCreateClassView));
    // Cleared so that later actions without a Create Class dialog do not check its files again.
    m_pCreateClassView = nullptr;
    Check(m_files.CheckProfile());
}

std::vector<CDocument*> MonkeyRun::Documents() const {
    return m_pApp ? m_pApp->GetDocManager().GetDocuments() : std::vector<CDocument*>();
}

bool MonkeyRun::MainWindowShown() const {
    return m_pApp && m_pApp->GetMainFrame() && QtMainWindow(*m_pApp->GetMainFrame())->isVisible();
}

// An empty text means nothing is wrong, so callers pass a check's result straight in. Only the
// first failure is kept, with the log as it stands at that moment.
void MonkeyRun::Check(const std::string& strWrong) {
    if (strWrong.empty() || Failed()) return;
    m_strFailure = "after action " + std::to_string(m_nDone) + ": " + strWrong +
                   "\nThe latest actions:\n" + m_log.Recent() + m_log.ReplayLine();
}
