#include "description/DescriptionReader.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "description/DescriptionFields.h"
#include "description/DescriptionText.h"
#include "framework/core/Ascii.h"

using json = nlohmann::ordered_json;

namespace {

[[noreturn]] void Fail(const std::string& strPlace, const std::string& strProblem) {
    throw DescriptionError(strPlace + ": " + strProblem);
}

// "\"Data\", \"Pointer\" or 0 to 4"
std::string CodeChoices(std::span<const char* const> names) {
    std::string text;
    for (const char* pszName : names) text += "\"" + std::string(pszName) + "\", ";
    return text.substr(0, text.size() - 2) + " or 0 to " + std::to_string(names.size() - 1);
}

CString ReadText(const json& value, const std::string& strPlace) {
    if (!value.is_string()) Fail(strPlace, "expected a text");
    const std::string& text = value.get_ref<const std::string&>();
    if (text.find('\0') != std::string::npos) Fail(strPlace, "the text holds a NUL character");
    return CString(text);
}

BOOL ReadFlag(const json& value, const std::string& strPlace) {
    if (!value.is_boolean()) Fail(strPlace, "expected true or false");
    return value.get<bool>() ? TRUE : FALSE;
}

template <typename Record>
int ReadCode(const json& value, const DescriptionField<Record>& field,
             const std::string& strPlace) {
    const auto count = static_cast<long long>(field.codeNames.size());
    if (value.is_number_integer()) {
        const long long code = value.get<long long>();
        if (code >= 0 && code < count) return static_cast<int>(code);
    } else if (value.is_string()) {
        const std::string& name = value.get_ref<const std::string&>();
        for (long long code = 0; code < count; ++code) {
            const char* pszName = field.codeNames[static_cast<size_t>(code)];
            if (field.bNamesInAnyCase ? EqualsIgnoringAsciiCase(name, pszName) : name == pszName) {
                return static_cast<int>(code);
            }
        }
    }
    Fail(strPlace, "expected " + CodeChoices(field.codeNames));
}

template <typename Record, size_t N>
void ReadRecord(const json& value, const DescriptionField<Record> (&fields)[N], Record& record,
                const std::string& strPlace) {
    if (!value.is_object()) Fail(strPlace, "expected an object");
    for (const auto& [key, item] : value.items()) {
        // The key by an init-capture: clang 14 cannot capture a structured binding.
        const auto field = std::find_if(std::begin(fields), std::end(fields),
                                        [&key = key](const auto& f) { return key == f.pszKey; });
        const std::string strItemPlace = strPlace + "." + key;
        if (field == std::end(fields)) Fail(strItemPlace, "unknown key");
        if (field->pText) record.*field->pText = ReadText(item, strItemPlace);
        if (field->pFlag) record.*field->pFlag = ReadFlag(item, strItemPlace);
        if (field->pCode) record.*field->pCode = ReadCode(item, *field, strItemPlace);
    }
}

void ReadMembers(const json& value, CMembersList& members) {
    if (!value.is_array()) Fail("members", "expected an array");
    for (size_t i = 0; i < value.size(); ++i) {
        DataMember member;
        ReadRecord(value[i], kMemberFields, member, "members[" + std::to_string(i) + "]");
        members.AddCopy(member);
    }
}

json Parse(std::string_view jsonText) {
    try {
        return json::parse(jsonText);
    } catch (const json::exception& e) {
        // A syntax error, or a number beyond a double's range. The library's message starts
        // with its own exception name in brackets.
        const std::string message = e.what();
        const size_t start = message.find("] ");
        throw DescriptionError("not valid JSON: " +
                               (start == std::string::npos ? message : message.substr(start + 2)));
    }
}

}  // namespace

DescriptionReader::DescriptionReader(std::string_view bytes) {
    const json document = Parse(DescriptionUtf8(bytes));
    if (!document.is_object()) Fail("description", "expected an object");
    for (const auto& [key, item] : document.items()) {
        if (key == "spec") {
            ReadRecord(item, kSpecFields, m_description.m_spec, key);
        } else if (key == "options") {
            ReadRecord(item, kOptionFields, m_description.m_options, key);
            m_bHasBaseClassFlag = item.contains(kHasBaseClassKey);
        } else if (key == "members") {
            ReadMembers(item, m_description.m_members);
        } else if (key == kStyleKey) {
            ReadRecord(item, kStyleFields, m_description.m_style, key);
        } else if (key == kProjectKey) {
            m_project = ReadText(item, key).str();
        } else {
            Fail(key, "unknown key");
        }
    }
}
