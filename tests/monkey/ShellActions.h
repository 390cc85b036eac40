#pragma once

class ActionLog;
class CQuillmarkApp;
class DialogActions;
class MonkeyRandom;

// What a user does in the main window while no modal dialog runs: menu commands, toolbar
// buttons and keys,
// the active view's buttons and edit boxes, the document frames (activating, minimising,
// closing them), the help window and the main window's close box.
class ShellActions {
public:
    // The references must outlive this object.
    ShellActions(MonkeyRandom& random, ActionLog& log, DialogActions& dialogActions);

    // One action on app's main window; the log says which.
    void Act(CQuillmarkApp& app);

private:
    void Command(CQuillmarkApp& app);
    void Shortcut(CQuillmarkApp& app);
    // A click on a shown button of the toolbar, enabled or not.
    void ToolbarButton(CQuillmarkApp& app);
    void OnView(CQuillmarkApp& app, int nAction);
    void OnFrame(CQuillmarkApp& app, int nAction);

    MonkeyRandom& m_random;
    ActionLog& m_log;
    DialogActions& m_dialogActions;
};
