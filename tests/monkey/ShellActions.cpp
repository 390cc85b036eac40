/*
 * Performs one random user action on the main window per call of Act, which draws a kind of action
 * by weight and passes it to a helper for commands, keys, toolbar buttons, views or frames. A
 * helper that finds no view, frame or visible button falls back to Command, so the turn is still
 * used. The log note is written before the action, so the log already names it when the action
 * crashes or opens a modal dialog. The helpers draw from one shared random stream, so adding,
 * removing or reordering draws changes what a seed replays.
 */
#include "ShellActions.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QString>
#include <QTest>
#include <QToolBar>
#include <array>

#include "ActionLog.h"
#include "DialogActions.h"
#include "MonkeyRandom.h"
#include "framework/gui/CMDIChildWnd.h"
#include "framework/gui/CommandIds.h"
#include "framework/gui/qt/QtFrameNative.h"
#include "resources/ResourceIds.h"
#include "support/QtUserInput.h"
#include "support/UserInput.h"
#include "ui/CLittleHelpDlg.h"
#include "ui/CQuillmarkApp.h"
#include "ui/CQuillmarkMainFrame.h"
#include "ui/CQuillmarkView.h"

namespace {

// Beyond this many document frames the user closes rather than opens.
constexpr size_t kMaxFrames = 10;

// The order counts: Act takes the index drawn from kActionWeights as the enumerator, so both lists
// must change together.
enum ShellAction {
    kCommand,
    kToolbarButton,
    kShortcut,
    kCreateClass,
    kDefaults,
    kTypeTemplate,
    kPasteTemplate,
    kClearTemplate,
    kTemplateKey,
    kViewMnemonic,
    kActivateFrame,
    kCloseFrame,
    kFrameState,
    kHelpWindow,
    kCloseMainWindow,
};
// One weight for each ShellAction, by position. They add up to 99, so kCommand has 30 chances in
// 99 and kCloseMainWindow has 1.
constexpr int kActionWeights[] = {30, 4, 6, 16, 3, 10, 2, 3, 6, 3, 4, 5, 2, 4, 1};

struct CommandChoice {
    UINT nID;
    int nWeight;
    const char* pszName;
    bool bOpensFrame;
};

// Close must stay third, since Command picks it as kCommands[2]. The weights add up to 53, which
// gives New 8 chances in 53.
constexpr CommandChoice kCommands[] = {
    {ID_FILE_NEW, 8, "New", true},
    {ID_FILE_OPEN, 6, "Open", true},
    {ID_FILE_CLOSE, 5, "Close", false},
    {ID_FILE_SAVE, 5, "Save", false},
    {ID_FILE_SAVE_AS, 5, "Save As", false},
    {ID_FILE_MRU_FILE1, 2, "recent file 1", true},
    {ID_FILE_MRU_FILE1 + 1, 1, "recent file 2", true},
    {ID_FILE_MRU_FILE1 + 2, 1, "recent file 3", true},
    {ID_FILE_MRU_FILE1 + 3, 1, "recent file 4", true},
    {ID_APP_EXIT, 1, "Exit", false},
    {ID_VIEW_TOOLBAR, 1, "Toolbar", false},
    {ID_VIEW_STATUS_BAR, 1, "Status Bar", false},
    {ID_WINDOW_NEW, 5, "New Window", true},
    {ID_WINDOW_CASCADE, 1, "Cascade", false},
    {ID_WINDOW_TILE_HORZ, 1, "Tile", false},
    {ID_WINDOW_ARRANGE, 1, "Arrange Icons", false},
    {ID_APP_ABOUT, 2, "About", false},
    {ID_USAGE, 4, "Usage", false},
    {ID_CODE_STYLE, 2, "Code Style", false},
};

struct KeyChoice {
    Qt::Key nKey;
    int nModifiers;
    const char* pszName;
};

// The accelerator keys and the MDI keys, Ctrl+P (the print dialog) among them only now and
// then.
constexpr KeyChoice kShortcuts[] = {
    {Qt::Key_N, Qt::ControlModifier, "Ctrl+N"},
    {Qt::Key_O, Qt::ControlModifier, "Ctrl+O"},
    {Qt::Key_S, Qt::ControlModifier, "Ctrl+S"},
    {Qt::Key_F1, Qt::NoModifier, "F1"},
    {Qt::Key_F1, Qt::NoModifier, "F1"},
    {Qt::Key_F6, Qt::ShiftModifier, "Shift+F6"},
    {Qt::Key_Insert, Qt::ControlModifier, "Ctrl+Insert"},
    {Qt::Key_Insert, Qt::ShiftModifier, "Shift+Insert"},
    {Qt::Key_Delete, Qt::ShiftModifier, "Shift+Delete"},
    {Qt::Key_Backspace, Qt::AltModifier, "Alt+Backspace"},
    {Qt::Key_F4, Qt::ControlModifier, "Ctrl+F4"},
    {Qt::Key_F6, Qt::ControlModifier, "Ctrl+F6"},
    {Qt::Key_F6, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+F6"},
    {Qt::Key_Tab, Qt::ControlModifier, "Ctrl+Tab"},
};
constexpr KeyChoice kPrint = {Qt::Key_P, Qt::ControlModifier, "Ctrl+P"};

// Keys in a template edit box.
constexpr KeyChoice kEditKeys[] = {
    {Qt::Key_Return, Qt::NoModifier, "Enter"},
    {Qt::Key_Tab, Qt::NoModifier, "Tab"},
    {Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
    {Qt::Key_Delete, Qt::NoModifier, "Delete"},
    {Qt::Key_Up, Qt::NoModifier, "Up"},
    {Qt::Key_Down, Qt::NoModifier, "Down"},
    {Qt::Key_Home, Qt::ControlModifier, "Ctrl+Home"},
    {Qt::Key_End, Qt::ControlModifier, "Ctrl+End"},
    {Qt::Key_PageDown, Qt::NoModifier, "Page Down"},
    {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
    {Qt::Key_C, Qt::ControlModifier, "Ctrl+C"},
    {Qt::Key_X, Qt::ControlModifier, "Ctrl+X"},
    {Qt::Key_V, Qt::ControlModifier, "Ctrl+V"},
    {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
};

// The view's mnemonics: the two boxes' labels, "C&reate Class" and "&Defaults".
constexpr char kViewMnemonics[] = {'h', 'c', 'r', 'd'};

// Needs a running program: neither a missing main frame nor its type is checked here.
CQuillmarkMainFrame& Frame(CQuillmarkApp& app) {
    return *static_cast<CQuillmarkMainFrame*>(app.GetMainFrame());
}

// Whether the middle of control lies inside the main window, where a click can reach it.
bool Reachable(const CWnd& control) {
    const QWidget* pWidget = QtWidget(control);
    if (!pWidget || !pWidget->isVisible()) return false;
    const QWidget* pWindow = pWidget->window();
    // The centre is compared in window coordinates: in a window 600 pixels high, a button whose
    // centre maps to y = 640 is out of reach although Qt calls it visible.
    return pWindow->rect().contains(pWidget->mapTo(pWindow, pWidget->rect().center()));
}

// Null when no document frame is active or the active one has no view; OnView then runs a command
// instead.
CQuillmarkView* ActiveView(CQuillmarkApp& app) {
    CMDIChildWnd* pActive = Frame(app).MDIGetActive();
    return pActive ? static_cast<CQuillmarkView*>(pActive->GetActiveView()) : nullptr;
}

}  // namespace

ShellActions::ShellActions(MonkeyRandom& random, ActionLog& log, DialogActions& dialogActions)
    : m_random(random), m_log(log), m_dialogActions(dialogActions) {}

void ShellActions::Act(CQuillmarkApp& app) {
    app.OnIdle();
    const int nAction = m_random.Weighted(kActionWeights);
    switch (nAction) {
        case kCommand:
            return Command(app);
        case kShortcut:
            return Shortcut(app);
        case kToolbarButton:
            return ToolbarButton(app);
        case kHelpWindow:
            if (CLittleHelpDlg* pHelp = Frame(app).m_pHelpDlg.get()) {
                m_log.Note("in the help window:");
                return m_dialogActions.ActOnHelpWindow(*pHelp);
            }
            return Shortcut(app);
        case kCloseMainWindow:
            m_log.Note("the main window's close box");
            // QWidget::close sends a close event, so the program can still refuse. Nothing after
            // it touches the frame, which may be gone by then.
            QtMainWindow(Frame(app))->close();
            return;
        case kActivateFrame:
        case kCloseFrame:
        case kFrameState:
            return OnFrame(app, nAction);
        // Takes the kinds from kCreateClass to kViewMnemonic. A new enumerator without a case of
        // its own would land here too, and in OnView's default, the mnemonic.
        default:
            return OnView(app, nAction);
    }
}

void ShellActions::Command(CQuillmarkApp& app) {
    // Built at compile time from kCommands, so the index drawn from the weights is also the index
    // of the command.
    constexpr auto kWeights = [] {
        std::array<int, std::size(kCommands)> weights{};
        for (size_t i = 0; i < weights.size(); ++i) weights[i] = kCommands[i].nWeight;
        return weights;
    }();
    const CommandChoice* pCommand = &kCommands[static_cast<size_t>(m_random.Weighted(kWeights))];
    // At ten frames, a command marked bOpensFrame turns into Close. Shortcuts and toolbar clicks
    // do not pass through this check, so the limit is a tendency and not a bound.
    if (pCommand->bOpensFrame && Frame(app).GetChildren().size() >= kMaxFrames) {
        pCommand = &kCommands[2];  // Close
    }
    QAction* pAction = QtCommandAction(Frame(app), pCommand->nID);
    app.OnIdle();
    m_log.Note(std::string("command ") + pCommand->pszName +
               (pAction->isEnabled() ? "" : " (disabled: nothing happens)"));
    // The trigger comes last because the command may run a whole modal dialog inside this call or,
    // as Exit, end the main window that pAction belongs to.
    if (pAction->isEnabled()) pAction->trigger();
}

void ShellActions::ToolbarButton(CQuillmarkApp& app) {
    QMainWindow* pWindow = QtMainWindow(Frame(app));
    const QToolBar* pBar = Frame(app).m_wndToolBar.IsWindow()
                               ? qobject_cast<QToolBar*>(QtWidget(Frame(app).m_wndToolBar))
                               : nullptr;
    std::vector<QWidget*> buttons;
    // Without a toolbar the list is empty, and the turn goes to Command below.
    for (QAction* pAction : pBar ? pBar->actions() : QList<QAction*>()) {
        QWidget* pButton = pBar->widgetForAction(pAction);
        // Separators have widgets too and must be left out, and so must buttons that are hidden
        // because the bar has no room for them.
        if (pButton && pButton->isVisible() && !pAction->isSeparator()) buttons.push_back(pButton);
    }
    if (buttons.empty()) return Command(app);
    const size_t nButton = static_cast<size_t>(m_random.Below(static_cast<int>(buttons.size())));
    m_log.Note("toolbar button " + std::to_string(nButton + 1));
    QApplication::setActiveWindow(pWindow);
    // The click goes to the top-level window at the button's centre, not to the button itself, so
    // Qt finds the widget under the mouse as it does for a real click.
    QTest::mouseClick(pWindow->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      buttons[nButton]->mapTo(pWindow, buttons[nButton]->rect().center()));
}

void ShellActions::Shortcut(CQuillmarkApp& app) {
    // Ctrl+P is drawn apart, at one in forty. F1 stands twice among the 14 entries of kShortcuts
    // and so has twice the chance of the others.
    const KeyChoice& key = m_random.OneIn(40) ? kPrint : m_random.Pick(kShortcuts);
    m_log.Note(std::string("key ") + key.pszName);
    PressKeys(Frame(app), key.nKey, key.nModifiers);
}

void ShellActions::OnView(CQuillmarkApp& app, int nAction) {
    CQuillmarkView* pView = ActiveView(app);
    if (!pView) return Command(app);
    // The box is drawn before the switch even for actions that use no box; moving this draw into
    // the cases would shift the random stream and change what known seeds replay. The view must
    // hold both boxes and both buttons, as the pointers are not checked.
    CWnd& box = *pView->GetDlgItem(m_random.OneIn(2) ? IDC_HFILE_HEADER : IDC_CPPFILE_HEADER);
    CWnd& button = *pView->GetDlgItem(nAction == kCreateClass ? IDC_GENERATE_CLASS : IDC_DEFAULTS);
    // A real click needs the button inside the window, so the frame is maximised first when the
    // button's centre lies outside. An active frame surely exists here, since ActiveView found its
    // view.
    if ((nAction == kCreateClass || nAction == kDefaults) && !Reachable(button)) {
        m_log.Note("maximises the active frame to reach its buttons");
        QtSubWindow(*Frame(app).MDIGetActive())->showMaximized();
    }
    switch (nAction) {
        case kCreateClass:
            m_log.Note("clicks \"C&reate Class\"");
            return ClickButton(button);
        case kDefaults:
            m_log.Note("clicks \"&Defaults\"");
            return ClickButton(button);
        case kTypeTemplate: {
            const QString strText = m_random.Text();
            m_log.Note("types " + ActionLog::Quote(strText) + " into a template");
            // Texts of up to 24 UTF-16 units go in by TypeCharacters, those from 25 on by
            // CommitText. A character outside the basic plane counts as two units.
            if (strText.size() > 24) return CommitText(box, strText);
            return TypeCharacters(box, strText);
        }
        case kPasteTemplate: {
            const QString strText = m_random.Text();
            m_log.Note("pastes " + ActionLog::Quote(strText) + " into a template");
            // The clipboard keeps this text after the action, so a later Ctrl+V may paste it
            // again.
            QGuiApplication::clipboard()->setText(strText);
            box.SetFocus();
            return PressKeys(box, Qt::Key_V, Qt::ControlModifier);
        }
        case kClearTemplate:
            m_log.Note("clears a template");
            return ClearText(box);
        case kTemplateKey: {
            const KeyChoice& key = m_random.Pick(kEditKeys);
            m_log.Note(std::string("key ") + key.pszName + " in a template");
            box.SetFocus();
            return PressKeys(box, key.nKey, key.nModifiers);
        }
        default: {
            const char chLetter = m_random.Pick(kViewMnemonics);
            m_log.Note(std::string("Alt+") + chLetter + " in the view");
            // Qt numbers its letter keys in alphabetical order: 'r' - 'a' is 17, and Qt::Key_A +
            // 17 is Qt::Key_R.
            return PressKeys(*pView, Qt::Key_A + (chLetter - 'a'), Qt::AltModifier);
        }
    }
}

void ShellActions::OnFrame(CQuillmarkApp& app, int nAction) {
    const std::vector<CMDIChildWnd*> frames = Frame(app).GetChildren();
    if (frames.empty()) return Command(app);
    const size_t nFrame = static_cast<size_t>(m_random.Below(static_cast<int>(frames.size())));
    CMDIChildWnd& frame = *frames[nFrame];
    // Put together before the action, because closing the frame may destroy it along with its
    // title. The number is the place in the current list and can change from one action to the
    // next.
    const std::string strWhich =
        "frame " + std::to_string(nFrame + 1) + " \"" + frame.GetTitle().str() + "\"";
    QMdiSubWindow* pSubWindow = QtSubWindow(frame);
    switch (nAction) {
        case kActivateFrame:
            m_log.Note("activates " + strWhich);
            return frame.MDIActivate();
        case kCloseFrame:
            m_log.Note("close box of " + strWhich);
            pSubWindow->close();
            return;
        default:
            switch (m_random.Below(3)) {
                case 0:
                    m_log.Note("minimises " + strWhich);
                    return pSubWindow->showMinimized();
                case 1:
                    m_log.Note("maximises " + strWhich);
                    return pSubWindow->showMaximized();
                default:
                    m_log.Note("restores " + strWhich);
                    return pSubWindow->showNormal();
            }
    }
}
