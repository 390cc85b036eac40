/*
 * Converts between byte strings and QString, and cleans up text taken from controls. ToQString
 * tries UTF-8 before Windows-1252, and ToCString falls back to UTF-8 when the Windows-1252
 * conversion fails.
 */
#include "framework/gui/qt/QtText.h"

#include <QPlainTextEdit>
#include <QString>
#include <QTextDocument>

#include "framework/core/TextEncoding.h"

BOOL IsValidUtf8(const CString& str) { return TextEncoding::IsValidUtf8(str.view()); }

QString ToQString(const CString& str) {
    if (IsValidUtf8(str)) return QString::fromUtf8(str.GetString(), str.GetLength());
    return FromWindows1252(str);
}

QString FromWindows1252(const CString& str) {
    return QString::fromStdString(TextEncoding::Utf8FromWindows1252(str.view()));
}

BOOL ToWindows1252(const QString& text, CString& rBytes) {
    // A lone surrogate has no character, so no Windows-1252 byte either.
    if (!QStringView(text).isValidUtf16()) return FALSE;
    std::optional<std::string> bytes = TextEncoding::Windows1252FromUtf8(text.toStdString());
    if (bytes) rBytes = CString(std::move(*bytes));
    // Moving the string out leaves the optional engaged, so this still reports whether the
    // conversion worked.
    return bytes.has_value();
}

CString ToCString(const QString& text, BOOL bWindows1252) {
    CString strBytes;
    if (bWindows1252 && ToWindows1252(text, strBytes)) return strBytes;
    const QByteArray utf8 = text.toUtf8();
    return CString(std::string(utf8.constData(), static_cast<size_t>(utf8.size())));
}

QString EditText(const QPlainTextEdit& edit) {
    // The raw text parts its blocks with U+2029, which becomes the line feed here.
    return edit.document()->toRawText().replace(QChar::ParagraphSeparator, u'\n');
}

QString WithoutMnemonics(const QString& text) {
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Skips the mark and takes the next character unread, so "&A && B" becomes "A & B"; a lone
        // "&" at the end stays.
        if (text[i] == u'&' && i + 1 < text.size()) ++i;
        plain.append(text[i]);
    }
    return plain;
}
