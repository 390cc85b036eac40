#pragma once

#include <cstdint>

inline constexpr std::uint64_t kMegabyte = 1024 * 1024;

// Whether a test may lower RLIMIT_AS to make memory run out for real: not under the address
// sanitizer, which reserves terabytes of address space when the program starts.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kAddressSpaceCanBeLimited = false;
#else
inline constexpr bool kAddressSpaceCanBeLimited = true;
#endif
