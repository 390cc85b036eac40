#pragma once

#include <array>
#include <span>

#include "model/ClassDescription.h"

// How the keys of a class description file map onto the fields of the class model, in the
// order of the fields. One of pText, pFlag and pCode is set; a code is written as its number
// or as one of its names. A derived field is one every run sets itself: it is read, as files
// written before may hold it, and not written.
template <typename Record>
struct DescriptionField {
    const char* pszKey;
    CString Record::*pText = nullptr;
    BOOL Record::*pFlag = nullptr;
    int Record::*pCode = nullptr;
    std::span<const char* const> codeNames = {};  // the names of codes 0, 1, ...
    bool bNamesInAnyCase = false;
    bool bDerived = false;
};

inline constexpr std::array<const char*, 4> kMfcKindNames = {"None", "DYNAMIC", "DYNCREATE",
                                                             "SERIAL"};
inline constexpr std::array<const char*, 5> kKindNames = {"Data", "Pointer", "Const Pointer",
                                                          "Reference", "Const Reference"};
inline constexpr std::array<const char*, 3> kProtectionNames = {"protected", "private", "public"};

inline constexpr const char* kHasBaseClassKey = "hasBaseClass";
inline constexpr const char* kStyleKey = "style";      // beside spec, options and members
inline constexpr const char* kProjectKey = "project";  // beside spec, options and members

inline constexpr DescriptionField<ClassSpec> kSpecFields[] = {
    {.pszKey = "className", .pText = &ClassSpec::m_strClassName},
    {.pszKey = "fileName", .pText = &ClassSpec::m_strFileName},
    {.pszKey = "implFunctions", .pFlag = &ClassSpec::m_bImplFunctions},
    {.pszKey = "baseClassName", .pText = &ClassSpec::m_strBaseClassName},
    // The data sections follow the members (GetProtectionFlags).
    {.pszKey = "privateData", .pFlag = &ClassSpec::m_bPrivateData, .bDerived = true},
    {.pszKey = "protectedData", .pFlag = &ClassSpec::m_bProtectedData, .bDerived = true},
    {.pszKey = "publicData", .pFlag = &ClassSpec::m_bPublicData, .bDerived = true},
    {.pszKey = "publicFunctions", .pFlag = &ClassSpec::m_bPublicFunctions},
    {.pszKey = "virtualDestructor", .pFlag = &ClassSpec::m_bVirtualDestructor},
    {.pszKey = "virtualImplFunctions", .pFlag = &ClassSpec::m_bVirtualImplFunctions},
    {.pszKey = "virtualPublicFunctions", .pFlag = &ClassSpec::m_bVirtualPublicFunctions},
    {.pszKey = "copyConstructor", .pFlag = &ClassSpec::m_bCopyConstructor},
    {.pszKey = "defaultConstructor", .pFlag = &ClassSpec::m_bDefaultConstructor},
    {.pszKey = "assignOperator", .pFlag = &ClassSpec::m_bAssignOperator},
};

inline constexpr DescriptionField<ClassOptions> kOptionFields[] = {
    {.pszKey = "localFather", .pFlag = &ClassOptions::m_bLocalFather},
    {.pszKey = "globalConstPtr", .pFlag = &ClassOptions::m_bGlobalConstPtr},
    {.pszKey = "globalConstRef", .pFlag = &ClassOptions::m_bGlobalConstRef},
    {.pszKey = "globalPtr", .pFlag = &ClassOptions::m_bGlobalPtr},
    {.pszKey = "globalRef", .pFlag = &ClassOptions::m_bGlobalRef},
    {.pszKey = "localConstPtr", .pFlag = &ClassOptions::m_bLocalConstPtr},
    {.pszKey = "localConstRef", .pFlag = &ClassOptions::m_bLocalConstRef},
    {.pszKey = "localPtr", .pFlag = &ClassOptions::m_bLocalPtr},
    {.pszKey = "localRef", .pFlag = &ClassOptions::m_bLocalRef},
    {.pszKey = "mfcKind",
     .pCode = &ClassOptions::m_nMfcKind,
     .codeNames = kMfcKindNames,
     .bNamesInAnyCase = true},
    {.pszKey = "schema", .pText = &ClassOptions::m_strSchema},
    {.pszKey = "messageMap", .pFlag = &ClassOptions::m_bMessageMap},
    {.pszKey = "debugNew", .pFlag = &ClassOptions::m_bDebugNew},
    {.pszKey = kHasBaseClassKey, .pFlag = &ClassOptions::m_bHasBaseClass},
};

inline constexpr DescriptionField<DataMember> kMemberFields[] = {
    {.pszKey = "name", .pText = &DataMember::m_strName},
    {.pszKey = "type", .pText = &DataMember::m_strType},
    {.pszKey = "kind", .pCode = &DataMember::m_nKind, .codeNames = kKindNames},
    {.pszKey = "protection", .pCode = &DataMember::m_nProtection, .codeNames = kProtectionNames},
    {.pszKey = "const", .pFlag = &DataMember::m_bConst},
    {.pszKey = "static", .pFlag = &DataMember::m_bStatic},
    {.pszKey = "init", .pText = &DataMember::m_strInit},
};

inline constexpr DescriptionField<CodeStyle> kStyleFields[] = {
    {.pszKey = "pragmaOnce", .pFlag = &CodeStyle::m_bPragmaOnce},
    {.pszKey = "namespace", .pText = &CodeStyle::m_strNamespace},
    {.pszKey = "defaulted", .pFlag = &CodeStyle::m_bDefaulted},
    {.pszKey = "headerExtension", .pText = &CodeStyle::m_strHeaderExtension},
    {.pszKey = "sourceExtension", .pText = &CodeStyle::m_strSourceExtension},
};
