#include "ui/DescriptionFile.h"

#include <new>
#include <utility>

#include "description/DescriptionCheck.h"
#include "description/DescriptionReader.h"
#include "description/DescriptionWriter.h"
#include "framework/core/AtomicFileWriter.h"
#include "framework/core/CFile.h"
#include "framework/core/CFileException.h"
#include "framework/core/MessageBoxService.h"
#include "generation/GenerationSteps.h"

namespace {

// The messages name the file as the template documents' do: "Cannot open "PATH": reason.";
// a description's fault, which may end with a sentence of its own, on a line after the file.
// The path is shown on its line whatever it holds (ShownInMessage).
template <typename Operation>
bool RunReportingErrors(const char* pszVerb, const CString& strPath, Operation operation) {
    const CString strShown = ShownInMessage(strPath);
    const CString strCannot = CString("Cannot ") + pszVerb + " \"" + strShown + "\"";
    try {
        operation();
        return true;
    } catch (const DescriptionError& e) {
        AfxMessageBox(strCannot + ":\n" + e.what());
    } catch (const CFileException& e) {
        const CString& strReason = e.GetReason();
        AfxMessageBox(strCannot + (strReason.IsEmpty() ? CString() : ": " + strReason) + ".");
    } catch (const std::bad_alloc&) {
        AfxMessageBox(CString("Not enough memory to ") + pszVerb + " \"" + strShown + "\".");
    }
    return false;
}

}  // namespace

std::optional<DescriptionFile> DescriptionFile::Open(const CString& strPath) {
    std::optional<DescriptionFile> file;
    RunReportingErrors("open", strPath, [&] {
        const std::string bytes =
            CFile(strPath, CFile::Accept::kRegularFiles, kDescriptionSizeLimit)
                .ReadToEnd(DescriptionReader::kSpareBytes);
        DescriptionReader reader(bytes, bytes.capacity() - bytes.size());
        DescriptionFile read{reader.TakeDescription(), reader.GetProject()};
        ClassDescription& desc = read.desc;
        if (!reader.HasBaseClassFlag()) {
            desc.m_options.m_bHasBaseClass = !desc.m_spec.m_strBaseClassName.IsEmpty();
        }
        // As the Create Class dialog shows them after its Data Members dialog.
        desc.m_members.GetProtectionFlags(desc.m_spec.m_bPublicData, desc.m_spec.m_bProtectedData,
                                          desc.m_spec.m_bPrivateData);
        CheckDescription(desc, {}, FileNameRule::kMayBeEmpty);
        file = std::move(read);
    });
    return file;
}

BOOL DescriptionFile::Save(const CString& strPath) const {
    return RunReportingErrors("save", strPath, [&] {
        const std::string text = DescriptionToJson(desc, project);
        AtomicFileWriter writer(strPath);
        writer.Write(text);
        writer.Commit();
    });
}
