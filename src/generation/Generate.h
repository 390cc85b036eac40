#pragma once

#include "framework/core/CString.h"
#include "generation/RunPreview.h"

class ClassDescription;

// The generation run: writes <FileName>.h and <FileName>.cpp of desc, each beginning with the
// banner and its template text (strHFileHeader, strCppFileHeader). In this order it
//  1. recomputes the three data flags of desc.m_spec from the member list, turns the default
//     constructor on for an MFC kind and, without a base class name, turns the PARENT typedef
//     and the MFC kind off, whatever happens afterwards; then checks the names;
//  2. takes the folder of the files (FolderLock): runs into one folder take turns, and a file
//     that another run wrote meanwhile is asked about;
//  3. asks before it replaces an existing .h, then an existing .cpp;
//  4. composes both texts;
//  5. writes both files or, on any failure ("I/O Error", "No Memory"), neither; a file's
//     failure comes with its path and the system's reason (AfxReportFailure).
// A preview changes steps 3 to 5 as it says. TRUE when both files were written, or, by a
// preview that writes nothing, shown. Many runs whose files are committed together:
// GenerationBatch.
BOOL Generate(ClassDescription& desc, const CString& strHFileHeader,
              const CString& strCppFileHeader, const RunPreview& preview = RunPreview());
