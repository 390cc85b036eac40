/*
 * Compares what the program's windows show with fixed rules and answers with a description of the
 * first breach, or an empty string. CheckDialog finds the rule function for a dialog by its
 * template number, CheckShell runs the main window's checks in turn, and IsKnownMessage holds a
 * message's text against a list of patterns. The windows are only read. What has to be remembered
 * between two looks at a dialog is kept in the caller's DialogWatch, so the same watch must be
 * passed for as long as that dialog runs.
 */
#include "Invariants.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "framework/core/CDocument.h"
#include "framework/gui/CButton.h"
#include "framework/gui/CDialog.h"
#include "framework/gui/CListBox.h"
#include "framework/gui/CMDIChildWnd.h"
#include "framework/gui/CommandIds.h"
#include "framework/gui/DialogTemplate.h"
#include "framework/gui/ResourceTables.h"
#include "framework/gui/qt/QtFrameNative.h"
#include "framework/gui/qt/QtText.h"
#include "resources/ResourceIds.h"
#include "ui/CLittleHelpDlg.h"
#include "ui/CQuillmarkMainFrame.h"

namespace {

// A control the dialog does not have counts as disabled, so the rules need no null check of their
// own.
bool IsEnabled(const CDialog& dialog, int nID) {
    const CWnd* pControl = dialog.GetDlgItem(nID);
    return pControl && pControl->IsWindowEnabled();
}

bool HasText(const CDialog& dialog, int nID) {
    const CWnd* pControl = dialog.GetDlgItem(nID);
    return pControl && pControl->GetWindowTextLength() > 0;
}

std::string Control(int nID) { return "control " + std::to_string(nID); }

// The cast is unchecked: nID must be a button's. A missing control stays null through it and
// counts as unchecked.
bool IsChecked(const CDialog& dialog, int nID) {
    const auto* pButton = static_cast<const CButton*>(dialog.GetDlgItem(nID));
    return pButton && pButton->GetCheck() == BST_CHECKED;
}

// The button must follow the names both ways: with only one of the two given, bNames is false and
// an enabled button is reported.
std::string CheckCreateClass(DialogWatch& watch) {
    const CDialog& dialog = *watch.pDialog;
    const bool bNames = HasText(dialog, IDC_CLASS_NAME) && HasText(dialog, IDC_FILE_NAME);
    if (IsEnabled(dialog, IDOK) != bNames) {
        return bNames ? "\"&Create Files\" is disabled although both names are given"
                      : "\"&Create Files\" is enabled without both names";
    }
    // Tested one way only: a greyed box must be checked, while an enabled one may be in either
    // state.
    if (!IsEnabled(dialog, IDC_DEFAULT_CONSTRUCTOR) &&
        !IsChecked(dialog, IDC_DEFAULT_CONSTRUCTOR)) {
        return "\"&Default Constructor\" is greyed but not checked";
    }
    return {};
}

// An enabled OK passes whatever the fields hold. A disabled one passes only if the schema is empty
// and the kind buttons are enabled.
std::string CheckClassOptions(DialogWatch& watch) {
    const CDialog& dialog = *watch.pDialog;
    if (!IsEnabled(dialog, IDOK) && HasText(dialog, IDC_SCHEMA)) {
        return "the options dialog's OK is disabled although a schema is given";
    }
    // The kind buttons are greyed exactly when there is no base class; the kind is None then.
    if (!IsEnabled(dialog, IDOK) && !IsEnabled(dialog, IDC_KIND_NONE)) {
        return "the options dialog's OK is disabled without a base class";
    }
    return {};
}

std::string CheckMembers(DialogWatch& watch) {
    const CDialog& dialog = *watch.pDialog;
    const auto* pList = static_cast<const CListBox*>(dialog.GetDlgItem(IDC_MEMBERS_LIST));
    const bool bSelected = pList && pList->GetCount() > 0 && pList->GetCurSel() >= 0;
    // The three buttons share one condition, tested both ways. An empty list counts as having no
    // selection, whatever GetCurSel returns.
    for (const int nID : {IDC_DELETE, IDC_CHANGE, IDC_COPY}) {
        if (IsEnabled(dialog, nID) != bSelected) {
            return Control(nID) + (bSelected ? " is disabled while a row is selected"
                                             : " is enabled without a selected row");
        }
    }
    const bool bPaste = IsEnabled(dialog, IDC_PASTE);
    // bLookedAt is false only in the first check of a dialog, as CheckDialog sets it once the rule
    // has returned.
    if (!watch.bLookedAt && bPaste) return "\"&Paste...\" is enabled as the dialog opens";
    if (watch.bPasteEnabled && !bPaste) return "\"&Paste...\" was disabled again";
    // Remembered for the next check: if this one sees the button enabled and the next sees it
    // disabled, the line above reports it.
    watch.bPasteEnabled = bPaste;
    return {};
}

// Only an enabled OK is judged; one that is disabled with both fields filled is no breach here.
std::string CheckMember(DialogWatch& watch) {
    const CDialog& dialog = *watch.pDialog;
    if (IsEnabled(dialog, IDOK) && !(HasText(dialog, IDC_NAME) && HasText(dialog, IDC_TYPE))) {
        return "the member editor's OK is enabled without a name and a type";
    }
    return {};
}

struct DialogRule {
    UINT nTemplate;
    std::string (*check)(DialogWatch&);
};

// A template without an entry has no rule, and CheckDialog returns an empty string for it.
constexpr DialogRule kDialogRules[] = {
    {IDD_CREATE_CLASS, CheckCreateClass},
    {IDD_CLASS_OPTIONS, CheckClassOptions},
    {IDD_MEMBERS, CheckMembers},
    {IDD_MEMBER, CheckMember},
};

// Help windows are recognised by their caption among all top-level widgets, hidden ones included.
// A window still waiting for its deferred deletion would be counted too, so posted deletions must
// be delivered before this runs.
std::string CheckHelpWindows(const CQuillmarkMainFrame& frame) {
    const QString strTitle = QString::fromUtf8(FindDialogTemplate(IDD_LITTLE_HELP)->pszCaption);
    std::vector<const QWidget*> windows;
    for (const QWidget* pWidget : QApplication::topLevelWidgets()) {
        if (pWidget->windowTitle() == strTitle) windows.push_back(pWidget);
    }
    if (windows.size() > 1) return std::to_string(windows.size()) + " help windows exist";
    // Null while the frame holds no help window; a visible one then differs from it and is
    // reported.
    const QWidget* pOwn = frame.m_pHelpDlg ? QtWidget(*frame.m_pHelpDlg) : nullptr;
    if (!windows.empty() && windows.front()->isVisible() && windows.front() != pOwn) {
        return "a help window is shown that the main frame does not know";
    }
    return {};
}

// Without an active document bModified is false, so the command has to be disabled. The action's
// state is read as it stands, hence the need for updated command states.
std::string CheckSave(CQuillmarkMainFrame& frame) {
    const CMDIChildWnd* pActive = frame.MDIGetActive();
    const CDocument* pDocument = pActive ? pActive->GetActiveDocument() : nullptr;
    const bool bModified = pDocument && pDocument->IsModified();
    if (QtCommandAction(frame, ID_FILE_SAVE)->isEnabled() == bModified) return {};
    return bModified ? "\"&Save\" is disabled for a modified document"
                     : "\"&Save\" is enabled without a modified document";
}

// A maximised child contributes its frame's title in brackets, otherwise the document's title is
// used: a document "a" gives "C++ Quillmark - a". Without a child the bare name is expected.
std::string CheckTitle(CQuillmarkMainFrame& frame) {
    QString strExpected = QStringLiteral("C++ Quillmark");
    if (const CMDIChildWnd* pActive = frame.MDIGetActive()) {
        strExpected +=
            QtSubWindow(*pActive)->isMaximized()
                ? QStringLiteral(" - [%1]").arg(ToQString(pActive->GetTitle()))
                : QStringLiteral(" - %1").arg(ToQString(pActive->GetActiveDocument()->GetTitle()));
    }
    const QString strShown = QtMainWindow(frame)->windowTitle();
    if (strShown == strExpected) return {};
    return "the main window's title is \"" + strShown.toStdString() + "\", not \"" +
           strExpected.toStdString() + "\"";
}

// Where a message's variable part (a path, a name, a title) goes.
enum class Match { Exact, Prefix, Suffix, Around };

// The kind of match decides which text counts: Exact and Prefix read strBefore, Suffix reads
// strAfter, Around reads both.
struct MessageForm {
    Match match;
    CString strBefore;
    CString strAfter;
};

CString Loaded(UINT nID) {
    CString strText;
    strText.LoadString(nID);
    return strText;
}

std::vector<MessageForm> KnownMessages() {
    const CString strAskToSave = Loaded(AFX_IDP_ASK_TO_SAVE);
    // The question is split around its two-character placeholder, hence the + 2 below: "Save %1?"
    // would give "Save " and "?".
    const int nArgument = strAskToSave.Find('%');
    return {
        {Match::Suffix, {}, Loaded(IDS_FILE_EXISTS)},
        {Match::Exact, Loaded(IDS_IDENTICAL_NAMES), {}},
        {Match::Exact, Loaded(IDS_CLASS_WITHOUT_NAME), {}},
        {Match::Around, "\"", Loaded(IDS_INVALID_NAME)},
        {Match::Exact, Loaded(IDS_THINK_ABOUT_INIT), {}},
        {Match::Exact, Loaded(IDS_DUPLICATE_NAME), {}},
        {Match::Exact, Loaded(AFX_IDP_FAILED_INVALID_FORMAT), {}},
        {Match::Exact, "I/O Error", {}},
        {Match::Around, strAskToSave.Left(nArgument), strAskToSave.Mid(nArgument + 2)},
        {Match::Prefix, "Cannot open \"", {}},
        {Match::Prefix, "Cannot save \"", {}},
        {Match::Suffix, {}, "\nThe folder does not exist.\nCheck the path and try again."},
        {Match::Suffix, {}, "\nThis file is read-only.\nChoose another name."},
        {Match::Exact, "The document could not be printed.", {}},
        {Match::Prefix, "The settings file \"", {}},
        // The Code Style dialog's refusals, which quote what was typed.
        {Match::Around, "\"", " is a keyword of C++"},
        {Match::Around, "\"", " separated by \"::\", such as \"geo::shapes\""},
        {Match::Around, "\"",
         " is no file extension: it takes a dot and letters, digits or underscores, such as "
         "\".hpp\""},
        {Match::Around, "\"",
         " is the header's extension too, letter case aside: the two files would be one"},
    };
}

// Prefix and Suffix want at least one character for the variable part; Around accepts an empty
// one. Its length test keeps the two ends from sharing characters: with "ab" before and "bc"
// after, "abc" is refused, as 3 is less than 4.
bool Matches(const MessageForm& form, std::string_view text) {
    const std::string_view before = form.strBefore.view();
    const std::string_view after = form.strAfter.view();
    switch (form.match) {
        case Match::Exact:
            return text == before;
        case Match::Prefix:
            return text.starts_with(before) && text.size() > before.size();
        case Match::Suffix:
            return text.ends_with(after) && text.size() > after.size();
        case Match::Around:
            return text.size() >= before.size() + after.size() && text.starts_with(before) &&
                   text.ends_with(after);
    }
    return false;
}

}  // namespace

std::string CheckDialog(DialogWatch& watch) {
    std::string strWrong;
    const UINT nTemplate = watch.pDialog->GetTemplateID();
    for (const DialogRule& rule : kDialogRules) {
        if (rule.nTemplate == nTemplate) strWrong = rule.check(watch);
    }
    // Set after the rule has run and for every template, since CheckMembers must still see false
    // in its first check.
    watch.bLookedAt = true;
    return strWrong;
}

std::string CheckShell(CQuillmarkMainFrame& frame) {
    if (std::string strWrong = CheckHelpWindows(frame); !strWrong.empty()) return strWrong;
    if (std::string strWrong = CheckTitle(frame); !strWrong.empty()) return strWrong;
    return CheckSave(frame);
}

// The list is built on the first call and not at static initialisation, so the string resources
// are first read when a message appears.
bool IsKnownMessage(const CString& strText) {
    static const std::vector<MessageForm> kKnown = KnownMessages();
    return std::any_of(kKnown.begin(), kKnown.end(),
                       [&](const MessageForm& form) { return Matches(form, strText.view()); });
}
