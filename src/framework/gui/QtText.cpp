/*
 * Converts between byte strings and Qt's UTF-16 text. Decoding tries UTF-8 first and falls back to
 * Windows-1252, which has a character for every byte and so cannot fail. Encoding to Windows-1252
 * is all or nothing: one character without a byte makes ToCString encode the whole text as UTF-8.
 * The last two functions prepare text taken from an editor and from a label.
 */
#include "framework/gui/QtText.h"

#include <QPlainTextEdit>
#include <QString>
#include <QTextDocument>
#include <algorithm>
#include <array>

namespace {

// The characters of Windows-1252 bytes 0x80 to 0x9F; the bytes without a character (0x81,
// 0x8D, 0x8F, 0x90, 0x9D) decode to the C1 control of the same number, so every byte
// round-trips. All other bytes are their Latin-1 characters.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QChar DecodeWindows1252(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) return QChar(kHighControls[byte - 0x80]);
    return QChar(static_cast<char16_t>(byte));
}

// The Windows-1252 byte of ch, or -1 when it has none.
int EncodeWindows1252(QChar ch) {
    // This is one UTF-16 unit, so a character beyond U+FFFF arrives as two surrogates, neither of
    // which has a byte.
    const char16_t code = ch.unicode();
    // The table goes first because its characters lie outside Latin-1 or stand for themselves:
    // U+20AC is at index 0 and gives 0x80.
    const auto found = std::find(kHighControls.begin(), kHighControls.end(), code);
    if (found != kHighControls.end()) return 0x80 + static_cast<int>(found - kHighControls.begin());
    if (code < 0x100 && (code < 0x80 || code > 0x9F)) return code;
    return -1;
}

}  // namespace

BOOL IsValidUtf8(const CString& str) {
    const QByteArrayView bytes(str.GetString(), str.GetLength());
    return bytes.isValidUtf8();
}

QString ToQString(const CString& str) {
    if (IsValidUtf8(str)) return QString::fromUtf8(str.GetString(), str.GetLength());
    return FromWindows1252(str);
}

QString FromWindows1252(const CString& str) {
    QString text;
    text.reserve(str.GetLength());
    for (char ch : str.view()) text.append(DecodeWindows1252(static_cast<unsigned char>(ch)));
    return text;
}

BOOL ToWindows1252(const QString& text, CString& rBytes) {
    std::string bytes;
    bytes.reserve(static_cast<size_t>(text.size()));
    const bool representable = std::all_of(text.begin(), text.end(), [&](QChar ch) {
        const int byte = EncodeWindows1252(ch);
        if (byte >= 0) bytes.push_back(static_cast<char>(byte));
        return byte >= 0;
    });
    // rBytes changes only on success; after a failure the bytes collected so far are dropped.
    // Empty text succeeds.
    if (representable) rBytes = CString(std::move(bytes));
    return representable;
}

CString ToCString(const QString& text, BOOL bWindows1252) {
    CString strBytes;
    if (bWindows1252 && ToWindows1252(text, strBytes)) return strBytes;
    const QByteArray utf8 = text.toUtf8();
    // The explicit length keeps zero bytes inside the text.
    return CString(std::string(utf8.constData(), static_cast<size_t>(utf8.size())));
}

QString EditText(const QPlainTextEdit& edit) {
    // The raw text keeps no-break spaces, which toPlainText would turn into plain ones, but it
    // separates paragraphs with U+2029.
    return edit.document()->toRawText().replace(QChar::ParagraphSeparator, u'\n');
}

QString WithoutMnemonics(const QString& text) {
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Skips the marker and keeps what follows, so "&File" gives "File" and "&&" gives "&". A
        // lone "&" at the end stays.
        if (text[i] == u'&' && i + 1 < text.size()) ++i;
        plain.append(text[i]);
    }
    return plain;
}
