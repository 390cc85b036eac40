// Reads a class description from arbitrary bytes the way quillmark-gen does. Text that is not
// a description must fail with a DescriptionError and nothing else, and so must the check of a
// description the dialogs would refuse; a description that reads must come back the same when
// written as JSON and read again.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "description/DescriptionCheck.h"
#include "description/DescriptionReader.h"
#include "description/DescriptionWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, size_t nSize) {
    const std::string_view text(reinterpret_cast<const char*>(pData), nSize);
    ClassDescription desc;
    try {
        desc = DescriptionReader(text).GetDescription();
    } catch (const DescriptionError&) {
        return 0;
    }
    try {
        CheckDescription(desc);
    } catch (const DescriptionError&) {
    }

    std::string written;
    try {
        written = DescriptionToJson(desc);
    } catch (const DescriptionError&) {
        return 0;  // a text that is not valid UTF-8, which JSON cannot hold
    }
    // Every key is written, so equal texts mean equal descriptions.
    if (DescriptionToJson(DescriptionReader(written).GetDescription()) != written) {
        __builtin_trap();
    }
    return 0;
}
