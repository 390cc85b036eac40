#pragma once

#include "framework/core/CString.h"

class QPlainTextEdit;
class QString;

// Conversion between the program's byte texts and Qt's texts. A CString is shown decoded as
// UTF-8 when it is valid UTF-8 and as Windows-1252 otherwise.

BOOL IsValidUtf8(const CString& str);

QString ToQString(const CString& str);

// Encodes text as UTF-8, or as Windows-1252 when bWindows1252 is set and every character of
// text has a Windows-1252 byte (a text that came in as Windows-1252 goes back the same way).
CString ToCString(const QString& text, BOOL bWindows1252 = FALSE);

// The bytes of str, each decoded as its Windows-1252 character.
QString FromWindows1252(const CString& str);

// The Windows-1252 bytes of text into rBytes; FALSE, leaving rBytes as it was, when a
// character of text has no Windows-1252 byte.
BOOL ToWindows1252(const QString& text, CString& rBytes);

// The text of a multi-line edit as it stands, its lines joined by LF. (QPlainTextEdit's own
// toPlainText turns no-break spaces into blanks and line separators into line feeds, which
// would change the user's text.)
QString EditText(const QPlainTextEdit& edit);

// A control text as shown without its mnemonic: "&x" marks a mnemonic, "&&" stands for "&".
QString WithoutMnemonics(const QString& text);
