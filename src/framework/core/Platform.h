#pragma once

#include <cstddef>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>

// What differs between Linux and Windows, behind one set of calls. PlatformPosix.cpp and
// PlatformWindows.cpp implement them (CFile and AtomicFileWriter have a Windows file of their
// own too), and the build picks the system's. The rest of the program holds paths as UTF-8
// and error numbers as the system gives them: errno on Linux, GetLastError() on Windows.
namespace Platform {

// A UTF-8 path as the system's path type (on Windows the wide form that the W calls take), and
// back. Any Unicode path survives the round trip.
std::filesystem::path PathFromUtf8(std::string_view utf8);
std::string Utf8FromPath(const std::filesystem::path& path);

// A UTF-8 path in the form to hand to the system's calls. On Windows that is the absolute path
// with "\\?\" before it when it is too long for the plain form (over 247 characters, with room
// for a file name in a folder); a path given in the "\\?\" form is kept as it is. On Linux it
// is PathFromUtf8.
std::filesystem::path SystemPath(std::string_view utf8Path);

// The absolute form of a UTF-8 path, with every link followed and "." and ".." resolved as far
// as the path exists (on Windows, its names also take the letter case they have on the disk);
// the rest is added as given, made normal.
std::filesystem::path RealPath(std::string_view utf8Path);

// A key of the place that a path from RealPath names: two such paths have one key when the
// system takes them for one place, which on Windows compares names without letter case.
std::string PlaceKey(const std::filesystem::path& realPath);

// path relative to folder, both absolute and normal, comparing their names as the system does:
// on Windows without letter case. Empty when there is no relative path (another drive).
std::filesystem::path RelativePath(const std::filesystem::path& path,
                                   const std::filesystem::path& folder);

// The system's text for one of its error numbers, in UTF-8, without a closing full stop.
std::string ErrorText(int nOsError);

// Whether an error number says that the entry, or a folder on its way, does not exist.
bool IsNotFoundError(int nOsError);

// Whether the last part of a UTF-8 path is a name the system keeps for a device, so that a
// file cannot have it: on Windows CON, PRN, AUX, NUL, COM1 to COM9 and LPT1 to LPT9 (also with
// a superscript 1, 2 or 3), in any letter case, with any extension and with trailing dots or
// blanks ("nul", "Com1.h", "LPT2 .cpp", "AUX."); never on Linux.
bool IsReservedFileName(std::string_view utf8Path);

// The local time of a moment in the system's time zone (TZ on Linux, the zone Windows is set
// to there). False when the moment cannot be shown.
bool LocalTime(std::time_t time, std::tm& local);

// The folder under which programs keep the user's settings: $XDG_CONFIG_HOME (by default
// ~/.config) on Linux, %APPDATA% on Windows.
std::filesystem::path SettingsFolder();

// Standard input and output pass bytes unchanged; Windows would translate line ends.
void UseBinaryStandardStreams();

// Whether a document may be saved to the UTF-8 path without asking for another name: nothing
// is there yet, or the user may write the file that is (on Windows: it has no read-only
// attribute).
bool IsWritableOrAbsent(const std::string& utf8Path);

// Writes text to standard output or standard error (pStream) and flushes it; false when the
// stream could not take it, errno saying why. A Windows console is given the UTF-8 text as
// UTF-16, each line feed as CR LF, so that it shows every character whatever its code page;
// anywhere else the bytes go as they are.
bool WriteStandardStream(std::FILE* pStream, std::string_view text);

// Whether standard input is a terminal (a console on Windows) that a person can answer at.
bool IsStandardInputTerminal();

// How many files the program may have open at once: the soft limit on Linux (1,024 by
// default); on Windows, whose handles are many but whose batches gain nothing from holding
// them, the same default.
std::size_t OpenFileLimit();

// Raises the limit OpenFileLimit() gives to the most this process may set for itself (the
// hard limit on Linux), so that a batch can hold its files open until one commit; a failure
// leaves the limit as it was. Nothing to raise on Windows.
void RaiseOpenFileLimit();

// Gives the system back the memory of the whole pages between pBegin and pEnd, in a block the
// program holds and will not read there again, so that a large text read once costs its memory
// only while it is read. On Linux it returns true, and the bytes there are lost (zeros when read
// again); on Windows it leaves them as they are and returns false.
bool DiscardPages(const char* pBegin, const char* pEnd);

// Asks that a large block the program is about to fill (a description read whole, a text
// composed from it) be given its memory in large pages where the system offers them, so that
// filling it costs a few faults rather than one for every 4 KiB. A hint: the bytes are as
// before, and a system that declines it costs nothing. Nothing on Windows, where large pages
// need a privilege.
void PreferLargePages(const char* pBegin, const char* pEnd);

}  // namespace Platform
