#pragma once

#include "model/CMembersList.h"
#include "model/ClassOptions.h"
#include "model/ClassSpec.h"

class CGenFile;
class CQuillmarkFileInfo;

// Everything the user says about the class to generate. Copying copies the spec, then the
// options, then the members (new records). The operations are the generation run and its
// texts, defined in src/generation.
class ClassDescription {
public:
    // The generation run: writes <FileName>.h and <FileName>.cpp from the two templates of
    // pFileInfo (never null). TRUE when both files were written. Recomputes the three data
    // flags of m_spec from the member list first and, without a base class name, turns the
    // PARENT typedef and the MFC kind off, whatever happens afterwards.
    BOOL Generate(const CQuillmarkFileInfo* pFileInfo);

    // Append the class declaration and the function bodies to the files' texts.
    BOOL ComposeHeader(CGenFile& file) const;
    BOOL ComposeImplementation(CGenFile& file) const;

    // Member texts of the generated files; each empty when no member takes part.
    CString GetMemberDeclarations(int nProtection) const;
    CString GetStaticDefinitions() const;
    CString GetDefaultCtorInits() const;
    CString GetCopyCtorInits() const;
    CString GetAssignments() const;

    ClassSpec m_spec;
    ClassOptions m_options;
    CMembersList m_members;
};
