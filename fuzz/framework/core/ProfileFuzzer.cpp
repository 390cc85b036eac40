// Reads a settings file from arbitrary bytes the way the desktop program does at start-up
// (the recent file list and the window's edges), then writes one entry as the program does
// (setting a damaged file aside first) and reads the file again: the entry must read back as
// written, and the others as they read before.
// The file lives in a folder of its own in /dev/shm, made once per run: memory, where the
// writes' flushes to disk cost nothing.

#include <stdlib.h>
#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "framework/core/CRecentFileList.h"
#include "framework/core/Profile.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kRecentSection = "Recent File List";
constexpr const char* kWindowSection = "window";
constexpr std::array<const char*, 4> kEdges = {"lft", "rgt", "top", "btm"};

// Values a write may be given, one picked by the input: paths as the recent file list keeps
// them, with blanks at either end and the characters that start comments, sections and values.
// (A value in double quotes reads back without them, as the platform's profile does.)
constexpr std::array<const char*, 8> kWrittenValues = {
    "/docs/Shape.qmk",    " /docs/padded ", "/docs/; not a comment", "/docs/# nor this",
    "/docs/[no section]", "/docs/a=b=c",    "/docs/\"quoted\"",      "",
};

// What the program reads from a profile.
struct Settings {
    std::array<CString, 4> recent;
    std::array<int, 4> edges = {};

    explicit Settings(const Profile& profile) {
        CRecentFileList list(kRecentSection, "File%d", static_cast<int>(recent.size()));
        list.ReadList(profile);
        for (size_t i = 0; i < recent.size(); ++i) {
            recent[i] = list[static_cast<int>(i)];
            (void)list.GetMenuText(static_cast<int>(i));
        }
        for (size_t i = 0; i < edges.size(); ++i) {
            edges[i] = profile.GetProfileInt(kWindowSection, kEdges[i], -1);
        }
    }
};

class ProfileFolder {
public:
    ProfileFolder() {
        std::string strTemplate = "/dev/shm/profile-fuzz-XXXXXX";
        if (!mkdtemp(strTemplate.data())) __builtin_trap();
        m_folder = strTemplate;
    }
    ~ProfileFolder() { fs::remove_all(m_folder); }

    // The settings file holding exactly the given bytes, every other file in the folder gone.
    std::string Fill(const std::uint8_t* pData, size_t nSize) {
        for (const auto& entry : fs::directory_iterator(m_folder)) fs::remove(entry.path());
        const std::string strPath = (m_folder / "quillmark.ini").string();
        FILE* file = std::fopen(strPath.c_str(), "wb");
        if (!file || std::fwrite(pData, 1, nSize, file) != nSize || std::fclose(file) != 0) {
            __builtin_trap();
        }
        return strPath;
    }

private:
    fs::path m_folder;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, size_t nSize) {
    static ProfileFolder folder;
    const std::string strPath = folder.Fill(pData, nSize);

    Profile profile(strPath);
    const Settings before(profile);
    // No value read from a line-based file holds a line break.
    for (const CString& strRecent : before.recent) {
        if (strRecent.Find('\n') >= 0 || strRecent.Find('\r') >= 0) __builtin_trap();
    }
    // A damaged file is set aside by the write, and what could be read of it stays.
    const char* pszValue = kWrittenValues[nSize % kWrittenValues.size()];
    if (!profile.WriteProfileString(kRecentSection, "File2", pszValue)) __builtin_trap();
    const Profile reread(strPath);
    const Settings after(reread);
    if (reread.WasDamaged() || after.recent[1] != CString(pszValue)) __builtin_trap();
    if (after.recent[0] != before.recent[0] || after.recent[2] != before.recent[2] ||
        after.recent[3] != before.recent[3] || after.edges != before.edges) {
        __builtin_trap();
    }
    return 0;
}
