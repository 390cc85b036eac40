/*
 * Chooses one encoding for both templates by checking their bytes, then uses that choice to turn
 * bytes into UTF-8 text and text back into bytes.
 */
#include "ui/TemplateTextCodec.h"

#include "framework/core/TextEncoding.h"

TemplateTextCodec::Encoding TemplateTextCodec::EncodingOf(const CString& strH,
                                                          const CString& strCpp) {
    return TextEncoding::IsValidUtf8(strH.view()) && TextEncoding::IsValidUtf8(strCpp.view())
               ? Encoding::Utf8
               : Encoding::Windows1252;
}

CString TemplateTextCodec::Decode(const CString& strBytes, Encoding encoding) {
    if (encoding == Encoding::Utf8) return strBytes;
    return CString(TextEncoding::Utf8FromWindows1252(strBytes.view()));
}

std::optional<CString> TemplateTextCodec::Encode(const CString& strText, Encoding encoding) {
    if (encoding == Encoding::Utf8) return strText;
    std::optional<std::string> bytes = TextEncoding::Windows1252FromUtf8(strText.view());
    // The whole text is given up rather than saved with characters missing, so callers must test
    // the result before using it.
    if (!bytes) return std::nullopt;
    return CString(std::move(*bytes));
}
