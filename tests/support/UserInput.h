#pragma once

class CComboBox;
class CDialog;
class CListBox;
class CWnd;
class QFileDialog;
class QString;

// Acting on real widgets as a person does, through Qt's input events, so that the
// notifications that only user actions raise fire as they would for a person. The window of
// the control is made the active window first, as a person's click or key would.

// Clicks a push button, check box or radio button with the mouse.
void ClickButton(CWnd& button);
// Presses Space on a button that has the focus, as the keyboard user clicks it.
void PressSpace(CWnd& button);
// Types szText (ASCII) into an edit (or a combo box's field) at its caret, key by key.
void TypeText(CWnd& edit, const char* szText);
// Types strText (any text) into an edit (or a combo box's field) at its caret, one key event
// per character, each carrying its character as the keyboard layout that has it sends it.
void TypeCharacters(CWnd& edit, const QString& strText);
// Puts strText into an edit at its caret with one key event, as an input method commits a
// composed text.
void CommitText(CWnd& edit, const QString& strText);
// Selects all of an edit's text and deletes it with Backspace.
void ClearText(CWnd& edit);
// Opens the combo box's list and clicks item nIndex.
void PickComboItem(CComboBox& combo, int nIndex);
// Clicks row nRow of a list box, with the keys nModifiers (Qt::KeyboardModifiers) held (Ctrl
// clears the selection of a selected row); double-clicks it.
void ClickListRow(CListBox& list, int nRow, int nModifiers = 0);
void DoubleClickListRow(CListBox& list, int nRow);
// Keys given to the dialog's focused control (or the dialog when nothing has the focus).
void PressEnter(CDialog& dialog);
void PressEscape(CDialog& dialog);
void PressTab(CDialog& dialog);
// An arrow key.
enum ArrowKey { KeyUp, KeyDown, KeyLeft, KeyRight };
void PressKey(CDialog& dialog, ArrowKey key);
// Key nKey (a Qt::Key) with nModifiers (Qt::KeyboardModifiers) on the window that wnd is in
// or is: its focused control gets it, or its shortcuts.
void PressKeys(CWnd& wnd, int nKey, int nModifiers = 0);
// Alt + chLetter, with the keys nModifiers (Qt::KeyboardModifiers) held too: the mnemonic of
// a control's text. chLetter is the character the keys type (Shift + q types 'Q').
void PressMnemonic(CDialog& dialog, char chLetter, int nModifiers = 0);
// The close box of the dialog's title bar.
void ClickCloseBox(CDialog& dialog);
// The control of the dialog that has the focus within the dialog's window.
bool HasFocus(const CWnd& control);

// In a running file dialog (CFileDialog), enters szPath as the file name and presses the
// accept button; the dialog's checks then run as for a typed name.
void ChooseFile(CDialog& fileDialog, const char* szPath);
// The same in Qt's file dialog, as the document commands show it.
void ChooseFile(QFileDialog& dialog, const char* szPath);
