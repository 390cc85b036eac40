#include "generation/CGenFile.h"

#include <cassert>
#include <filesystem>
#include <system_error>

#include "framework/core/CFileException.h"
#include "framework/core/Platform.h"

namespace {

// A directory target would make the rename fail only after the other file of the run has been
// replaced; refusing it up front keeps the pair together.
const char* RefuseDirectory(const char* pszPath) {
    std::error_code ec;
    if (std::filesystem::is_directory(Platform::PathFromUtf8(pszPath), ec)) {
        throw CFileException(pszPath, Platform::IsFolderError());
    }
    return pszPath;
}

}  // namespace

CGenFile::CGenFile(const char* pszPath) { m_writer.emplace(RefuseDirectory(pszPath)); }

void CGenFile::CommitBoth(CGenFile& first, CGenFile& second) {
    assert(first.m_writer && second.m_writer);
    first.WriteText();
    second.WriteText();
    first.m_writer->Commit();
    second.m_writer->Commit();
}

void CGenFile::WriteText() {
    m_writer->Write(m_strText.view());
    m_writer->Finish();
}
