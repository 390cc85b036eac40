#include "description/DescriptionReader.h"

#include <simdjson.h>

#include <cstddef>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "description/DescriptionEvents.h"
#include "description/DescriptionText.h"
#include "framework/core/Platform.h"

// Two parsers read a description, each handing its events to DescriptionEvents as it meets
// them, so that no tree of the text is built. simdjson reads valid JSON in UTF-8 several times
// faster and reads it first. nlohmann::json gives the exact messages about text that is no
// JSON: whatever simdjson refuses (a number beyond a double's range too), and a UTF-16 file, is
// read again from the start by it, after the check of the text's encoding. Text nested deeper than
// kDeepestQuickNesting goes to nlohmann::json, which keeps its own stack: the walk below recurses,
// and simdjson checks its own limit on nesting (1,024) only in some of its implementations.

using json = nlohmann::json;
namespace ondemand = simdjson::ondemand;

namespace {

using Type = DescriptionValue::Type;

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16Marks[] = {"\xFF\xFE", "\xFE\xFF"};
constexpr char kCtrlZ = '\x1A';
// Far below simdjson's limit on nesting and far above any description's.
constexpr int kDeepestQuickNesting = 256;

// nlohmann::json::sax_parse's events, handed on.
class NlohmannEvents {
public:
    explicit NlohmannEvents(DescriptionEvents& events) : m_events(events) {}

    bool null() { return Hand({.type = Type::kNull}); }
    bool boolean(bool bValue) { return Hand({.type = Type::kFlag, .bFlag = bValue}); }
    bool number_integer(json::number_integer_t n) {
        return Hand({.type = Type::kInteger, .nInteger = n});
    }
    bool number_unsigned(json::number_unsigned_t n) {
        const bool bFits =
            n <= static_cast<json::number_unsigned_t>(std::numeric_limits<long long>::max());
        return Hand({.type = Type::kInteger, .nInteger = bFits ? static_cast<long long>(n) : -1});
    }
    bool number_float(json::number_float_t, const json::string_t&) {
        return Hand({.type = Type::kNumber});
    }
    bool string(json::string_t& text) { return Hand({.type = Type::kText, .text = text}); }
    bool binary(json::binary_t&) { return Hand({.type = Type::kContainer}); }
    bool start_object(std::size_t) {
        m_events.OnStartObject();
        return true;
    }
    bool start_array(std::size_t) {
        m_events.OnStartArray();
        return true;
    }
    bool key(json::string_t& key) {
        m_events.OnKey(key);
        return true;
    }
    bool end_object() {
        m_events.OnEnd();
        return true;
    }
    bool end_array() {
        m_events.OnEnd();
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        // A syntax error, or a number beyond a double's range. The library's message starts
        // with its own exception name in brackets.
        const std::string message = e.what();
        const size_t start = message.find("] ");
        m_syntaxError = start == std::string::npos ? message : message.substr(start + 2);
        return false;
    }

    const std::string& GetSyntaxError() const { return m_syntaxError; }

private:
    bool Hand(const DescriptionValue& value) {
        m_events.OnValue(value);
        return true;
    }

    DescriptionEvents& m_events;
    std::string m_syntaxError;
};

// ---- simdjson's reading: false wherever nlohmann::json is to read the text instead.

// The text that the walk has passed, given back to the system a megabyte at a time where the
// reader may: a text is read front to back, and nothing before the value being read is read
// again.
class PassedText {
public:
    // pBegin: the first byte that may be given back; null where none may.
    explicit PassedText(const char* pBegin) : m_pKeptFrom(pBegin) {}

    void Reach(const char* pPosition) {
        if (m_pKeptFrom == nullptr || pPosition - m_pKeptFrom < kStep) return;
        m_bDiscarded = Platform::DiscardPages(m_pKeptFrom, pPosition) || m_bDiscarded;
        m_pKeptFrom = pPosition;
    }

    // Whether some of the text is gone, so that it is to be read again for nlohmann::json.
    bool HasDiscarded() const { return m_bDiscarded; }

private:
    static constexpr std::ptrdiff_t kStep = std::ptrdiff_t{1} << 20;
    const char* m_pKeptFrom;
    bool m_bDiscarded = false;
};

// Where the walk hands its events, and what it has passed.
struct Walk {
    DescriptionEvents& events;
    PassedText& passed;
};

bool WalkValue(ondemand::value& value, Walk& walk, int nDepth);

// A string as it stands in the text, from just after its opening quote, when it holds no
// escape: simdjson has checked its bytes already, and unescaping would copy every key and text.
// None for a string with an escape, which simdjson is to unescape.
std::optional<std::string_view> PlainString(const char* pszAfterQuote) {
    for (const char* p = pszAfterQuote;; ++p) {
        if (*p == '"')
            return std::string_view(pszAfterQuote, static_cast<size_t>(p - pszAfterQuote));
        if (*p == '\\') return std::nullopt;
    }
}

bool WalkObject(ondemand::object object, Walk& walk, int nDepth) {
    walk.events.OnStartObject();
    for (auto result : object) {
        ondemand::field field;
        if (std::move(result).get(field)) return false;
        std::optional<std::string_view> key = PlainString(field.key().raw());
        if (!key && field.unescaped_key().get(key.emplace())) return false;
        walk.events.OnKey(*key);
        if (!WalkValue(field.value(), walk, nDepth)) return false;
    }
    walk.events.OnEnd();
    return true;
}

bool WalkArray(ondemand::array array, Walk& walk, int nDepth) {
    walk.events.OnStartArray();
    for (auto element : array) {
        ondemand::value value;
        if (element.get(value)) return false;
        walk.passed.Reach(value.raw_json_token().data());
        if (!WalkValue(value, walk, nDepth)) return false;
    }
    walk.events.OnEnd();
    return true;
}

// An integer as a code reads it; any other number, which is no code, as a number, the same for
// both parsers. One beyond a double's range is nlohmann::json's to refuse.
bool WalkNumber(ondemand::value& value, DescriptionEvents& events) {
    ondemand::number_type type{};
    if (value.get_number_type().get(type)) return false;
    if (type == ondemand::number_type::floating_point_number) {
        double number = 0;
        if (value.get_double().get(number)) return false;
        events.OnValue({.type = Type::kNumber});
        return true;
    }
    long long nInteger = 0;
    if (type == ondemand::number_type::signed_integer) {
        std::int64_t n = 0;
        if (value.get_int64().get(n)) return false;
        nInteger = n;
    } else {
        std::uint64_t n = 0;
        if (value.get_uint64().get(n)) return false;
        nInteger = n <= static_cast<std::uint64_t>(std::numeric_limits<long long>::max())
                       ? static_cast<long long>(n)
                       : -1;
    }
    events.OnValue({.type = Type::kInteger, .nInteger = nInteger});
    return true;
}

// nDepth: how many objects and arrays enclose the value.
bool WalkValue(ondemand::value& value, Walk& walk, int nDepth) {
    ondemand::json_type type{};
    if (value.type().get(type)) return false;
    switch (type) {
        case ondemand::json_type::object: {
            ondemand::object object;
            return nDepth < kDeepestQuickNesting && !value.get_object().get(object) &&
                   WalkObject(object, walk, nDepth + 1);
        }
        case ondemand::json_type::array: {
            ondemand::array array;
            return nDepth < kDeepestQuickNesting && !value.get_array().get(array) &&
                   WalkArray(array, walk, nDepth + 1);
        }
        case ondemand::json_type::string: {
            // Taken as a string all the same, so that simdjson goes on to check what follows.
            std::optional<std::string_view> text = PlainString(value.raw_json_token().data() + 1);
            ondemand::raw_json_string raw;
            if (text ? value.get_raw_json_string().get(raw)
                     : value.get_string().get(text.emplace())) {
                return false;
            }
            walk.events.OnValue({.type = Type::kText, .text = *text});
            return true;
        }
        case ondemand::json_type::number:
            return WalkNumber(value, walk.events);
        case ondemand::json_type::boolean: {
            bool bValue = false;
            if (value.get_bool().get(bValue)) return false;
            walk.events.OnValue({.type = Type::kFlag, .bFlag = bValue});
            return true;
        }
        case ondemand::json_type::null: {
            bool bNull = false;
            if (value.is_null().get(bNull) || !bNull) return false;
            walk.events.OnValue({.type = Type::kNull});
            return true;
        }
    }
    return false;
}

// The text of a UTF-8 file as simdjson takes it: no byte order mark, no Ctrl+Z at the end.
// Empty for a UTF-16 file, which nlohmann::json reads after its conversion.
std::string_view Utf8Candidate(std::string_view bytes) {
    for (const std::string_view mark : kUtf16Marks) {
        if (bytes.starts_with(mark)) return {};
    }
    if (bytes.starts_with(kUtf8Mark)) bytes.remove_prefix(kUtf8Mark.size());
    while (bytes.ends_with(kCtrlZ)) bytes.remove_suffix(1);
    return bytes;
}

}  // namespace

static_assert(DescriptionReader::kSpareBytes >= simdjson::SIMDJSON_PADDING);

bool DescriptionReader::ReadQuickly(std::string_view bytes, size_t nSpareBytes, std::string& fault,
                                    bool bMayDiscard) {
    const std::string_view text = Utf8Candidate(bytes);
    if (text.empty()) return false;
    // The bytes after the text are read, never used: its end, then the spare capacity.
    const size_t nReadable =
        static_cast<size_t>(bytes.data() + bytes.size() - text.data()) + nSpareBytes;
    simdjson::padded_string copy;
    simdjson::padded_string_view padded(text.data(), text.size(), nReadable);
    const bool bCopied = nReadable < text.size() + simdjson::SIMDJSON_PADDING;
    if (bCopied) {
        copy = simdjson::padded_string(text);
        padded = copy;
    }
    ondemand::parser parser;
    ondemand::document document;
    ondemand::object root;
    if (parser.iterate(padded).get(document) || document.get_object().get(root)) return false;
    DescriptionEvents events(m_description, m_bHasBaseClassFlag, m_project);
    // What is given back is the text parsed: the caller's bytes, or else the reader's copy.
    PassedText passed(bMayDiscard ? padded.data() : nullptr);
    Walk walk{events, passed};
    // Past the end, the document has no location: anything after the object is for
    // nlohmann::json to refuse.
    const char* pszTrailing = nullptr;
    if (!WalkObject(root, walk, 1) || !document.current_location().get(pszTrailing)) {
        m_bTextDiscarded = !bCopied && passed.HasDiscarded();
        return false;
    }
    fault = events.GetFault();
    return true;
}

std::string DescriptionReader::ReadWithMessages(std::string_view bytes) {
    m_description = ClassDescription();
    m_bHasBaseClassFlag = false;
    m_project.reset();
    std::string converted;
    const std::string_view text = DescriptionUtf8(bytes, converted);
    DescriptionEvents events(m_description, m_bHasBaseClassFlag, m_project);
    NlohmannEvents handed(events);
    if (!json::sax_parse(text.begin(), text.end(), &handed)) {
        throw DescriptionError("not valid JSON: " + handed.GetSyntaxError());
    }
    return events.GetFault();
}

DescriptionReader::DescriptionReader(std::string_view bytes, size_t nSpareBytes) {
    std::string fault;
    if (!ReadQuickly(bytes, nSpareBytes, fault)) fault = ReadWithMessages(bytes);
    if (!fault.empty()) throw DescriptionError(fault);
}

DescriptionReader::DescriptionReader(std::string bytes,
                                     const std::function<std::string()>& reread) {
    std::string fault;
    if (!ReadQuickly(bytes, bytes.capacity() - bytes.size(), fault, true)) {
        if (m_bTextDiscarded) {
            bytes = std::string();  // not held twice
            bytes = reread();
        }
        fault = ReadWithMessages(bytes);
    }
    if (!fault.empty()) throw DescriptionError(fault);
}
