#pragma once

class CGenFile;
class ClassDescription;

// Append the class declaration (.h) and the function bodies (.cpp) of desc to the file's text.
// Neither has a failure of its own; lack of memory (std::bad_alloc) passes to the run.
void ComposeHeader(const ClassDescription& desc, CGenFile& file);
void ComposeImplementation(const ClassDescription& desc, CGenFile& file);
