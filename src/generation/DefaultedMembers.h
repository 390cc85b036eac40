#pragma once

class ClassDescription;

// Which special members of the class are declared "= default" in the header and left out of
// the implementation file. Without the code style's m_bDefaulted none is; with it, a member
// that is written at all is defaulted exactly when the body the implementation file would
// give it does what the compiler's own does:
// - the default constructor, when no non-static member has an initialiser: its body then
//   initialises nothing that the compiler's leaves alone;
// - the copy constructor, when the class has no base class: the written one default-constructs
//   its base where the compiler's copies it, and the compiler's is deleted for a base that
//   cannot be copied (an MFC class's CObject);
// - operator=, when the class has no base class and every non-static member can be assigned
//   (none is const or a reference): the written one skips the const members and assigns
//   through the references, where the compiler's is deleted;
// - the destructor, always: its body is empty; a virtual destructor stays virtual.
struct DefaultedMembers {
    bool bDefaultConstructor = false;
    bool bCopyConstructor = false;
    bool bDestructor = false;
    bool bAssignOperator = false;
};

DefaultedMembers WhichAreDefaulted(const ClassDescription& desc);
