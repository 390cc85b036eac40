#pragma once

#include "framework/core/CString.h"

class CArchive;

// The document's two header templates: the text placed after the banner at the top of every
// generated .h file and of every generated .cpp file. Both start empty.
class CQuillmarkFileInfo {
public:
    // What makes a record read from a file plainly not a template document's
    // (doc/document_format.md): bytes after its two texts other than end-of-file marks
    // (Ctrl+Z), or a text holding a control character other than tab, line feed, form feed
    // and carriage return.
    enum class Doubt { kNone, kBytesAfterTexts, kNotText };

    // Stores or loads both texts, .h template first, each as a length-prefixed text, and
    // after them m_strTrailingBytes as they stand. Loading takes all or nothing: on
    // CArchiveException the record keeps what it had.
    void Serialize(CArchive& ar);

    Doubt GetDoubt() const;

    CString m_strHFileHeader;
    CString m_strCppFileHeader;
    // What a file held after the two texts, kept and written back after them, as a stored
    // document may carry bytes there. Empty for a new document.
    CString m_strTrailingBytes;
};
