/*
 * Keeps the member records behind unique pointers, so copying a list makes new records while
 * growth and removal move only pointers. AddCopy creates the records, for the copy constructor
 * too, and assignment builds on that constructor.
 */
#include "model/CMembersList.h"

#include <algorithm>
#include <cassert>
#include <new>

#include "framework/core/CMemoryException.h"

CMembersList::CMembersList(const CMembersList& other) {
    m_members.reserve(other.m_members.size());
    for (const auto& member : other.m_members) AddCopy(*member);
}

CMembersList& CMembersList::operator=(const CMembersList& other) {
    if (&other == this) return *this;
    CMembersList copy(other);  // built first, so a failure leaves this list as it was
    // The old records pass to copy and are deleted when it leaves scope.
    m_members.swap(copy.m_members);
    return *this;
}

DataMember& CMembersList::GetAt(int nIndex) {
    assert(nIndex >= 0 && nIndex < GetSize());
    return *m_members[static_cast<size_t>(nIndex)];
}

const DataMember& CMembersList::GetAt(int nIndex) const {
    assert(nIndex >= 0 && nIndex < GetSize());
    return *m_members[static_cast<size_t>(nIndex)];
}

void CMembersList::AddCopy(const DataMember& member) {
    try {
        // Makes a plain DataMember even when member is of a derived class, keeping only the base
        // part. If push_back cannot grow the vector, the temporary pointer deletes the new record.
        m_members.push_back(std::make_unique<DataMember>(member));
    } catch (const std::bad_alloc&) {
        throw CMemoryException();
    }
}

void CMembersList::RemoveMember(int nIndex) {
    assert(nIndex >= 0 && nIndex < GetSize());
    // Only pointers shift, so references to the other records stay valid.
    m_members.erase(m_members.begin() + nIndex);
}

void CMembersList::DeleteAll() {
    m_members.clear();
    // clear() alone would keep the vector's capacity.
    m_members.shrink_to_fit();
}

void CMembersList::GetProtectionFlags(BOOL& bPublic, BOOL& bProtected, BOOL& bPrivate) const {
    bPublic = bProtected = bPrivate = FALSE;
    for (const auto& member : m_members) {
        if (bPublic && bProtected && bPrivate) break;
        switch (member->m_nProtection) {
            case kProtectionProtected:
                bProtected = TRUE;
                break;
            case kProtectionPrivate:
                bPrivate = TRUE;
                break;
            case kProtectionPublic:
                bPublic = TRUE;
                break;
            // A code outside the three sets no flag.
            default:
                break;
        }
    }
}

// An empty list gives FALSE here and in HasNonStatic, and a mixed list gives TRUE in both, so
// neither can stand for the other's negation.
BOOL CMembersList::HasStatic() const {
    return std::any_of(m_members.begin(), m_members.end(),
                       [](const auto& member) { return member->m_bStatic; });
}

BOOL CMembersList::HasNonStatic() const {
    return std::any_of(m_members.begin(), m_members.end(),
                       [](const auto& member) { return !member->m_bStatic; });
}
