#pragma once

// The system's own words for the faults the tests make, as messages quote them: the C
// library's on Linux, Wine's FormatMessageW texts on Windows (the Windows tests run under Wine).
#ifdef _WIN32
inline constexpr const char* kTextNotFound = "File not found";
inline constexpr const char* kTextIsFolder = "Access denied";
inline constexpr const char* kTextNotAFolder = "Path not found";
#else
inline constexpr const char* kTextNotFound = "No such file or directory";
inline constexpr const char* kTextIsFolder = "Is a directory";
inline constexpr const char* kTextNotAFolder = "Not a directory";
#endif

// The line end of the text files the system's conventions give, such as the settings file.
#ifdef _WIN32
inline constexpr const char* kSystemLineEnd = "\r\n";
#else
inline constexpr const char* kSystemLineEnd = "\n";
#endif
