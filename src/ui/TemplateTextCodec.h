#pragma once

#include <optional>

#include "framework/core/CString.h"

// How the bytes of a document's templates become the text of an edit box and back, for the
// document as a whole: UTF-8 when both its templates are valid UTF-8, and Windows-1252
// otherwise (documents written on the platform the program comes from). Every byte value has
// a Windows-1252 character, so such a document opened and saved unedited keeps its bytes.
//
// The texts of the edit boxes are UTF-8; their line ends are the boxes' own (CWnd shows CR LF
// as a line break and gives line breaks back as CR LF).
class TemplateTextCodec {
public:
    enum class Encoding { Utf8, Windows1252 };

    // The encoding of a document whose templates are strH and strCpp.
    static Encoding EncodingOf(const CString& strH, const CString& strCpp);

    // The text an edit box shows for the template bytes strBytes.
    static CString Decode(const CString& strBytes, Encoding encoding);

    // The template bytes of an edit box's text; nothing when a character of the text has no
    // Windows-1252 byte (UTF-8 takes every text).
    static std::optional<CString> Encode(const CString& strText, Encoding encoding);
};
