#pragma once

class CComboBox;
class CDialog;
class CListBox;
class CWnd;

// Acting on real controls as a person does, through the window system's input (Qt's input
// events; on Windows the system's own input), so that the notifications that only user
// actions raise fire as they would for a person. The window of the control is made the active
// window first, as a person's click or key would. Each returns once the input has been taken.
// What only the Qt backend can do is in support/QtUserInput.h.

// Clicks a push button, check box or radio button with the mouse.
void ClickButton(CWnd& button);
// Presses Space on a button that has the focus, as the keyboard user clicks it.
void PressSpace(CWnd& button);
// Types szText (ASCII) into an edit (or a combo box's field) at its caret, key by key.
void TypeText(CWnd& edit, const char* szText);
// Selects all of an edit's text and deletes it with Backspace.
void ClearText(CWnd& edit);
// Opens the combo box's list and clicks item nIndex.
void PickComboItem(CComboBox& combo, int nIndex);
// Clicks row nRow of a list box, with the keys nModifiers (Qt::KeyboardModifiers; none on
// Windows) held (Ctrl clears the selection of a selected row); double-clicks it.
void ClickListRow(CListBox& list, int nRow, int nModifiers = 0);
void DoubleClickListRow(CListBox& list, int nRow);
// Keys given to the dialog's focused control (or the dialog when nothing has the focus).
void PressEnter(CDialog& dialog);
void PressEscape(CDialog& dialog);
void PressTab(CDialog& dialog);
// An arrow key.
enum ArrowKey { KeyUp, KeyDown, KeyLeft, KeyRight };
void PressKey(CDialog& dialog, ArrowKey key);
// Alt + chLetter, with the keys nModifiers (Qt::KeyboardModifiers; none on Windows) held too:
// the mnemonic of a control's text. chLetter is the character the keys type (Shift + q types
// 'Q').
void PressMnemonic(CDialog& dialog, char chLetter, int nModifiers = 0);
// The close box of the dialog's title bar.
void ClickCloseBox(CDialog& dialog);
// The control of the dialog that has the focus within the dialog's window.
bool HasFocus(const CWnd& control);
// Whether a and b stand for the same window of the window system.
bool IsSameWindow(const CWnd& a, const CWnd& b);

// In a running file dialog (CFileDialog), enters szPath as the file name and presses the
// accept button; the dialog's checks then run as for a typed name.
void ChooseFile(CDialog& fileDialog, const char* szPath);
