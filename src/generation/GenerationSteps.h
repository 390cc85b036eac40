#pragma once

#include "framework/core/CString.h"
#include "model/ClassDescription.h"

class CGenFile;

// Steps of the generation run (Generate), also for those who need one of them alone: the
// paths, the texts a run writes.

// The three data flags follow the member list, an MFC kind other than None turns the default
// constructor on (ClassDescription::ApplyMfcKindRule) and, without a base class name, "&Father"
// and the MFC kind are off; then the names are checked in their order and the first failing
// check shows its message. TRUE when the names pass.
BOOL PrepareRun(ClassDescription& desc);

// A name or path from outside as a message shows it, on the message's line whatever it holds
// (EscapeControlCharacters, line feeds too): it can neither forge lines nor reorder the text.
CString ShownInMessage(const CString& strText);

// The file name + the code style's header extension (".h"), + its source extension (".cpp").
CString HeaderPath(const ClassDescription& desc);
CString ImplementationPath(const ClassDescription& desc);

// Whether anything exists at the path, a dangling link too: whether MayReplace asks.
bool PathExists(const CString& strPath);

// TRUE unless something exists at the path (a dangling link too) and "Replace it?" is not
// answered Yes: the run's question, also asked before the program writes another file.
BOOL MayReplace(const CString& strPath);

// The banner and the templates with their placeholders filled in, followed by the
// compositions, into the texts of the two files.
void ComposeTexts(const ClassDescription& desc, const CString& strHFileHeader,
                  const CString& strCppFileHeader, CGenFile& hFile, CGenFile& cppFile);
