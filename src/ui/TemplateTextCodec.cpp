#include "ui/TemplateTextCodec.h"

#include <QString>

#include "framework/gui/QtText.h"

namespace {

QString WithLfLineEnds(QString strText) {
    return strText.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QString WithCrLfLineEnds(QString strText) {
    return WithLfLineEnds(std::move(strText)).replace(u'\n', QStringLiteral("\r\n"));
}

}  // namespace

TemplateTextCodec::Encoding TemplateTextCodec::EncodingOf(const CString& strH,
                                                          const CString& strCpp) {
    return IsValidUtf8(strH) && IsValidUtf8(strCpp) ? Encoding::Utf8 : Encoding::Windows1252;
}

QString TemplateTextCodec::Decode(const CString& strBytes, Encoding encoding) {
    return WithLfLineEnds(encoding == Encoding::Utf8
                              ? QString::fromUtf8(strBytes.GetString(), strBytes.GetLength())
                              : FromWindows1252(strBytes));
}

std::optional<CString> TemplateTextCodec::Encode(const QString& strText, Encoding encoding) {
    const QString strCrLf = WithCrLfLineEnds(strText);
    if (encoding == Encoding::Utf8) return ToCString(strCrLf);
    CString strBytes;
    if (!ToWindows1252(strCrLf, strBytes)) return std::nullopt;
    return strBytes;
}
