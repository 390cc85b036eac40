#include "ui/TemplateTextCodec.h"

#include <QString>
#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <iterator>

namespace {

// The characters of bytes 0x80 to 0x9F in Windows-1252; the rest of the bytes are the
// characters of the same number. 0x81, 0x8D, 0x8F, 0x90 and 0x9D, undefined there, keep
// their own numbers so that every byte survives a round trip.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char16_t Windows1252ToUnicode(unsigned char byte) {
    return byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80] : char16_t{byte};
}

std::optional<char> UnicodeToWindows1252(char16_t ch) {
    if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF)) return static_cast<char>(ch);
    const auto it = std::find(kHighControls.begin(), kHighControls.end(), ch);
    if (it == kHighControls.end()) return std::nullopt;
    return static_cast<char>(0x80 + std::distance(kHighControls.begin(), it));
}

bool IsValidUtf8(const CString& strBytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    [[maybe_unused]] const QString strText = decoder.decode(QByteArrayView(strBytes.view()));
    return !decoder.hasError();
}

// Edit boxes hold line breaks as LF; documents as CR LF.
QString WithLfLineEnds(QString strText) { return strText.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }
QString WithCrLfLineEnds(const QString& strText) {
    QString strResult = strText;
    strResult.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\n', QStringLiteral("\r\n"));
    return strResult;
}

}  // namespace

TemplateTextCodec::Encoding TemplateTextCodec::EncodingOf(const CString& strH,
                                                          const CString& strCpp) {
    return IsValidUtf8(strH) && IsValidUtf8(strCpp) ? Encoding::Utf8 : Encoding::Windows1252;
}

QString TemplateTextCodec::Decode(const CString& strBytes, Encoding encoding) {
    if (encoding == Encoding::Utf8) {
        return WithLfLineEnds(QString::fromUtf8(strBytes.view()));
    }
    QString strText;
    strText.reserve(strBytes.GetLength());
    for (const char byte : strBytes.view()) {
        strText += QChar(Windows1252ToUnicode(static_cast<unsigned char>(byte)));
    }
    return WithLfLineEnds(std::move(strText));
}

std::optional<CString> TemplateTextCodec::Encode(const QString& strText, Encoding encoding) {
    const QString strCrLf = WithCrLfLineEnds(strText);
    if (encoding == Encoding::Utf8) return CString(strCrLf.toStdString());
    std::string bytes;
    bytes.reserve(static_cast<size_t>(strCrLf.size()));
    for (const QChar ch : strCrLf) {
        const std::optional<char> byte = UnicodeToWindows1252(ch.unicode());
        if (!byte) return std::nullopt;
        bytes += *byte;
    }
    return CString(std::move(bytes));
}
