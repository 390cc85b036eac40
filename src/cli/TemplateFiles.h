#pragma once

#include <stdexcept>

#include "cli/GenOptions.h"
#include "document/CQuillmarkFileInfo.h"

// The templates could not be read. what() is the message to show; it is empty when the
// document code has shown its own.
class TemplatesError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The two header templates of quillmark-gen's options: the defaults or, with -t, a template
// document's; then --h-template and --cpp-template each replace theirs by a file's text as it
// is, byte for byte (a stream is read to its end). Throws TemplatesError.
CQuillmarkFileInfo TemplatesInEffect(const GenOptions& options);

// --write-templates: the template document of the templates at strPath, the desktop program's
// file format, replaced as every file is (AtomicFileWriter). An existing file is asked about
// first ("Replace it?"). False, with the message shown, when it was not written.
bool WriteTemplateDocument(const CString& strPath, const CQuillmarkFileInfo& templates);
