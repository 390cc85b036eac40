/*
 * Passes the gathered text to an atomic writer, which exists only when a path was given.
 */
#include "generation/CGenFile.h"

#include <cassert>

CGenFile::CGenFile(const char* pszPath) { m_writer.emplace(pszPath); }

void CGenFile::WriteText() {
    GetWriter().Write(m_strText.view());
    m_strText = CString();
}

AtomicFileWriter& CGenFile::GetWriter() {
    assert(m_writer);
    return *m_writer;
}
