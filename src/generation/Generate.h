#pragma once

#include "framework/core/CString.h"

class ClassDescription;

// The generation run: writes <FileName>.h and <FileName>.cpp of desc, each beginning with the
// banner and its template text (strHFileHeader, strCppFileHeader). TRUE when both files were
// written. Recomputes the three data flags of desc.m_spec from the member list first and,
// without a base class name, turns the PARENT typedef and the MFC kind off, whatever happens
// afterwards.
BOOL Generate(ClassDescription& desc, const CString& strHFileHeader,
              const CString& strCppFileHeader);
