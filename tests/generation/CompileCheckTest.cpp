// The generated code is C++ that a compiler accepts, for every combination of options whose
// text is meant to compile, with and without _DEBUG. Warnings count as errors except two that
// the layout brings by design: members are declared by protection but initialised in list
// order, and the template's THIS_FILE may go unused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <future>

#include "GenerationTestSupport.h"
#include "document/CQuillmarkFileInfo.h"
#include "generation/Generate.h"
#include "generation/GenerationSteps.h"
#include "support/CommandOutput.h"
#include "support/ScriptedMessageBoxService.h"
#include "support/TempDir.h"
#include "support/TestData.h"

namespace {

struct CompileCase {
    const char* pszName;
    std::function<void(ClassDescription&)> change;
};

void SetKind(ClassDescription& desc, int nKind, const char* pszBase, BOOL bMessageMap) {
    desc.m_options.m_nMfcKind = nKind;
    desc.m_options.m_strSchema = "1";
    desc.m_options.m_bMessageMap = bMessageMap;
    desc.m_spec.m_strBaseClassName = pszBase;
}

void AllTypedefs(ClassDescription& desc) {
    ClassOptions& o = desc.m_options;
    o.m_bLocalFather = o.m_bHasBaseClass = TRUE;
    o.m_bLocalConstPtr = o.m_bLocalConstRef = o.m_bLocalPtr = o.m_bLocalRef = TRUE;
    o.m_bGlobalConstPtr = o.m_bGlobalConstRef = o.m_bGlobalPtr = o.m_bGlobalRef = TRUE;
}

// Members of every kind that a constructor can initialise, static ones included.
void EveryKindOfMember(ClassDescription& desc) {
    CMembersList& m = desc.m_members;
    m.AddCopy(MakeMember("s_nShared", "int", kKindData, kProtectionPrivate, FALSE, TRUE, "7"));
    m.AddCopy(MakeMember("s_kMax", "long", kKindData, kProtectionPublic, TRUE, TRUE, "10"));
    m.AddCopy(MakeMember("s_pszName", "char", kKindConstPointer, kProtectionProtected, FALSE, TRUE,
                         "\"shape\""));
    m.AddCopy(MakeMember("m_nCount", "int", kKindData, kProtectionProtected, FALSE, FALSE, "0"));
    m.AddCopy(MakeMember("m_dbScale", "double", kKindData, kProtectionProtected, FALSE, FALSE, ""));
    m.AddCopy(MakeMember("m_kLimit", "DWORD", kKindData, kProtectionPublic, TRUE, FALSE, "5"));
    m.AddCopy(MakeMember("m_pNext", "CShape", kKindPointer, kProtectionPrivate, FALSE, FALSE, "0"));
    m.AddCopy(MakeMember("m_pFixed", "BYTE", kKindPointer, kProtectionPrivate, TRUE, FALSE, "0"));
    m.AddCopy(
        MakeMember("m_cpw", "WORD", kKindConstPointer, kProtectionPublic, TRUE, FALSE, "nullptr"));
    m.AddCopy(MakeMember("m_rShared", "int", kKindReference, kProtectionPrivate, FALSE, FALSE,
                         "s_nShared"));
}

const CompileCase kCases[] = {
    {"Defaults", [](ClassDescription&) {}},
    {"NoBase", [](auto& d) { d.m_spec.m_strBaseClassName = ""; }},
    {"EveryFlagOff",
     [](auto& d) {
         ClassSpec& s = d.m_spec;
         s.m_bDefaultConstructor = s.m_bCopyConstructor = s.m_bVirtualDestructor = FALSE;
         s.m_bAssignOperator = s.m_bPublicFunctions = s.m_bVirtualPublicFunctions = FALSE;
         s.m_bImplFunctions = s.m_bVirtualImplFunctions = FALSE;
         d.m_options.m_bDebugNew = FALSE;
     }},
    {"Dynamic", [](auto& d) { SetKind(d, kMfcDynamic, "CObject", FALSE); }},
    {"DynCreate", [](auto& d) { SetKind(d, kMfcDynCreate, "CObject", FALSE); }},
    {"Serial", [](auto& d) { SetKind(d, kMfcSerial, "CObject", FALSE); }},
    {"DynamicMessageMap", [](auto& d) { SetKind(d, kMfcDynamic, "CCmdTarget", TRUE); }},
    {"DynCreateWindow",
     [](auto& d) {
         SetKind(d, kMfcDynCreate, "CWnd", TRUE);
         d.m_spec.m_bImplFunctions = d.m_spec.m_bVirtualImplFunctions = FALSE;
     }},
    {"SerialEverything",
     [](auto& d) {
         SetKind(d, kMfcSerial, "CCmdTarget", TRUE);
         AllTypedefs(d);
         EveryKindOfMember(d);
     }},
    {"TypedefsWithoutBase",
     [](auto& d) {
         d.m_spec.m_strBaseClassName = "";
         AllTypedefs(d);
         d.m_options.m_bLocalFather = d.m_options.m_bHasBaseClass = FALSE;
     }},
    // Chosen while there was a base class, then the base class name was cleared.
    {"KindAndFatherWithoutBase",
     [](auto& d) {
         SetKind(d, kMfcSerial, "", TRUE);
         AllTypedefs(d);
     }},
    {"ClassNamedFinal", [](auto& d) { d.m_spec.m_strClassName = "final"; }},
    {"WorkedMembers",
     [](auto& d) {
         ClassDescription members = MembersExample();
         d.m_members = members.m_members;
     }},
    {"EveryKindOfMember", EveryKindOfMember},
    // operator= would assign to a const reference.
    {"ConstReferenceWithoutAssignment",
     [](auto& d) {
         EveryKindOfMember(d);
         d.m_members.AddCopy(MakeMember("m_crMax", "long", kKindConstReference, kProtectionPublic,
                                        FALSE, FALSE, "s_kMax"));
         d.m_spec.m_bAssignOperator = FALSE;
     }},
    {"MembersWithoutDefaultConstructor",
     [](auto& d) {
         EveryKindOfMember(d);
         d.m_spec.m_bDefaultConstructor = FALSE;
         d.m_members.AddCopy(
             MakeMember("m_kId", "int", kKindData, kProtectionPublic, TRUE, FALSE, ""));
     }},
};

// Runs the compiler over the files; its exit status and what it printed.
std::pair<int, std::string> Compile(const std::string& strArguments) {
    return RunCommand(std::string(QUILLMARK_CXX_COMPILER) +
                      " -fsyntax-only -std=c++17 -Wall -Werror -Wno-unused-variable -Wno-reorder "
                      "-I" +
                      TestDataPath("") + " " + strArguments);
}

// Every combination of the code style's choices: bit 0 "#pragma once", bit 1 a nested
// namespace, bit 2 defaulted special members, bit 3 other extensions.
constexpr int kStyleCombinations = 16;

CodeStyle StyleOf(int nCombination) {
    CodeStyle style;
    style.m_bPragmaOnce = (nCombination & 1) != 0;
    if (nCombination & 2) style.m_strNamespace = "geo::shapes";
    style.m_bDefaulted = (nCombination & 4) != 0;
    if (nCombination & 8) {
        style.m_strHeaderExtension = ".hpp";
        style.m_strSourceExtension = ".cxx";
    }
    return style;
}

// A source that includes the header twice: the guard, or "#pragma once", keeps the second out.
std::string IncludeTwice(const std::filesystem::path& folder, const CString& strHeader) {
    const std::filesystem::path source = folder / "Twice.cpp";
    std::ofstream(source) << "#include \"stdafx.h\"\n#include \"" << strHeader.str()
                          << "\"\n#include \"" << strHeader.str() << "\"\n";
    return source.string();
}

TEST(CompileCheckTest, GeneratedFilesCompile) {
    TempDir dir;
    const CQuillmarkFileInfo templates = DefaultFileInfo();
    ScriptedMessageBoxService boxes;
    std::string sources;
    for (int nStyle = 0; nStyle < kStyleCombinations; ++nStyle) {
        for (const CompileCase& c : kCases) {
            const std::filesystem::path folder =
                dir.path() / ("style" + std::to_string(nStyle)) / c.pszName;
            std::filesystem::create_directories(folder);
            ClassDescription desc = WorkedExample();
            desc.m_style = StyleOf(nStyle);
            c.change(desc);
            desc.m_spec.m_strFileName = CString((folder / "Shape").string());
            ASSERT_EQ(Generate(desc, templates.m_strHFileHeader, templates.m_strCppFileHeader),
                      TRUE)
                << c.pszName << " in style " << nStyle;
            sources += " " + ImplementationPath(desc).str();
            // Once per style: the header of the defaults.
            if (&c == kCases) sources += " " + IncludeTwice(folder, HeaderPath(desc));
        }
    }
    // Both at once: they take seconds each.
    auto debug = std::async(std::launch::async, Compile, "-D_DEBUG" + sources);
    const auto [status, output] = Compile(sources);
    EXPECT_EQ(status, 0) << output;
    const auto [debugStatus, debugOutput] = debug.get();
    EXPECT_EQ(debugStatus, 0) << "-D_DEBUG\n" << debugOutput;
}

}  // namespace
