#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "model/ClassDescription.h"

// The largest description file the programs read: a description is a few kilobytes; the limit
// keeps an endless stream from filling memory.
inline constexpr std::uint64_t kDescriptionSizeLimit = std::uint64_t{64} << 20;

// A description that cannot be read. The text names the place of the fault, such as
// "members[2].kind: ...".
class DescriptionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads a class description in JSON: {"spec": {...}, "options": {...}, "style": {...},
// "members": [...], "project": "..."}, every key optional, a missing one keeping the model's
// default. The file is UTF-8, or what DescriptionUtf8 makes UTF-8; its texts go into the
// description as their bytes.
class DescriptionReader {
public:
    // Parses the file's bytes. Throws DescriptionError for bytes that are no text
    // (DescriptionUtf8), text that is no JSON, an unknown key, a value of the wrong type, a
    // code out of range and a text holding a NUL character. nSpareBytes is how many bytes
    // after the end of bytes may be read, such as a string's spare capacity (kSpareBytes of
    // them spare the parser a copy of the text); they are never written and their values do
    // not matter.
    explicit DescriptionReader(std::string_view bytes, size_t nSpareBytes = 0);

    // Parses a file's bytes as above, giving back their memory as the parser passes them: a
    // description of many members then costs its text's memory only while it is read. Only for
    // the messages about text that is no JSON are the bytes wanted again: reread gives them,
    // and what it throws goes to the caller. The string's spare capacity is read as above.
    DescriptionReader(std::string bytes, const std::function<std::string()>& reread);

    static constexpr size_t kSpareBytes = 64;

    const ClassDescription& GetDescription() const { return m_description; }
    // The description itself, for a caller that keeps it; the reader's is then left empty.
    ClassDescription TakeDescription() { return std::move(m_description); }

    // Whether the description gave options.hasBaseClass; without it, the flag is to follow
    // the base class name that the run will use.
    bool HasBaseClassFlag() const { return m_bHasBaseClassFlag; }

    // The Visual Studio project to add the files to, when the description names one.
    const std::optional<std::string>& GetProject() const { return m_project; }

private:
    // The reading with simdjson; false where it cannot tell what nlohmann::json would. The
    // first fault, if any, into fault.
    // bMayDiscard: the memory of the text may be given back as it is parsed.
    bool ReadQuickly(std::string_view bytes, size_t nSpareBytes, std::string& fault,
                     bool bMayDiscard = false);
    // The reading with nlohmann::json, which throws for text that is no JSON; the first fault.
    std::string ReadWithMessages(std::string_view bytes);

    ClassDescription m_description;
    bool m_bHasBaseClassFlag = false;
    std::optional<std::string> m_project;
    bool m_bTextDiscarded = false;  // by ReadQuickly, which then gave up
};
