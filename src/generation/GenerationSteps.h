#pragma once

#include <functional>

#include "framework/core/CString.h"
#include "model/ClassDescription.h"

class CGenFile;

// The steps of the generation run, as Generate takes them, for callers that
// look at the two texts before they are written (quillmark-gen's previews). Each step shows
// the run's own messages.

// Steps 1 to 4: the three data flags follow the member list and, without a base class name,
// "&Father" and the MFC kind are off; then the names are checked in their order and the first
// failing check shows its message. TRUE when the names pass.
BOOL PrepareRun(ClassDescription& desc);

CString HeaderPath(const ClassSpec& spec);          // the file name + ".h"
CString ImplementationPath(const ClassSpec& spec);  // the file name + ".cpp"

// Whether anything exists at the path, a dangling link too.
bool PathExists(const CString& strPath);

// Steps 6 and 7 for one path: TRUE unless it exists and "Replace it?" is not answered Yes.
BOOL MayReplace(const CString& strPath);

// Steps 9 to 13: the banner and the templates with their placeholders filled in, followed by
// the compositions, into the texts of the two files. Returns the compositions' result.
BOOL ComposeTexts(const ClassDescription& desc, const CString& strHFileHeader,
                  const CString& strCppFileHeader, CGenFile& hFile, CGenFile& cppFile);

// Runs the steps that touch files; a file failure shows "I/O Error" and lack of memory "No
// Memory", once, and gives FALSE. When one of the two files could not be put back, the
// message goes on to name it.
BOOL RunReportingFailures(const std::function<BOOL()>& steps);
