#pragma once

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

// The system's text for one of its error numbers, in UTF-8, without a closing full stop.
std::string ErrorText(int nOsError);

// Whether an error number says that the entry, or a folder on its way, does not exist.
bool IsNotFoundError(int nOsError);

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

// Whether standard input is a terminal (a console on Windows) that a person can answer at.
bool IsStandardInputTerminal();

}  // namespace Platform
