#include "description/DescriptionCheck.h"

#include <bit>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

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

// The members' names seen so far, as an open table of their indices by the names' hashes: a
// class may have hundreds of thousands of members, and a node per name would cost several
// times the memory and the time. The names are hashed first, in order, so that the slot of a
// name some places on can be fetched into the cache while this one is looked up.
class NamesSeen {
public:
    explicit NamesSeen(const CMembersList& members)
        : m_members(members), m_slots(std::bit_ceil(2 * static_cast<size_t>(members.GetSize()))) {
        m_hashes.reserve(static_cast<size_t>(members.GetSize()));
        for (int i = 0; i < members.GetSize(); ++i) {
            m_hashes.push_back(std::hash<std::string_view>{}(members[i].m_strName.view()));
        }
    }

    // The index of an earlier member with the name of member nIndex; else -1, the name noted.
    int EarlierWithName(int nIndex) {
        const size_t mask = m_slots.size() - 1;
        const auto nAhead = static_cast<size_t>(nIndex) + kLookAhead;
        if (nAhead < m_hashes.size()) __builtin_prefetch(&m_slots[m_hashes[nAhead] & mask]);
        const size_t hash = m_hashes[static_cast<size_t>(nIndex)];
        const auto tag = static_cast<std::uint32_t>(hash >> 32);
        const std::string_view name = m_members[nIndex].m_strName.view();
        for (size_t i = hash & mask;; i = (i + 1) & mask) {
            Slot& slot = m_slots[i];
            if (slot.nIndex < 0) {
                slot = {tag, nIndex};
                return -1;
            }
            if (slot.tag == tag && m_members[slot.nIndex].m_strName.view() == name) {
                return slot.nIndex;
            }
        }
    }

private:
    static constexpr size_t kLookAhead = 16;

    // The hash's high half, which its place in the table does not tell, compared before the
    // names are.
    struct Slot {
        std::uint32_t tag = 0;
        int nIndex = -1;
    };
    const CMembersList& m_members;
    std::vector<size_t> m_hashes;  // of each member's name
    std::vector<Slot> m_slots;     // a power of two, at most half of them used
};

// In one pass, as a class may have many thousands of members.
void CheckMembers(const CMembersList& members) {
    CString strDuplicate;
    strDuplicate.LoadString(IDS_DUPLICATE_NAME);
    NamesSeen seen(members);
    for (int i = 0; i < members.GetSize(); ++i) {
        const DataMember& member = members[i];
        const auto place = [i](const char* pszField) {
            return "members[" + std::to_string(i) + "]." + pszField;
        };
        if (member.m_strName.IsEmpty()) Fail(place("name"), "empty: a member needs a name");
        if (member.m_strType.IsEmpty()) Fail(place("type"), "empty: a member needs a type");
        const int nEarlier = seen.EarlierWithName(i);
        if (nEarlier >= 0) {
            Fail(place("name"), Quoted(member.m_strName) + " is the name of members[" +
                                    std::to_string(nEarlier) + "] too: " + strDuplicate.str());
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
