#include "generation/CGenFile.h"

#include <cassert>

CGenFile::CGenFile(const char* pszPath) { m_writer.emplace(pszPath); }

void CGenFile::CommitBoth(CGenFile& first, CGenFile& second) {
    assert(first.m_writer && second.m_writer);
    first.m_writer->Write(first.m_strText.view());
    second.m_writer->Write(second.m_strText.view());
    AtomicFileWriter::CommitTogether(*first.m_writer, *second.m_writer);
}
