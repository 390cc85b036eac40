#include "framework/core/Profile.h"

// Values are bytes as the program gives them; no conversion between character sets.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION  // the header carries the code; this is its one translation unit
#include <SimpleIni.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "framework/core/AtomicFileWriter.h"
#include "framework/core/CFile.h"
#include "framework/core/CFileException.h"
#include "framework/core/Platform.h"

namespace fs = std::filesystem;

struct Profile::Entries {
    CSimpleIniA ini;

    Entries() {
        ini.SetSpaces(false);
        ini.SetQuotes(true);  // keeps blanks at either end of a value, as the platform does
    }
};

namespace {

constexpr std::uint64_t kProfileLimit = std::uint64_t{1} << 20;  // settings are a few lines

enum class FileState { Missing, Read, Unreadable };

// A character device (/dev/null, say) holds no settings and takes every write: it reads as a
// missing file and is written to as any file would be. A FIFO, a socket or a block device
// cannot be the settings file: it reads as a damaged one, set aside before the first write,
// which then makes a settings file in its place. CFile gets no limit of its own, whose refusal
// would read as a missing file: a file of any size over the profile's limit is unreadable, and
// so kept aside.
FileState ReadWholeFile(const std::string& strPath, std::string& bytes) {
    std::error_code ec;
    switch (fs::status(Platform::PathFromUtf8(strPath), ec).type()) {
        case fs::file_type::not_found:
        case fs::file_type::character:
            return FileState::Missing;
        case fs::file_type::fifo:
        case fs::file_type::socket:
        case fs::file_type::block:
            return FileState::Unreadable;
        default:
            break;
    }
    try {
        CFile file{CString(strPath), CFile::Accept::kRegularFiles, UINT64_MAX};
        if (file.GetLength() > kProfileLimit) return FileState::Unreadable;
        bytes = file.ReadToEnd();
        return FileState::Read;
    } catch (const CFileException& e) {
        return Platform::IsNotFoundError(e.GetOsError()) ? FileState::Missing
                                                         : FileState::Unreadable;
    }
}

std::string_view Trimmed(std::string_view line) {
    const auto first = line.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = line.find_last_not_of(" \t\r");
    return line.substr(first, last - first + 1);
}

constexpr std::string_view kUtf8Signature = "\xEF\xBB\xBF";

// A line SimpleIni reads as it stands. A line that opens a section must close it: SimpleIni
// would put the entries after an unclosed one into a section named by the text that follows
// it, lines included. A signature is only read at the start of the file; a key beginning with
// one would lose it when written first.
bool IsSettingsLine(std::string_view line) {
    if (line.find('\0') != std::string_view::npos) return false;
    line = Trimmed(line);
    if (line.empty() || line.front() == ';' || line.front() == '#') return true;
    if (line.front() == '[') return line.back() == ']';
    if (line.starts_with(kUtf8Signature)) return false;
    return line.find('=') != std::string_view::npos && line.front() != '=';
}

// The lines of a settings file that read as settings, each ending where SimpleIni ends it, at
// a line feed or a carriage return. SimpleIni would skip the others silently; a file holding
// such lines was written by something else or damaged, and must not be silently replaced, so
// bDamaged tells.
std::string SettingsLines(std::string_view bytes, bool& bDamaged) {
    if (bytes.starts_with(kUtf8Signature)) bytes.remove_prefix(kUtf8Signature.size());
    std::string kept;
    bDamaged = false;
    while (!bytes.empty()) {
        const auto end = bytes.find_first_of("\r\n");
        const std::string_view line = bytes.substr(0, end);
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
        if (!IsSettingsLine(line)) {
            bDamaged = true;
            continue;
        }
        kept.append(line);
        kept += '\n';
    }
    return kept;
}

bool HoldsLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

}  // namespace

Profile::Profile(std::string strPath) : m_strPath(std::move(strPath)) { Load(); }

Profile::~Profile() = default;

std::string Profile::DefaultPath() {
    return Platform::Utf8FromPath(Platform::SettingsFolder() / "quillmark" / "quillmark.ini");
}

void Profile::Load() {
    m_pEntries = std::make_unique<Entries>();
    m_bDamaged = false;
    std::string bytes;
    switch (ReadWholeFile(m_strPath, bytes)) {
        case FileState::Missing:
            return;
        case FileState::Unreadable:
            m_bDamaged = true;
            return;
        case FileState::Read:
            break;
    }
    const std::string lines = SettingsLines(bytes, m_bDamaged);
    if (m_pEntries->ini.LoadData(lines.data(), lines.size()) < 0) {
        m_bDamaged = true;
        m_pEntries = std::make_unique<Entries>();
    }
}

CString Profile::GetProfileString(const char* pszSection, const char* pszEntry,
                                  const char* pszDefault) const {
    return CString(m_pEntries->ini.GetValue(pszSection, pszEntry, pszDefault));
}

int Profile::GetProfileInt(const char* pszSection, const char* pszEntry, int nDefault) const {
    const char* pszValue = m_pEntries->ini.GetValue(pszSection, pszEntry, nullptr);
    if (!pszValue) return nDefault;
    char* pEnd = nullptr;
    errno = 0;
    const long nValue = std::strtol(pszValue, &pEnd, 10);
    if (pEnd == pszValue || errno == ERANGE || nValue < INT_MIN || nValue > INT_MAX) {
        return nDefault;
    }
    return static_cast<int>(nValue);
}

BOOL Profile::WriteProfileString(const char* pszSection, const char* pszEntry,
                                 const char* pszValue) {
    if (pszValue && HoldsLineBreak(pszValue)) return FALSE;
    Load();
    if (pszValue) {
        m_pEntries->ini.SetValue(pszSection, pszEntry, pszValue);
    } else {
        m_pEntries->ini.Delete(pszSection, pszEntry, true);
    }
    return Save();
}

BOOL Profile::WriteProfileInt(const char* pszSection, const char* pszEntry, int nValue) {
    return WriteProfileString(pszSection, pszEntry, std::to_string(nValue).c_str());
}

BOOL Profile::DeleteProfileSection(const char* pszSection) {
    Load();
    m_pEntries->ini.Delete(pszSection, nullptr);
    return Save();
}

// A damaged file is set aside only for as long as its replacement takes: should that fail (a
// full disk), it comes back, so that the settings file holds either the lines that could be
// read or its old bytes, never less.
BOOL Profile::Save(std::string* pstrAside) {
    std::string bytes;
    if (m_pEntries->ini.Save(bytes) < 0) return FALSE;
    std::error_code ec;
    fs::create_directories(Platform::PathFromUtf8(m_strPath).parent_path(), ec);
    std::string strAside;
    if (m_bDamaged && (strAside = KeepDamagedFileAside()).empty()) return FALSE;
    try {
        AtomicFileWriter writer{CString(m_strPath)};
        writer.Write(bytes);
        writer.Commit();
    } catch (const CFileException&) {
        if (!strAside.empty()) {
            fs::rename(Platform::PathFromUtf8(strAside), Platform::PathFromUtf8(m_strPath), ec);
        }
        return FALSE;
    }
    m_bDamaged = false;
    if (pstrAside) *pstrAside = strAside;
    return TRUE;
}

std::string Profile::SetDamagedFileAside() {
    std::string strAside;
    if (m_bDamaged) Save(&strAside);  // should this fail, the next write tries again
    return strAside;
}

std::string Profile::KeepDamagedFileAside() const {
    std::error_code ec;
    for (int nCopy = 1;; ++nCopy) {
        std::string strAside = m_strPath + ".damaged";
        if (nCopy > 1) strAside += "." + std::to_string(nCopy);
        const fs::path aside = Platform::PathFromUtf8(strAside);
        if (fs::exists(fs::symlink_status(aside, ec))) continue;
        fs::rename(Platform::PathFromUtf8(m_strPath), aside, ec);
        return ec ? std::string() : strAside;
    }
}
