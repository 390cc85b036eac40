#pragma once

#include "model/CMembersList.h"
#include "model/ClassOptions.h"
#include "model/ClassSpec.h"
#include "model/CodeStyle.h"

// Everything the user says about the class to generate. Copying copies the class spec, then the
// options, then the members (new records), then the code style; moving takes the records. The
// generation run and its texts are in src/generation.
class ClassDescription {
public:
    // Whether the class uses one of MFC's run-time class macros: a kind other than None.
    bool HasMfcKind() const { return m_options.m_nMfcKind != kMfcNone; }
    // MFC's run-time class macros need a default constructor: with a kind other than None it
    // is on. The options dialog's rule, which the Create Class dialog also applies as it opens
    // and the generation run as it starts, so that no description leads to a class without.
    void ApplyMfcKindRule() {
        if (HasMfcKind()) m_spec.m_bDefaultConstructor = TRUE;
    }

    ClassSpec m_spec;
    ClassOptions m_options;
    CMembersList m_members;
    CodeStyle m_style;
};
