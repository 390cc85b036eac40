/*
 * Plays a user's random actions on an open dialog and notes each in the ActionLog. Act draws one
 * weighted action; an action that finds no fitting control falls back to Click or PressKey, so a
 * turn still does something. End is the way out, trying to close the dialog within a few attempts.
 * Choices come from the shared MonkeyRandom, so adding, dropping or reordering draws changes what
 * a given seed replays.
 */
#include "DialogActions.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QString>
#include <algorithm>
#include <initializer_list>
#include <optional>
#include <vector>

#include "ActionLog.h"
#include "MonkeyRandom.h"
#include "framework/gui/CComboBox.h"
#include "framework/gui/CDialog.h"
#include "framework/gui/CListBox.h"
#include "framework/gui/DialogTemplate.h"
#include "framework/gui/qt/QtNative.h"
#include "support/QtUserInput.h"
#include "support/UserInput.h"
#include "ui/CLittleHelpDlg.h"

namespace {

enum DialogAction {
    kClick,
    kType,
    kPaste,
    kClear,
    kPickItem,
    kClickRow,
    kDoubleClickRow,
    kKey,
    kMnemonic,
    kCloseBox,
    kFillName,
    kAccept,
    kFillAllAndAccept,
};
// One weight for each DialogAction, in the enumerators' order. They add up to 119, so kClick comes
// up 32 times in 119 and kCloseBox once, which leaves most dialogs open long enough for other
// actions.
constexpr int kActionWeights[] = {32, 18, 3, 5, 8, 6, 3, 14, 6, 1, 14, 6, 3};

enum FileDialogAction { kFileEscape, kFileCloseBox, kFileChoose, kFileHelp };
// In the order of FileDialogAction and adding up to 100, so these read as percentages.
constexpr int kFileActionWeights[] = {55, 10, 30, 5};

struct KeyChoice {
    Qt::Key nKey;
    Qt::KeyboardModifier nModifier;
    const char* pszName;
};

constexpr KeyChoice kKeys[] = {
    {Qt::Key_Return, Qt::NoModifier, "Enter"},   {Qt::Key_Escape, Qt::NoModifier, "Escape"},
    {Qt::Key_Tab, Qt::NoModifier, "Tab"},        {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
    {Qt::Key_Space, Qt::NoModifier, "Space"},    {Qt::Key_Up, Qt::NoModifier, "Up"},
    {Qt::Key_Down, Qt::NoModifier, "Down"},      {Qt::Key_Left, Qt::NoModifier, "Left"},
    {Qt::Key_Right, Qt::NoModifier, "Right"},    {Qt::Key_Home, Qt::NoModifier, "Home"},
    {Qt::Key_End, Qt::NoModifier, "End"},        {Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
    {Qt::Key_Delete, Qt::NoModifier, "Delete"},  {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
    {Qt::Key_C, Qt::ControlModifier, "Ctrl+C"},  {Qt::Key_V, Qt::ControlModifier, "Ctrl+V"},
    {Qt::Key_X, Qt::ControlModifier, "Ctrl+X"},  {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
    {Qt::Key_Down, Qt::AltModifier, "Alt+Down"}, {Qt::Key_F1, Qt::NoModifier, "F1"},
};

// A control of the dialog's template and its control object.
struct Usable {
    // Points into the dialog's template and is not owned, so a Usable is good only while the
    // template and the control object live.
    const DialogControl* pControl;
    CWnd* pWnd;
};

bool TakesText(const DialogControl& control) {
    return control.kind == ControlKind::Edit ||
           (control.kind == ControlKind::ComboBox && (control.nStyle & CBS_DROPDOWN));
}

// The controls a user can reach now (shown and enabled) that pass the test.
template <class Test>
std::vector<Usable> UsableControls(const CDialog& dialog, Test test) {
    std::vector<Usable> controls;
    const DialogTemplate* pTemplate = dialog.GetTemplate();
    if (!pTemplate) return controls;
    for (const DialogControl& control : pTemplate->controls) {
        // IDC_STATIC is the id that labels share, so looking it up could not tell one control from
        // another.
        if (control.nID == IDC_STATIC || !test(control)) continue;
        CWnd* pWnd = dialog.GetDlgItem(control.nID);
        // Asked anew for each action, because earlier actions may have shown, hidden, enabled or
        // disabled controls.
        if (pWnd && pWnd->IsWindowVisible() && pWnd->IsWindowEnabled()) {
            controls.push_back({&control, pWnd});
        }
    }
    return controls;
}

std::vector<Usable> UsableOfKinds(const CDialog& dialog, std::initializer_list<ControlKind> kinds) {
    return UsableControls(dialog, [&](const DialogControl& control) {
        return std::find(kinds.begin(), kinds.end(), control.kind) != kinds.end();
    });
}

// A field the user can type into now, picked at random, or nothing.
std::optional<Usable> AnyField(const CDialog& dialog, MonkeyRandom& random) {
    const std::vector<Usable> fields = UsableControls(dialog, TakesText);
    // Returns before drawing, so Pick never gets an empty list.
    if (fields.empty()) return std::nullopt;
    return random.Pick(fields);
}

std::string Named(const Usable& usable) {
    const char* pszText = usable.pControl->pszText;
    return std::to_string(usable.pControl->nID) +
           (pszText && *pszText ? " \"" + std::string(pszText) + "\"" : "");
}

// The mnemonic letters of the template's texts ("&x", not "&&").
std::vector<char> Mnemonics(const CDialog& dialog) {
    std::vector<char> letters;
    const DialogTemplate* pTemplate = dialog.GetTemplate();
    // A dialog without a template gives an empty span and so no letters. Hidden and disabled
    // controls count here, unlike in UsableControls, so a letter may belong to a control that
    // cannot react.
    for (const DialogControl& control :
         pTemplate ? pTemplate->controls : std::span<const DialogControl>()) {
        const std::string_view text = control.pszText ? control.pszText : "";
        for (size_t i = 0; i + 1 < text.size(); ++i) {
            if (text[i] != '&') continue;
            if (text[i + 1] != '&') letters.push_back(text[i + 1]);
            // Skips the character after "&", so the second half of "&&" is not taken for a new
            // mark. "A && &B" passes over the pair and yields just 'B'.
            ++i;
        }
    }
    return letters;
}

}  // namespace

DialogActions::DialogActions(MonkeyRandom& random, ActionLog& log, std::filesystem::path outFolder)
    : m_random(random), m_log(log), m_outFolder(std::move(outFolder)) {}

bool DialogActions::IsRunning(const CDialog& dialog) {
    // Both are needed: a dialog that is already hidden counts as finished even if its modal loop
    // has not yet returned.
    return dialog.IsModalRunning() && dialog.IsWindowVisible();
}

void DialogActions::Act(CDialog& dialog) {
    // Template number 0 marks a dialog that is not built from a template. It is treated as a file
    // dialog, since the other actions find their controls through the template.
    if (dialog.GetTemplateID() == 0) {
        ActOnFileDialog(dialog);
        return;
    }
    switch (m_random.Weighted(kActionWeights)) {
        case kClick:
            return Click(dialog);
        case kType:
            return Type(dialog);
        case kPaste:
            return Paste(dialog);
        case kClear:
            return Clear(dialog);
        case kPickItem:
            return PickItem(dialog);
        case kClickRow:
            return ClickRow(dialog, false);
        case kDoubleClickRow:
            return ClickRow(dialog, true);
        case kKey:
            return PressKey(dialog);
        case kMnemonic:
            return PressMnemonic(dialog);
        case kFillName:
            return FillName(dialog);
        case kAccept:
            return Accept(dialog);
        case kFillAllAndAccept:
            return FillAllAndAccept(dialog);
        // Takes kCloseBox, the one enumerator without a case of its own. The note is written here
        // because ClickCloseBox is a general helper that knows nothing of the log.
        default:
            m_log.Note("close box");
            ClickCloseBox(dialog);
    }
}

// Two times in three the user confirms what the dialog holds; a dialog that refuses it (or
// a user who gives up) is cancelled.
bool DialogActions::End(CDialog& dialog) {
    CWnd* pOK = dialog.GetDlgItem(IDOK);
    if (pOK && pOK->IsWindowVisible() && pOK->IsWindowEnabled() && !m_random.OneIn(3)) {
        m_log.Note("ends it: OK");
        // There is no return after the click: if the dialog refuses OK, the loop below goes on to
        // cancel it, and if it closed, the loop does not run.
        ClickButton(*pOK);
    }
    for (int nTry = 0; nTry < 3 && IsRunning(dialog); ++nTry) {
        // An open popup, such as a combo box's list, would take the key or click meant for the
        // dialog, so it is closed first.
        if (QWidget* pPopup = QApplication::activePopupWidget()) pPopup->close();
        CWnd* pCancel = dialog.GetDlgItem(IDCANCEL);
        switch (m_random.Below(3)) {
            case 0:
                m_log.Note("ends it: Escape");
                PressEscape(dialog);
                break;
            case 1:
                m_log.Note("ends it: close box");
                ClickCloseBox(dialog);
                break;
            default:
                m_log.Note("ends it: Cancel");
                if (pCancel && pCancel->IsWindowEnabled()) {
                    ClickButton(*pCancel);
                } else {
                    // Stands in when the Cancel button is missing or disabled, so that this choice
                    // still tries to leave the dialog.
                    PressEscape(dialog);
                }
        }
    }
    // False means the dialog withstood all attempts, which the caller has to deal with. The dialog
    // object must outlive its closing, as it is questioned once more here.
    return !IsRunning(dialog);
}

void DialogActions::ActOnHelpWindow(CLittleHelpDlg& help) {
    // The button is looked up by IDOK. If it is absent, the two choices that use it do nothing but
    // leave their note.
    CWnd* pThankYou = help.GetDlgItem(IDOK);
    switch (m_random.Below(5)) {
        case 0:
            m_log.Note("\"Thank You\"");
            if (pThankYou) ClickButton(*pThankYou);
            break;
        case 1:
            m_log.Note("Space on \"Thank You\"");
            if (pThankYou) PressSpace(*pThankYou);
            break;
        case 2:
            m_log.Note("Enter");
            PressEnter(help);
            break;
        case 3:
            m_log.Note("Escape");
            PressEscape(help);
            break;
        default:
            m_log.Note("close box");
            ClickCloseBox(help);
    }
}

// The name goes into the output folder, unless a "." in the folder's path would make the
// dialog's caller cut the path inside the folder name (it cuts at the first ".").
void DialogActions::ActOnFileDialog(CDialog& dialog) {
    int nAction = m_random.Weighted(kFileActionWeights);
    if (nAction == kFileChoose && m_outFolder.string().find('.') != std::string::npos) {
        // With a "." in the folder's path the share of Escape thus rises from 55 to 85 in 100, and
        // no file is chosen.
        nAction = kFileEscape;
    }
    switch (nAction) {
        case kFileEscape:
            m_log.Note("Escape");
            PressEscape(dialog);
            break;
        case kFileCloseBox:
            m_log.Note("close box");
            ClickCloseBox(dialog);
            break;
        case kFileChoose: {
            // Besides the usual extensions, these give a name with none and a name with two dots,
            // the cases where cutting a path at a dot matters.
            constexpr const char* kExtensions[] = {".h", ".cpp", "", ".x.y"};
            // Trimmed after the cut, since cutting at 60 characters can leave a blank at the end.
            // A text of blanks alone becomes empty and is replaced by "x".
            QString strName = m_random.Text().left(60).trimmed();
            if (strName.isEmpty()) strName = QStringLiteral("x");
            strName += QString::fromLatin1(m_random.Pick(kExtensions));
            m_log.Note("chooses " + ActionLog::Quote(strName));
            ChooseFile(dialog, (m_outFolder / strName.toStdString()).string().c_str());
            break;
        }
        default: {
            m_log.Note("its Help button");
            // The Help button is found by its role, because its caption depends on the platform
            // and language. Without a button box the loop runs over an empty list.
            const auto* pButtons = QtWidget(dialog)->findChild<QDialogButtonBox*>();
            for (QAbstractButton* pButton :
                 pButtons ? pButtons->buttons() : QList<QAbstractButton*>()) {
                if (pButtons->buttonRole(pButton) == QDialogButtonBox::HelpRole) pButton->click();
            }
        }
    }
}

void DialogActions::Click(CDialog& dialog) {
    const std::vector<Usable> buttons =
        UsableOfKinds(dialog, {ControlKind::PushButton, ControlKind::DefPushButton,
                               ControlKind::AutoCheckBox, ControlKind::AutoRadioButton});
    // PressKey needs no particular control, which makes it the end of the chain of fallbacks.
    if (buttons.empty()) return PressKey(dialog);
    // Buttons that open a dialog ("Membe&rs...") three times as often, so that runs reach
    // the nested dialogs.
    std::vector<int> weights;
    // Builds the weights in step with the buttons, so the index drawn below fits both lists. With
    // one "..." button among three, the weights 3, 1 and 1 give it three chances in five.
    for (const Usable& button : buttons) {
        const char* pszText = button.pControl->pszText;
        weights.push_back(
            pszText && std::string_view(pszText).find("...") != std::string_view::npos ? 3 : 1);
    }
    const Usable& button = buttons[static_cast<size_t>(m_random.Weighted(weights))];
    if (m_random.OneIn(6)) {
        m_log.Note("Space on " + Named(button));
        PressSpace(*button.pWnd);
    } else {
        m_log.Note("clicks " + Named(button));
        ClickButton(*button.pWnd);
    }
}

void DialogActions::Type(CDialog& dialog) {
    const std::optional<Usable> field = AnyField(dialog, m_random);
    if (!field) return PressKey(dialog);
    const QString strText = m_random.Text();
    m_log.Note("types " + ActionLog::Quote(strText) + " into " + Named(*field));
    // Texts over 24 characters go in at one stroke, which spares many single key events. Of the
    // shorter ones about one in four does too, so that both ways of input are tried on them.
    if (strText.size() > 24 || m_random.OneIn(4)) {
        CommitText(*field->pWnd, strText);
    } else {
        TypeCharacters(*field->pWnd, strText);
    }
}

void DialogActions::Paste(CDialog& dialog) {
    const std::optional<Usable> field = AnyField(dialog, m_random);
    if (!field) return PressKey(dialog);
    const QString strText = m_random.Text();
    m_log.Note("pastes " + ActionLog::Quote(strText) + " into " + Named(*field));
    // The text stays on the clipboard afterwards, so a later Ctrl+V from kKeys can insert it
    // again, in this or another dialog.
    QGuiApplication::clipboard()->setText(strText);
    field->pWnd->SetFocus();
    PressKeys(*field->pWnd, Qt::Key_V, Qt::ControlModifier);
}

void DialogActions::FillName(CDialog& dialog) {
    const std::optional<Usable> field = AnyField(dialog, m_random);
    if (!field) return PressKey(dialog);
    const QString strName = m_random.Name();
    m_log.Note("replaces the text of " + Named(*field) + " by " + ActionLog::Quote(strName));
    // Cleared first so that the name stands alone; typing into a filled field would mix it with
    // the old text. Type leaves that step out, which is how mixed texts come about.
    ClearText(*field->pWnd);
    TypeCharacters(*field->pWnd, strName);
}

void DialogActions::FillAllAndAccept(CDialog& dialog) {
    m_log.Note("fills in every field:");
    // The fields are collected before the first is filled, so a field that becomes usable through
    // this typing is left out.
    for (const Usable& field : UsableControls(dialog, TakesText)) {
        const QString strName = m_random.Name();
        m_log.Note(Named(field) + " " + ActionLog::Quote(strName));
        ClearText(*field.pWnd);
        TypeCharacters(*field.pWnd, strName);
    }
    Accept(dialog);
}

void DialogActions::Accept(CDialog& dialog) {
    CWnd* pOK = dialog.GetDlgItem(IDOK);
    // Click writes its own note, so nothing is logged here before falling back to it.
    if (!pOK || !pOK->IsWindowVisible() || !pOK->IsWindowEnabled()) return Click(dialog);
    m_log.Note("clicks OK");
    ClickButton(*pOK);
}

void DialogActions::Clear(CDialog& dialog) {
    const std::optional<Usable> field = AnyField(dialog, m_random);
    if (!field) return PressKey(dialog);
    m_log.Note("clears " + Named(*field));
    ClearText(*field->pWnd);
}

void DialogActions::PickItem(CDialog& dialog) {
    const std::vector<Usable> combos = UsableOfKinds(dialog, {ControlKind::ComboBox});
    if (combos.empty()) return Click(dialog);
    const Usable& combo = m_random.Pick(combos);
    // The cast is not checked at run time: it relies on the template's ComboBox kind always going
    // with a CComboBox object.
    auto& comboBox = static_cast<CComboBox&>(*combo.pWnd);
    // Covers an empty box as well as the error count of -1, so Below gets a positive bound.
    if (comboBox.GetCount() <= 0) return Click(dialog);
    const int nItem = m_random.Below(comboBox.GetCount());
    m_log.Note("picks item " + std::to_string(nItem) + " of " + Named(combo));
    PickComboItem(comboBox, nItem);
}

void DialogActions::ClickRow(CDialog& dialog, bool bDouble) {
    const std::vector<Usable> lists = UsableOfKinds(dialog, {ControlKind::ListBox});
    if (lists.empty()) return Click(dialog);
    auto& list = static_cast<CListBox&>(*m_random.Pick(lists).pWnd);
    if (list.GetCount() <= 0) return Click(dialog);
    const int nRow = m_random.Below(list.GetCount());
    // Ctrl goes with single clicks only, about one in four. For a double click the && stops before
    // OneIn, so no number is drawn.
    const bool bCtrl = !bDouble && m_random.OneIn(4);
    m_log.Note((bDouble ? "double-clicks row "
                : bCtrl ? "Ctrl+clicks row "
                        : "clicks row ") +
               std::to_string(nRow));
    if (bDouble) {
        DoubleClickListRow(list, nRow);
    } else {
        ClickListRow(list, nRow, bCtrl ? Qt::ControlModifier : Qt::NoModifier);
    }
}

void DialogActions::PressKey(CDialog& dialog) {
    const KeyChoice& key = m_random.Pick(kKeys);
    m_log.Note(std::string("key ") + key.pszName);
    // Sent to the dialog and not to a chosen control, unlike the paste, which aims at its field.
    PressKeys(dialog, key.nKey, key.nModifier);
}

void DialogActions::PressMnemonic(CDialog& dialog) {
    const std::vector<char> letters = Mnemonics(dialog);
    // One time in five, or when the template has no mnemonics, any letter from 'a' (0) to 'z' (25)
    // is tried, so that unassigned letters are pressed too.
    const char chLetter = letters.empty() || m_random.OneIn(5)
                              ? static_cast<char>('a' + m_random.Below(26))
                              : m_random.Pick(letters);
    // The leading :: in the call below selects the free function. Without it the name would find
    // this one-parameter member, and the call with two arguments would not compile.
    m_log.Note(std::string("Alt+") + chLetter);
    ::PressMnemonic(dialog, chLetter);
}
