/*
 * Turns a flat run of JSON events into writes to a class description, using a stack of frames that
 * mirrors the open objects and arrays. A key selects a slot in the innermost frame, the value
 * after it is written to that slot's field, and an end pops the frame and hands its fault to the
 * frame below. A key must therefore come before its value, and a start must be matched by its end.
 * An object or array that fits nowhere leaves a fault, and its contents are counted off by a skip
 * depth instead of being read. The fault of the whole is set when the outermost frame closes.
 */
#include "description/DescriptionEvents.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <variant>

#include "description/DescriptionFields.h"
#include "framework/core/Ascii.h"

namespace {

using Value = DescriptionValue;

// "\"Data\", \"Pointer\" or 0 to 4"
std::string CodeChoices(std::span<const char* const> names) {
    std::string text;
    for (const char* pszName : names) text += "\"" + std::string(pszName) + "\", ";
    // Cuts the last ", " before adding the range: four names end in "or 0 to 3". The list must
    // hold at least one name, as both subtractions are unsigned.
    return text.substr(0, text.size() - 2) + " or 0 to " + std::to_string(names.size() - 1);
}

// Each reader gives the problem with the value, or an empty text when the field took it.
std::string ReadText(const Value& value, CString& strField) {
    if (value.type != Value::Type::kText) return "expected a text";
    // Checked before the assignment, so a refused text leaves the field as it was.
    if (value.text.find('\0') != std::string_view::npos) return "the text holds a NUL character";
    strField = CString(value.text);
    return {};
}

std::string ReadFlag(const Value& value, BOOL& bField) {
    if (value.type != Value::Type::kFlag) return "expected true or false";
    bField = value.bFlag ? TRUE : FALSE;
    return {};
}

template <typename Record>
std::string ReadCode(const Value& value, const DescriptionField<Record>& field, int& nField) {
    const auto count = static_cast<long long>(field.codeNames.size());
    // The lower bound also turns away an integer too large for a long long, which arrives as -1.
    if (value.type == Value::Type::kInteger && value.nInteger >= 0 && value.nInteger < count) {
        nField = static_cast<int>(value.nInteger);
        return {};
    }
    if (value.type == Value::Type::kText) {
        for (long long code = 0; code < count; ++code) {
            const char* pszName = field.codeNames[static_cast<size_t>(code)];
            if (field.bNamesInAnyCase ? EqualsIgnoringAsciiCase(value.text, pszName)
                                      : value.text == pszName) {
                nField = static_cast<int>(code);
                return {};
            }
        }
    }
    return "expected " + CodeChoices(field.codeNames);
}

template <typename Record>
std::string ReadField(const DescriptionField<Record>& field, const Value& value, Record& record) {
    if (field.pText) return ReadText(value, record.*field.pText);
    if (field.pFlag) return ReadFlag(value, record.*field.pFlag);
    // Reached when neither pText nor pFlag is set, so a table entry must then have pCode: a null
    // member pointer must not be applied to the record.
    return ReadCode(value, field, record.*field.pCode);
}

// The key tables of the records, found by the record's type.
constexpr std::span<const DescriptionField<ClassSpec>> FieldsOf(const ClassSpec*) {
    return kSpecFields;
}
constexpr std::span<const DescriptionField<ClassOptions>> FieldsOf(const ClassOptions*) {
    return kOptionFields;
}
constexpr std::span<const DescriptionField<DataMember>> FieldsOf(const DataMember*) {
    return kMemberFields;
}
constexpr std::span<const DescriptionField<CodeStyle>> FieldsOf(const CodeStyle*) {
    return kStyleFields;
}

// The keys at the top of the description, beside which the records' keys are read.
enum class Section { kSpec, kOptions, kStyle, kMembers, kProject };

struct SectionKey {
    const char* pszKey;
    Section section;
};

constexpr SectionKey kSections[] = {{"spec", Section::kSpec},
                                    {"options", Section::kOptions},
                                    {kStyleKey, Section::kStyle},
                                    {"members", Section::kMembers},
                                    {kProjectKey, Section::kProject}};

// Slots are table indexes from 0 up, so -1 can't clash with one.
constexpr int kUnknownKey = -1;

// The faults of one object's keys, each at the place its key was first given; a key given
// again drops the fault of its earlier value. The first in the object's order is the object's.
class KeyFaults {
public:
    // One slot per bit of m_nSeen; a larger value would need a wider mask.
    static constexpr size_t kMaxSlots = 32;

    // Notes that the key of slot nSlot (kUnknownKey: a key nobody reads) comes now.
    void Meet(int nSlot) {
        m_nCurrent = nSlot;
        // An unknown key takes a fresh order every time and has no slot to remember it by, so a
        // repeat neither shares the first one's place nor drops its fault.
        if (nSlot == kUnknownKey) {
            m_nCurrentOrder = m_nNextOrder++;
            return;
        }
        const std::uint32_t bit = std::uint32_t{1} << nSlot;
        if ((m_nSeen & bit) == 0) {
            m_nSeen |= bit;
            m_firstOrder[static_cast<size_t>(nSlot)] = m_nNextOrder++;
        } else if (!m_faults.empty()) {
            // With {"kind": 9, "name": 5, "kind": 0}, the second "kind" removes the fault for 9,
            // and the one for "name" becomes the first.
            std::erase_if(m_faults, [&](const Fault& f) { return f.nSlot == nSlot; });
        }
        m_nCurrentOrder = m_firstOrder[static_cast<size_t>(nSlot)];
    }

    int Current() const { return m_nCurrent; }

    // The fault of the current key's value, if any.
    void Settle(std::string fault) {
        // Files the fault under the key last met, so it has to be called before the next Meet.
        if (!fault.empty()) m_faults.push_back({m_nCurrent, m_nCurrentOrder, std::move(fault)});
    }

    std::string First() const {
        // The faults lie in the order they were found, which may differ from the keys' order. In
        // {"kind": 0, "name": 5, "kind": 9} the fault of "name" is stored first, but "kind" has
        // order 0 and wins over order 1.
        const auto first =
            std::min_element(m_faults.begin(), m_faults.end(),
                             [](const Fault& a, const Fault& b) { return a.nOrder < b.nOrder; });
        return first == m_faults.end() ? std::string() : first->text;
    }

private:
    struct Fault {
        int nSlot;
        int nOrder;
        std::string text;
    };

    std::uint32_t m_nSeen = 0;
    // An entry counts only once its bit in m_nSeen is set; until then its 0 means nothing.
    std::array<int, kMaxSlots> m_firstOrder{};
    int m_nNextOrder = 0;
    int m_nCurrent = kUnknownKey;
    int m_nCurrentOrder = 0;
    std::vector<Fault> m_faults;  // rare: empty for a description that reads
};

// Meet shifts a 32-bit one by the slot and indexes m_firstOrder with it, so a table that outgrew
// the limit would make both undefined.
static_assert(std::size(kSpecFields) <= KeyFaults::kMaxSlots &&
              std::size(kOptionFields) <= KeyFaults::kMaxSlots &&
              std::size(kMemberFields) <= KeyFaults::kMaxSlots &&
              std::size(kStyleFields) <= KeyFaults::kMaxSlots &&
              std::size(kSections) <= KeyFaults::kMaxSlots);

int SectionSlot(std::string_view key) {
    const auto it = std::find_if(std::begin(kSections), std::end(kSections),
                                 [&](const SectionKey& s) { return key == s.pszKey; });
    return it == std::end(kSections) ? kUnknownKey : static_cast<int>(it - std::begin(kSections));
}

}  // namespace

// One open object or array. The comments on the fields name the kinds that use them; for other
// kinds they keep their defaults. The record pointer aims into the description being filled and
// owns nothing.
struct DescriptionEvents::Frame {
    enum class Kind { kDescription, kRecord, kMembers };
    Kind kind;
    std::variant<ClassSpec*, ClassOptions*, CodeStyle*, DataMember*> record{};  // kRecord
    const char* pszSection = "";  // kRecord: "spec", "options", "style"
    int nMember = -1;             // kRecord: members[nMember]
    KeyFaults keys{};             // kDescription, kRecord
    std::string firstFault{};     // kMembers
    int nElements = 0;            // kMembers

    std::string Place() const {
        return nMember < 0 ? std::string(pszSection) : "members[" + std::to_string(nMember) + "]";
    }

    std::string PlaceOfKey(std::string_view key) const {
        if (kind == Kind::kDescription) return std::string(key);
        return Place() + "." + std::string(key);
    }

    int FieldSlot(std::string_view key) const {
        // FieldsOf looks at the pointer's type alone, so the record itself isn't touched while a
        // key is looked up.
        return std::visit(
            [&](const auto* pRecord) {
                const auto fields = FieldsOf(pRecord);
                const auto it = std::find_if(fields.begin(), fields.end(),
                                             [&](const auto& f) { return key == f.pszKey; });
                return it == fields.end() ? kUnknownKey : static_cast<int>(it - fields.begin());
            },
            record);
    }

    // The value of the current key into its field; the fault with its place, or empty.
    std::string ReadCurrentField(const Value& value) {
        return std::visit(
            [&](auto* pRecord) {
                // Current() must be a known slot here: kUnknownKey cast to size_t would index far
                // outside the table. OnValue checks this first.
                const auto& field = FieldsOf(pRecord)[static_cast<size_t>(keys.Current())];
                std::string problem = ReadField(field, value, *pRecord);
                if (!problem.empty()) problem = Place() + "." + field.pszKey + ": " + problem;
                return problem;
            },
            record);
    }
};

DescriptionEvents::DescriptionEvents(ClassDescription& description, bool& bHasBaseClassFlag,
                                     std::optional<std::string>& project)
    : m_description(description), m_bHasBaseClassFlag(bHasBaseClassFlag), m_project(project) {
    // No more than three frames are open at once, since anything nested deeper is skipped, so the
    // stack doesn't reallocate.
    m_frames.reserve(4);  // the description, a section, a member
}

// Defined here because destroying the vector needs the complete Frame, which the header only
// declares.
DescriptionEvents::~DescriptionEvents() = default;

void DescriptionEvents::OnValue(const Value& value) {
    if (m_nSkipDepth > 0) return;
    if (m_frames.empty()) {
        m_fault = "description: expected an object";
        return;
    }
    Frame& frame = m_frames.back();
    switch (frame.kind) {
        case Frame::Kind::kDescription:
            TakeSection(frame, value);
            break;
        case Frame::Kind::kRecord:
            // The value of an unknown key is passed over, as OnKey has already noted the fault.
            if (frame.keys.Current() != kUnknownKey) {
                frame.keys.Settle(frame.ReadCurrentField(value));
            }
            break;
        case Frame::Kind::kMembers:
            if (frame.firstFault.empty()) {
                frame.firstFault =
                    "members[" + std::to_string(frame.nElements) + "]: expected an object";
            }
            // Counts refused elements too, so that places follow the text: in [5, {"kind": 9}] the
            // object is members[1], though it is the first entry in the list.
            ++frame.nElements;
            break;
    }
}

void DescriptionEvents::OnStartObject() { Open(true); }

void DescriptionEvents::OnStartArray() { Open(false); }

void DescriptionEvents::OnKey(std::string_view key) {
    if (m_nSkipDepth > 0) return;
    Frame& frame = m_frames.back();
    const int nSlot =
        frame.kind == Frame::Kind::kDescription ? SectionSlot(key) : frame.FieldSlot(key);
    // Meet comes before Settle below, so that an unknown key's fault gets that key's own order.
    frame.keys.Meet(nSlot);
    // Without the key the flag follows the run's base class name (HasBaseClassFlag).
    if (std::holds_alternative<ClassOptions*>(frame.record) && key == kHasBaseClassKey) {
        m_bHasBaseClassFlag = true;
    }
    if (nSlot == kUnknownKey) frame.keys.Settle(frame.PlaceOfKey(key) + ": unknown key");
}

void DescriptionEvents::OnEnd() {
    if (m_nSkipDepth > 0) {
        --m_nSkipDepth;
        return;
    }
    Frame& closed = m_frames.back();
    // The fault is taken out before the pop, which destroys the frame that closed refers to.
    std::string fault =
        closed.kind == Frame::Kind::kMembers ? std::move(closed.firstFault) : closed.keys.First();
    m_frames.pop_back();
    if (m_frames.empty()) {
        m_fault = std::move(fault);
    } else if (m_frames.back().kind == Frame::Kind::kMembers) {
        // Elements close in the text's order, so keeping the first non-empty fault keeps the
        // earliest.
        if (m_frames.back().firstFault.empty()) m_frames.back().firstFault = std::move(fault);
    } else {
        // The description's current key is still the one that opened this section. The section's
        // fault is filed under it, and giving the section again drops it.
        m_frames.back().keys.Settle(std::move(fault));
    }
}

// A section's value that is no object or array, or of the wrong kind.
void DescriptionEvents::TakeSection(Frame& frame, const Value& value) {
    if (frame.keys.Current() == kUnknownKey) return;
    const SectionKey& key = kSections[static_cast<size_t>(frame.keys.Current())];
    switch (key.section) {
        case Section::kSpec:
        case Section::kOptions:
        case Section::kStyle:
            // Reached for a plain value, and for an array by way of the kContainer value that Open
            // sends.
            frame.keys.Settle(std::string(key.pszKey) + ": expected an object");
            break;
        case Section::kMembers:
            frame.keys.Settle("members: expected an array");
            break;
        case Section::kProject: {
            CString strProject;
            const std::string problem = ReadText(value, strProject);
            if (problem.empty()) m_project = strProject.str();
            frame.keys.Settle(problem.empty() ? problem : key.pszKey + (": " + problem));
            break;
        }
    }
}

// The start of an object (bObject) or an array: a frame where the innermost expects one, else
// a fault of the innermost and the whole value skipped.
void DescriptionEvents::Open(bool bObject) {
    // While skipping, OpenFrame isn't called, so nothing inside a refused value can touch the
    // description.
    if (m_nSkipDepth > 0 || !OpenFrame(bObject)) {
        // Only the outermost refused container reports a fault; those inside it just add depth.
        // For [[1]] the depth goes 1, 2, 1, 0, and reading resumes after the last OnEnd.
        if (m_nSkipDepth == 0) OnValue({.type = Value::Type::kContainer});
        ++m_nSkipDepth;
    }
}

template <typename Record>
bool DescriptionEvents::OpenRecord(Record& record, const char* pszSection) {
    // Resets the fields to their defaults, so none from an earlier copy of the section survive.
    record = Record();
    m_frames.push_back({.kind = Frame::Kind::kRecord, .record = &record, .pszSection = pszSection});
    return true;
}

bool DescriptionEvents::OpenFrame(bool bObject) {
    if (m_frames.empty()) {
        if (!bObject) return false;
        m_frames.push_back({.kind = Frame::Kind::kDescription});
        return true;
    }
    Frame& frame = m_frames.back();
    if (frame.kind == Frame::Kind::kMembers) {
        if (!bObject) return false;
        CMembersList& members = m_description.m_members;
        // The entry is added before its keys are read, and the frame writes into it in place. That
        // frame closes before the next element is added, so its pointer needn't outlast a change
        // to the list.
        members.AddCopy(DataMember());
        m_frames.push_back({.kind = Frame::Kind::kRecord,
                            .record = &members[members.GetSize() - 1],
                            .nMember = frame.nElements++});
        return true;
    }
    // No field of a record takes an object or an array, so a record frame refuses both, and
    // ReadField then words the fault.
    if (frame.kind != Frame::Kind::kDescription || frame.keys.Current() == kUnknownKey) {
        return false;
    }
    const SectionKey& key = kSections[static_cast<size_t>(frame.keys.Current())];
    // A section given again replaces the one before.
    switch (key.section) {
        case Section::kSpec:
            return bObject && OpenRecord(m_description.m_spec, key.pszKey);
        case Section::kOptions:
            if (!bObject) return false;
            // Cleared with the record, so that a "hasBaseClass" in an earlier "options" doesn't
            // count for this one.
            m_bHasBaseClassFlag = false;
            return OpenRecord(m_description.m_options, key.pszKey);
        case Section::kStyle:
            return bObject && OpenRecord(m_description.m_style, key.pszKey);
        case Section::kMembers:
            if (bObject) return false;
            // Empties the list first, so a second "members" replaces the entries of the first
            // instead of adding to them.
            m_description.m_members.DeleteAll();
            m_frames.push_back({.kind = Frame::Kind::kMembers});
            return true;
        case Section::kProject:
            return false;
    }
    return false;
}
