#pragma once

#include "model/CMembersList.h"
#include "model/ClassOptions.h"
#include "model/ClassSpec.h"

// Everything the user says about the class to generate. Copying copies the class spec, then the
// options, then the members (new records); moving takes the records. The generation run and its
// texts are in src/generation.
class ClassDescription {
public:
    ClassSpec m_spec;
    ClassOptions m_options;
    CMembersList m_members;
};
