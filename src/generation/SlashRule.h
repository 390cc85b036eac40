#pragma once

// The rule of 77 slashes and its line end, under the include guard of a generated header,
// before its end, and around the definitions of static members.
inline constexpr const char* kSlashRule =
    "/////////////////////////////////////////////////////////////////////////////\r\n";
