#pragma once

#include <string>
#include <vector>

#include "cli/GenOptions.h"
#include "cli/ProjectItem.h"
#include "framework/core/CString.h"

// The classes of one quillmark-gen call that go into Visual Studio projects. Each project file
// and its filters file are read, changed and written once, after every run of the call, so
// that a batch adding several classes to one project writes each file once.
class ProjectUpdates {
public:
    // Notes the pair that a run wrote, or with --dry-run would write, for the project at
    // strProject. The items name the files relative to the folder of the project's real file,
    // links followed on both sides.
    void Add(const std::string& strProject, const CString& strHPath, const CString& strCppPath);

    // Adds the noted items to each project and to its filters file, beside the project's real
    // file, when there is one; both files are replaced together or neither. With --dry-run it
    // prints their new texts, each after "==> PATH <==", or with --diff their diffs, and writes
    // nothing; --diff alone prints the diffs before writing. A project whose files cannot take the
    // items is left as it was, with a message naming the file and the reason on standard error.
    // False after such a refusal. Runs on projects in one folder take turns (FolderLock).
    bool Apply(const GenOptions& options) const;

private:
    struct Project {
        std::string strPath;  // as given, for messages
        std::string strReal;  // with its links followed: the same project however it was named
        std::vector<ProjectItem> items;
    };

    std::vector<Project> m_projects;
};
