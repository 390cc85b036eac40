#include "document/CQuillmarkFileInfo.h"

#include "framework/core/CArchive.h"

void CQuillmarkFileInfo::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << m_strHFileHeader << m_strCppFileHeader;
        return;
    }
    // Both texts or neither: a file that ends inside the second leaves the record as it was.
    CString strHFileHeader;
    CString strCppFileHeader;
    ar >> strHFileHeader >> strCppFileHeader;
    m_strHFileHeader = std::move(strHFileHeader);
    m_strCppFileHeader = std::move(strCppFileHeader);
}
