#pragma once

#include "framework/core/CString.h"

class CArchive;

// The document's two header templates: the text placed after the banner at the top of every
// generated .h file and of every generated .cpp file. Both start empty.
class CQuillmarkFileInfo {
public:
    // Stores or loads both texts, .h template first, each as a length-prefixed text. Loading
    // takes both or neither: on CArchiveException the record keeps the texts it had.
    void Serialize(CArchive& ar);

    CString m_strHFileHeader;
    CString m_strCppFileHeader;
};
