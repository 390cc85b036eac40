#pragma once

#include <memory>
#include <string>

#include "framework/core/CString.h"

// The per-user settings file: sections of "key=value" entries, read and written like the
// platform's private profile functions. Section and key names ignore letter case; values are
// bytes, kept as written.
//
// The file is read once when the profile is constructed, and read again before every write,
// so that a write changes only its own entry and keeps what another running copy of the
// program wrote meanwhile. Every write replaces the file whole (AtomicFileWriter).
//
// A damaged file keeps what can be read of it: its lines that are blank, comments,
// "[section]"s or "key=value"s count, the others (and lines holding a NUL byte) are left out.
// A file that cannot be read at all, is over 1 MB, or is a FIFO, a socket or a block device,
// reads as empty, without waiting. Either is not lost: the first write renames it to
// "<name>.damaged" (or "<name>.damaged.N" when that exists already) and writes what could be
// read in its place, or, when that write fails, puts it back untouched. A character device
// (/dev/null) reads as empty and is written to in place.
class Profile {
public:
    // Reads the file at strPath; a missing file is an empty profile.
    explicit Profile(std::string strPath);
    ~Profile();
    Profile(const Profile&) = delete;
    Profile& operator=(const Profile&) = delete;

    // quillmark/quillmark.ini in the settings folder: $XDG_CONFIG_HOME, with ~/.config for an
    // unset or relative XDG_CONFIG_HOME, on Linux; %APPDATA% on Windows.
    static std::string DefaultPath();

    const std::string& GetPath() const { return m_strPath; }

    // The value of key pszEntry in pszSection, or pszDefault when there is none.
    CString GetProfileString(const char* pszSection, const char* pszEntry,
                             const char* pszDefault = "") const;

    // The value read as a decimal number with an optional sign (digits after the number are
    // ignored, as the platform does), or nDefault when the entry is missing, holds no number
    // or one out of range.
    int GetProfileInt(const char* pszSection, const char* pszEntry, int nDefault) const;

    // Sets the entry and writes the file; a null pszValue removes the entry. The folder is
    // created when missing. Returns FALSE, leaving the file as it was, when the value holds a
    // line break or the file cannot be written.
    BOOL WriteProfileString(const char* pszSection, const char* pszEntry, const char* pszValue);
    BOOL WriteProfileInt(const char* pszSection, const char* pszEntry, int nValue);

    // Removes a whole section and writes the file. Returns FALSE when it cannot be written.
    BOOL DeleteProfileSection(const char* pszSection);

    // Whether the file found at the last read was damaged (and so read in part or not at all).
    bool WasDamaged() const { return m_bDamaged; }

    // Renames a damaged file aside now, to the name the first write would give it, writes
    // what could be read of it in its place, and returns that name. Returns an empty string,
    // the file staying where it was, when it was not damaged or cannot be renamed or replaced
    // (the first write then tries again).
    std::string SetDamagedFileAside();

private:
    struct Entries;  // the parsed file

    void Load();
    // Writes the entries; a damaged file is set aside first, its name given in *pstrAside.
    BOOL Save(std::string* pstrAside = nullptr);
    // The name the damaged file now has, or an empty string when it cannot be renamed.
    std::string KeepDamagedFileAside() const;

    std::string m_strPath;
    std::unique_ptr<Entries> m_pEntries;
    bool m_bDamaged = false;
};
