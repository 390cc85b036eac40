#include "description/DescriptionCheck.h"

#include <string_view>
#include <unordered_map>

#include "description/DescriptionReader.h"
#include "framework/core/Platform.h"
#include "generation/GenerationSteps.h"
#include "generation/StyleRules.h"
#include "resources/ResourceIds.h"

namespace {

[[noreturn]] void Fail(const std::string& strPlace, const std::string& strProblem) {
    throw DescriptionError(strPlace + ": " + strProblem);
}

std::string Quoted(const CString& str) { return "\"" + str.str() + "\""; }

void CheckFileName(const ClassDescription& desc, const std::string& strPlace, FileNameRule rule) {
    const ClassSpec& spec = desc.m_spec;
    if (spec.m_strFileName.IsEmpty() && rule == FileNameRule::kMayBeEmpty) return;
    const CString strH = HeaderPath(desc);
    const CString strCpp = ImplementationPath(desc);
    const std::string strWouldBe =
        ": the files would be " + Quoted(strH) + " and " + Quoted(strCpp);
    if (spec.m_strFileName.IsEmpty()) Fail(strPlace, "no file name" + strWouldBe);
    const std::string strLast =
        Platform::Utf8FromPath(Platform::PathFromUtf8(spec.m_strFileName.view()).filename());
    if (strLast.empty() || strLast == "." || strLast == "..") {
        Fail(strPlace, Quoted(spec.m_strFileName) + " names a folder, not a file" + strWouldBe);
    }
    for (const CString& strPath : {strH, strCpp}) {
        if (Platform::IsReservedFileName(strPath.view())) {
            Fail(strPlace, Quoted(spec.m_strFileName) + " gives " + Quoted(strPath) +
                               ", a name Windows reserves for a device");
        }
    }
}

void CheckSchema(const ClassDescription& desc) {
    const ClassOptions& options = desc.m_options;
    if (options.m_nMfcKind == kMfcSerial && options.m_strSchema.IsEmpty() &&
        !desc.m_spec.m_strBaseClassName.IsEmpty()) {
        Fail("options.schema", "empty, and SERIAL needs one (a number or a name)");
    }
}

// In one pass, as a class may have many thousands of members.
void CheckMembers(const CMembersList& members) {
    CString strDuplicate;
    strDuplicate.LoadString(IDS_DUPLICATE_NAME);
    std::unordered_map<std::string_view, int> firstWithName;
    firstWithName.reserve(static_cast<size_t>(members.GetSize()));
    for (int i = 0; i < members.GetSize(); ++i) {
        const DataMember& member = members[i];
        const std::string strPlace = "members[" + std::to_string(i) + "]";
        if (member.m_strName.IsEmpty()) Fail(strPlace + ".name", "empty: a member needs a name");
        if (member.m_strType.IsEmpty()) Fail(strPlace + ".type", "empty: a member needs a type");
        const auto [it, bFirst] = firstWithName.emplace(member.m_strName.view(), i);
        if (!bFirst) {
            Fail(strPlace + ".name", Quoted(member.m_strName) + " is the name of members[" +
                                         std::to_string(it->second) +
                                         "] too: " + strDuplicate.str());
        }
    }
}

void CheckStyle(const CodeStyle& style, const DescriptionPlaces& places) {
    const std::optional<StyleFault> fault = FindStyleFault(style);
    if (!fault) return;
    switch (fault->field) {
        case StyleFault::Field::kNamespace:
            Fail(places.strNamespace, fault->strProblem);
        case StyleFault::Field::kHeaderExtension:
            Fail(places.strHeaderExtension, fault->strProblem);
        case StyleFault::Field::kSourceExtension:
            Fail(places.strSourceExtension, fault->strProblem);
    }
}

}  // namespace

void CheckDescription(const ClassDescription& desc, const DescriptionPlaces& places,
                      FileNameRule rule) {
    CheckFileName(desc, places.strFileName, rule);
    CheckSchema(desc);
    CheckStyle(desc.m_style, places);
    CheckMembers(desc.m_members);
}
