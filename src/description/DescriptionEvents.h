#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/ClassDescription.h"

// A JSON value that holds no other, as a parser hands it over, or the mark of one that does
// (an object or an array, whose events follow). text lives as long as the call it is given to.
struct DescriptionValue {
    enum class Type { kNull, kFlag, kInteger, kNumber, kText, kContainer };
    Type type = Type::kNull;
    bool bFlag = false;
    long long nInteger = 0;  // kInteger; one beyond a long long's range comes as -1
    std::string_view text{};
};

// Takes a JSON parser's events, in the text's order, and reads them straight into a class
// description: {"spec": {...}, "options": {...}, "style": {...}, "members": [...],
// "project": "..."}, every key optional. Checks keys, types, codes and texts as
// DescriptionReader says; a fault is noted with its place (such as "members[2].kind: ...") and
// reading goes on, so that the parser can still refuse text that is no JSON. A key given twice
// counts with its last value at the place of its first, as a reader that keeps the keys' order
// takes it.
//
// The description, the flag and the project given to the constructor must outlive the object;
// it fills them in as the events come.
class DescriptionEvents {
public:
    DescriptionEvents(ClassDescription& description, bool& bHasBaseClassFlag,
                      std::optional<std::string>& project);
    ~DescriptionEvents();

    DescriptionEvents(const DescriptionEvents&) = delete;
    DescriptionEvents& operator=(const DescriptionEvents&) = delete;

    void OnValue(const DescriptionValue& value);
    void OnStartObject();
    void OnStartArray();
    void OnKey(std::string_view key);
    void OnEnd();  // of the innermost object or array

    // The first fault of the description once every event has come; empty when it reads.
    const std::string& GetFault() const { return m_fault; }

private:
    struct Frame;

    void Open(bool bObject);
    bool OpenFrame(bool bObject);
    // A frame for a section's record, which starts anew from its defaults; true.
    template <typename Record>
    bool OpenRecord(Record& record, const char* pszSection);
    void TakeSection(Frame& frame, const DescriptionValue& value);

    ClassDescription& m_description;
    bool& m_bHasBaseClassFlag;
    std::optional<std::string>& m_project;
    std::vector<Frame> m_frames;  // the objects and arrays open, innermost last
    int m_nSkipDepth = 0;         // the depth within a value that is read no further
    std::string m_fault;
};
