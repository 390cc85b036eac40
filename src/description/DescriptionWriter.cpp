/*
 * Writes a description as indented JSON, driven by the same kind of field table for each record.
 * Each table entry tells which member to read and under which key, and the ordered JSON type keeps
 * the keys in table order.
 */
#include "description/DescriptionWriter.h"

#include <nlohmann/json.hpp>

#include "description/DescriptionFields.h"
#include "description/DescriptionReader.h"

using json = nlohmann::ordered_json;

namespace {

template <typename Record, size_t N>
json RecordToJson(const Record& record, const DescriptionField<Record> (&fields)[N]) {
    json object = json::object();
    for (const auto& field : fields) {
        // Derived fields are left out, since they follow from other data.
        if (field.bDerived) continue;
        if (field.pText) object[field.pszKey] = (record.*field.pText).str();
        if (field.pFlag) object[field.pszKey] = record.*field.pFlag != FALSE;
        if (field.pCode) {
            const int nCode = record.*field.pCode;
            // A code without a name is written as its number: with three names, 2 gives the third
            // name, while 3 or -1 stays a number.
            const bool bNamed = nCode >= 0 && static_cast<size_t>(nCode) < field.codeNames.size();
            object[field.pszKey] =
                bNamed ? json(field.codeNames[static_cast<size_t>(nCode)]) : json(nCode);
        }
    }
    return object;
}

}  // namespace

std::string DescriptionToJson(const ClassDescription& desc,
                              const std::optional<std::string>& project) {
    json document = json::object();
    document["spec"] = RecordToJson(desc.m_spec, kSpecFields);
    document["options"] = RecordToJson(desc.m_options, kOptionFields);
    document[kStyleKey] = RecordToJson(desc.m_style, kStyleFields);
    json members = json::array();
    for (int i = 0; i < desc.m_members.GetSize(); ++i) {
        members.push_back(RecordToJson(desc.m_members[i], kMemberFields));
    }
    document["members"] = members;
    if (project) document[kProjectKey] = *project;
    try {
        // The library checks the texts' encoding only here, when dumping, so this is the one call
        // guarded.
        return document.dump(2) + "\n";
    } catch (const json::type_error&) {
        throw DescriptionError("a text is not valid UTF-8 and cannot be written as JSON");
    }
}
