#pragma once

#include "framework/core/Types.h"

class CGenFile;
class ClassDescription;

// Append the class declaration (.h) and the function bodies (.cpp) of desc to the file's text.
BOOL ComposeHeader(const ClassDescription& desc, CGenFile& file);
BOOL ComposeImplementation(const ClassDescription& desc, CGenFile& file);
