#pragma once

#include <memory>
#include <vector>

#include "model/DataMember.h"

// The ordered data members of a class. Owns its records: each is deleted when it is removed,
// when the list is assigned a new content and when the list is destroyed. The order is the
// order in which members were added; it is the order of every generated text and of the rows
// of the Data Members list box.
class CMembersList {
public:
    CMembersList() = default;
    CMembersList(const CMembersList& other);             // new records, copies of other's, in order
    CMembersList& operator=(const CMembersList& other);  // self-assignment keeps the records
    CMembersList(CMembersList&& other) noexcept = default;  // takes other's records
    CMembersList& operator=(CMembersList&& other) noexcept = default;
    ~CMembersList() = default;

    int GetSize() const { return static_cast<int>(m_members.size()); }
    BOOL IsEmpty() const { return m_members.empty(); }

    // REQUIRES: 0 <= nIndex < GetSize().
    DataMember& GetAt(int nIndex);
    const DataMember& GetAt(int nIndex) const;
    DataMember& operator[](int nIndex) { return GetAt(nIndex); }
    const DataMember& operator[](int nIndex) const { return GetAt(nIndex); }

    // Appends a new record copied from member. Throws CMemoryException when memory runs out,
    // leaving the list as it was.
    void AddCopy(const DataMember& member);

    // Deletes the record at nIndex; the records behind it move one place down.
    // REQUIRES: 0 <= nIndex < GetSize().
    void RemoveMember(int nIndex);

    // Deletes every record and frees the storage.
    void DeleteAll();

    // Sets each output to TRUE exactly when at least one member has that protection.
    void GetProtectionFlags(BOOL& bPublic, BOOL& bProtected, BOOL& bPrivate) const;

    BOOL HasStatic() const;     // any member with m_bStatic set
    BOOL HasNonStatic() const;  // any member with m_bStatic clear

private:
    std::vector<std::unique_ptr<DataMember>> m_members;  // never null
};
