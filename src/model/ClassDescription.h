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
    ClassSpec m_spec;
    ClassOptions m_options;
    CMembersList m_members;
    CodeStyle m_style;
};
