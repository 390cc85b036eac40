/*
 * Reduces the member list to two facts and combines them with the base class and the requested
 * members. Both compositions ask here, so the header and the implementation agree on which bodies
 * are written.
 */
#include "generation/DefaultedMembers.h"

#include "model/ClassDescription.h"

namespace {

bool IsReference(int nKind) { return nKind == kKindReference || nKind == kKindConstReference; }

// Of the non-static members: whether one has an initialiser, and whether one cannot be
// assigned (const, or a reference).
struct MemberFacts {
    bool bInitialised = false;
    bool bUnassignable = false;
};

MemberFacts FactsOf(const CMembersList& members) {
    MemberFacts facts;
    for (int i = 0; i < members.GetSize(); ++i) {
        const DataMember& member = members[i];
        // A static member is not part of an object, so no constructor or assignment of the class
        // deals with it.
        if (member.m_bStatic) continue;
        facts.bInitialised = facts.bInitialised || !member.m_strInit.IsEmpty();
        facts.bUnassignable = facts.bUnassignable || member.m_bConst || IsReference(member.m_nKind);
    }
    return facts;
}

}  // namespace

DefaultedMembers WhichAreDefaulted(const ClassDescription& desc) {
    // The empty braces leave all four flags false.
    if (!desc.m_style.m_bDefaulted) return {};
    const ClassSpec& spec = desc.m_spec;
    const MemberFacts facts = FactsOf(desc.m_members);
    const bool bNoBase = spec.m_strBaseClassName.IsEmpty();
    return {
        .bDefaultConstructor = spec.m_bDefaultConstructor && !facts.bInitialised,
        .bCopyConstructor = spec.m_bCopyConstructor && bNoBase,
        .bDestructor = true,
        .bAssignOperator = spec.m_bAssignOperator && bNoBase && !facts.bUnassignable,
    };
}
