#include "cli/ProjectUpdates.h"

#include <algorithm>
#include <cassert>
#include <deque>
#include <filesystem>

#include "cli/ConsoleOutput.h"
#include "cli/ProjectFileError.h"
#include "cli/ProjectSplice.h"
#include "cli/UnifiedDiff.h"
#include "framework/core/Ascii.h"
#include "framework/core/AtomicFileWriter.h"
#include "framework/core/CFile.h"
#include "framework/core/CFileException.h"
#include "framework/core/CPartialReplaceException.h"
#include "framework/core/FolderLock.h"
#include "framework/core/Platform.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kProjectExtension = ".vcxproj";
constexpr const char* kFiltersExtension = ".filters";

// The file's path relative to the folder, with backslashes; absolute when it has none (another
// drive). Both are taken with their links followed, so that a folder reached through a link
// gives the same path as the folder itself.
std::string IncludePath(const CString& strFile, const fs::path& folder) {
    const fs::path file = Platform::RealPath(strFile.view());
    const fs::path relative = Platform::RelativePath(file, folder);
    std::string include = Platform::Utf8FromPath(relative.empty() ? file : relative);
    std::replace(include.begin(), include.end(), '/', '\\');
    return include;
}

// The filters file of a project: beside the file the project's path names, which for a link
// is the file it leads to.
std::string FiltersPath(const std::string& strProject, const fs::path& real) {
    std::error_code ec;
    const bool bLink = fs::is_symlink(Platform::SystemPath(strProject), ec);
    return (bLink ? Platform::Utf8FromPath(real) : strProject) + kFiltersExtension;
}

bool HasProjectExtension(const std::string& strPath) {
    if (strPath.size() < kProjectExtension.size()) return false;
    const std::string_view tail =
        std::string_view(strPath).substr(strPath.size() - kProjectExtension.size());
    return EqualsIgnoringAsciiCase(tail, kProjectExtension);
}

// A project whose first file was replaced and could not be given its old bytes back when the
// second failed.
class ProjectChangedError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void Refuse(const std::string& strFile, const std::string& strReason) {
    throw ProjectFileError(strFile + ": " + strReason);
}

// The bytes of a regular file; a missing, special or unreadable one is refused, and so is a
// read-only one, as the IDE and version control systems keep a project that is not to change.
std::string ReadProjectFile(const std::string& strPath) {
    std::error_code ec;
    const fs::file_status status = fs::status(Platform::SystemPath(strPath), ec);
    if (ec) Refuse(strPath, "cannot be read: " + ec.message());
    if (!fs::is_regular_file(status)) Refuse(strPath, "not a regular file");
    constexpr fs::perms kWritable =
        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    if ((status.permissions() & kWritable) == fs::perms::none) Refuse(strPath, "read-only");
    try {
        return CFile{CString(strPath)}.ReadToEnd(1);  // room for the splice's terminator
    } catch (const CFileException& e) {
        Refuse(strPath, "cannot be read: " + e.GetReason().str());
    }
}

bool Exists(const std::string& strPath) {
    std::error_code ec;
    return fs::status(Platform::SystemPath(strPath), ec).type() != fs::file_type::not_found;
}

struct ProjectFile {
    std::string strPath;
    std::string oldText;  // for a diff only
    std::string newText;
    bool bChanged;
};

// The file with the items added. Its text moves into the splice, which parses it where it lies;
// the old text is kept only when it is to be shown.
ProjectFile Spliced(const std::string& strPath, const std::vector<ProjectItem>& items,
                    std::string (*add)(std::string, std::span<const ProjectItem>), bool bKeepOld) {
    std::string text = ReadProjectFile(strPath);
    const size_t nOldSize = text.size();
    ProjectFile file{strPath, bKeepOld ? text : std::string(), {}, false};
    try {
        file.newText = add(std::move(text), items);
    } catch (const ProjectFileError& e) {
        Refuse(strPath, e.what());
    }
    file.bChanged = file.newText.size() != nOldSize;  // items are only ever added
    return file;
}

std::string WriteFailure(const CFileException& e) {
    const CString strReason = e.GetReason();
    return strReason.IsEmpty() ? "cannot be written" : "cannot be written: " + strReason.str();
}

// The changed files, replaced together: when the second cannot be, the first gets its old
// bytes back.
void CommitChanged(const std::vector<ProjectFile>& files) {
    try {
        std::deque<AtomicFileWriter> writers;
        for (const ProjectFile& file : files) {
            if (!file.bChanged) continue;
            writers.emplace_back(CString(file.strPath));
            writers.back().Write(file.newText);
        }
        assert(writers.size() <= 2);
        if (writers.size() == 2) {
            AtomicFileWriter::CommitTogether(writers[0], writers[1]);
        } else if (writers.size() == 1) {
            writers[0].Commit();
        }
    } catch (const CPartialReplaceException& e) {
        throw ProjectChangedError(e.GetPath().str() + ": " + WriteFailure(e) + "; " +
                                  e.GetChangedPaths().str() +
                                  ": changed, and the old text could not be put back");
    } catch (const CFileException& e) {
        Refuse(e.GetPath().str(), WriteFailure(e));
    }
}

// The folder of the project at strReal (its links followed), locked; one that another run
// holds past the wait's limit refuses the project, named as given.
FolderLock LockProjectFolder(const std::string& strReal, const std::string& strGiven) {
    try {
        return FolderLock(CString(strReal));
    } catch (const CFileException& e) {
        Refuse(strGiven, e.GetReason().str());
    }
}

}  // namespace

void ProjectUpdates::Add(const std::string& strProject, const CString& strHPath,
                         const CString& strCppPath) {
    const fs::path real = Platform::RealPath(strProject);
    const std::string strReal = Platform::Utf8FromPath(real);
    auto it = std::find_if(m_projects.begin(), m_projects.end(),
                           [&](const Project& p) { return p.strReal == strReal; });
    if (it == m_projects.end()) it = m_projects.insert(m_projects.end(), {strProject, strReal, {}});
    const fs::path folder = real.parent_path();
    it->items.push_back({"ClInclude", IncludePath(strHPath, folder)});
    it->items.push_back({"ClCompile", IncludePath(strCppPath, folder)});
}

bool ProjectUpdates::Apply(const GenOptions& options) const {
    bool bAllDone = true;
    for (const Project& project : m_projects) {
        try {
            if (!HasProjectExtension(project.strPath)) {
                Refuse(
                    project.strPath,
                    "not a Visual Studio C++ project; only .vcxproj project files are supported");
            }
            // Runs on one project take turns from reading it to replacing it, so that
            // neither writes over the items the other added.
            const FolderLock lock = LockProjectFolder(project.strReal, project.strPath);
            // Pushed, not listed in braces, which would copy the texts.
            std::vector<ProjectFile> files;
            files.reserve(2);
            files.push_back(
                Spliced(project.strPath, project.items, AddProjectItems, options.bDiff));
            const std::string strFilters =
                FiltersPath(project.strPath, Platform::PathFromUtf8(project.strReal));
            if (Exists(strFilters))
                files.push_back(Spliced(strFilters, project.items, AddFilterItems, options.bDiff));
            for (const ProjectFile& file : files) {
                if (options.bDiff) {
                    ConsoleOutput::Print(UnifiedDiff(file.oldText, file.newText, file.strPath));
                } else if (options.bDryRun) {
                    ConsoleOutput::Print("==> " + file.strPath + " <==\n" + file.newText);
                }
            }
            if (!options.bDryRun) CommitChanged(files);
        } catch (const ProjectFileError& e) {
            ConsoleOutput::PrintMessage("quillmark-gen: " + std::string(e.what()) +
                                        "; the project was not changed\n");
            bAllDone = false;
        } catch (const ProjectChangedError& e) {
            ConsoleOutput::PrintMessage("quillmark-gen: " + std::string(e.what()) + "\n");
            bAllDone = false;
        }
    }
    return bAllDone;
}
