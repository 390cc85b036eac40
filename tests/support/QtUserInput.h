#pragma once

// Acting on Qt's widgets as a person does (support/UserInput.h), for what only the Qt backend
// can do.

class CWnd;
class QFileDialog;
class QString;

// Types strText (any text) into an edit (or a combo box's field) at its caret, one key event
// per character, each carrying its character as the keyboard layout that has it sends it.
void TypeCharacters(CWnd& edit, const QString& strText);
// Puts strText into an edit at its caret with one key event, as an input method commits a
// composed text.
void CommitText(CWnd& edit, const QString& strText);
// Key nKey (a Qt::Key) with nModifiers (Qt::KeyboardModifiers) on the window that wnd is in
// or is: its focused control gets it, or its shortcuts.
void PressKeys(CWnd& wnd, int nKey, int nModifiers = 0);
// ChooseFile (support/UserInput.h) in Qt's file dialog, as the document commands show it.
void ChooseFile(QFileDialog& dialog, const char* szPath);
