#pragma once

// The rule of 77 slashes and its line end: below the include guard of a generated header and
// before its #endif, and around the definitions of static members in the implementation.
inline constexpr const char* kSlashRule =
    "/////////////////////////////////////////////////////////////////////////////\r\n";
