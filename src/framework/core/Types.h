#pragma once

// The platform's basic value types, as the program's code expects them.
using BOOL = int;  // 32-bit truth value: 0 is false, any other value true
using UINT = unsigned int;

inline constexpr BOOL FALSE = 0;
inline constexpr BOOL TRUE = 1;
