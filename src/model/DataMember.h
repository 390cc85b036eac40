#pragma once

#include <array>

#include "framework/core/CString.h"

// Kind codes: the index of the kind in the member editor's kind list.
enum MemberKind : int {
    kKindData = 0,
    kKindPointer = 1,
    kKindConstPointer = 2,
    kKindReference = 3,
    kKindConstReference = 4,
};

// Protection codes: the index in the editor's protection list (protected, private, public).
enum MemberProtection : int {
    kProtectionProtected = 0,
    kProtectionPrivate = 1,
    kProtectionPublic = 2,
};

// One data member of the class to generate. Holds the texts as typed and validates nothing.
// Records are deleted through CMembersList, and the member editor dialog derives from this
// class, hence the virtual destructor.
class DataMember {
public:
    DataMember() = default;
    DataMember(const DataMember&) = default;
    DataMember& operator=(const DataMember&) = default;
    virtual ~DataMember() = default;

    // The row text of the Data Members list box: protection, name, kind, type, the Const and
    // Static marks and the initialiser, separated by tabs.
    CString GetListLine() const;

    // The texts of the list line's columns, without the tabs and spaces that lay the line out:
    // protection, name, kind, type, "Const" or empty, "Static" or empty, the initialiser. An
    // owner-drawn list draws each at its column's place, so the columns line up whatever flags
    // a member has.
    enum ListColumn : size_t {
        kColumnProtection,
        kColumnName,
        kColumnKind,
        kColumnType,
        kColumnConst,
        kColumnStatic,
        kColumnInit,
        kListColumnCount,
    };
    using ListColumns = std::array<CString, kListColumnCount>;
    ListColumns GetListColumns() const;

    int m_nKind = kKindData;
    int m_nProtection = kProtectionProtected;
    CString m_strInit;
    CString m_strName;
    CString m_strType;
    BOOL m_bConst = FALSE;
    BOOL m_bStatic = FALSE;
};
