#pragma once

#include <optional>
#include <string>

#include "framework/core/CString.h"
#include "model/ClassDescription.h"

// A class description file as a document window holds it: the class, and the Visual Studio
// project it names for quillmark-gen, which the desktop program keeps to write it back.
struct DescriptionFile {
    ClassDescription desc;
    std::optional<std::string> project;

    // Reads the file at strPath, a regular file of at most kDescriptionSizeLimit bytes, with
    // quillmark-gen's reader and the dialogs' rules (CheckDescription; an empty file name is
    // taken, as Create Class asks for one). Without "hasBaseClass" the flag follows the base
    // class name, as in quillmark-gen; the data sections follow the members, as the Create
    // Class dialog shows them. What stops it is shown in a message box that names the
    // file and, for a fault of the description, its key ("Cannot open "x.json":
    // members[1].name: ..."); nothing is returned then.
    static std::optional<DescriptionFile> Open(const CString& strPath);

    // Writes the description as quillmark-gen reads it to strPath, replacing the file whole
    // or not at all (AtomicFileWriter). What stops it is shown in a message box that names
    // the file; FALSE then.
    BOOL Save(const CString& strPath) const;
};
