#pragma once

#include <filesystem>
#include <string>

class ActionLog;
class CDialog;
class CLittleHelpDlg;
class MonkeyRandom;

// What a user does in the program's dialogs, one random action at a time: clicks on enabled
// controls, typing, pasting, picking combo items and list rows, keys, mnemonics and the
// close box. The file dialog is mostly cancelled, and otherwise given a name in the output
// folder.
class DialogActions {
public:
    // outFolder: where a name chosen in the file dialog goes. random and log must outlive
    // this object.
    DialogActions(MonkeyRandom& random, ActionLog& log, std::filesystem::path outFolder);

    // One action on the running modal dialog; the log says which.
    void Act(CDialog& dialog);
    // Ends the dialog as a user who is done with it does: OK, or Escape, its close box or
    // Cancel. False when it stays open.
    bool End(CDialog& dialog);
    // One action on the help window: "Thank You", Enter, Escape or its close box.
    void ActOnHelpWindow(CLittleHelpDlg& help);

    // Whether dialog still runs and shows: an ended dialog hides at once.
    static bool IsRunning(const CDialog& dialog);

private:
    void ActOnFileDialog(CDialog& dialog);
    void Click(CDialog& dialog);
    void Type(CDialog& dialog);
    void Paste(CDialog& dialog);
    void Clear(CDialog& dialog);
    // Replaces a field's text by a name, as a user who knows what to enter does.
    void FillName(CDialog& dialog);
    // The dialog's OK (IDOK) button when it is enabled.
    void Accept(CDialog& dialog);
    // A name in every field that takes text, then OK.
    void FillAllAndAccept(CDialog& dialog);
    void PickItem(CDialog& dialog);
    void ClickRow(CDialog& dialog, bool bDouble);
    void PressKey(CDialog& dialog);
    void PressMnemonic(CDialog& dialog);

    MonkeyRandom& m_random;
    ActionLog& m_log;
    std::filesystem::path m_outFolder;
};
