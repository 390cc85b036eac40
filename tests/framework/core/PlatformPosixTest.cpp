// What the Linux platform part decides: the settings folder from XDG_CONFIG_HOME, local time
// from TZ set inside the running program (on Windows the zone is the system's), the open-file
// limit raised to the hard limit, the pages of large blocks.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "framework/core/CTime.h"
#include "framework/core/Platform.h"
#include "framework/core/Profile.h"
#include "support/ScopedEnv.h"

namespace {

TEST(PlatformPosixTest, SettingsPathFollowsXdgConfigHome) {
    ScopedEnv home("HOME", "/home/ann");
    {
        ScopedEnv config("XDG_CONFIG_HOME", "/tmp/cfg");
        EXPECT_EQ(Profile::DefaultPath(), "/tmp/cfg/quillmark/quillmark.ini");
    }
    {
        ScopedEnv config("XDG_CONFIG_HOME", "relative/cfg");
        EXPECT_EQ(Profile::DefaultPath(), "/home/ann/.config/quillmark/quillmark.ini");
    }
    ScopedEnv config("XDG_CONFIG_HOME", nullptr);
    EXPECT_EQ(Profile::DefaultPath(), "/home/ann/.config/quillmark/quillmark.ini");
}

TEST(PlatformPosixTest, LocalTimeFollowsTz) {
    ScopedEnv zone("TZ", "UTC");
    const CTime time(826034820);
    EXPECT_EQ(time.Format("%d/%m/%Y %H:%M").str(), "05/03/1996 14:07");
    {
        ScopedEnv eastern("TZ", "EST5");
        EXPECT_EQ(time.Format("%d/%m/%Y %H:%M").str(), "05/03/1996 09:07");
    }
    EXPECT_EQ(time.Format("").str(), "");
    EXPECT_EQ(time.Format("%Y").str(), "1996");
}

TEST(PlatformPosixTest, OpenFileLimitIsRaisedToTheHardLimit) {
    struct rlimit original {};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &original), 0);
    if (original.rlim_max != RLIM_INFINITY && original.rlim_max <= 64) GTEST_SKIP();
    struct rlimit lowered = original;
    lowered.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &lowered), 0);
    ASSERT_EQ(Platform::OpenFileLimit(), 64u);
    Platform::RaiseOpenFileLimit();
    struct rlimit raised {};
    getrlimit(RLIMIT_NOFILE, &raised);
    setrlimit(RLIMIT_NOFILE, &original);
    EXPECT_EQ(raised.rlim_cur, original.rlim_max);
    EXPECT_EQ(raised.rlim_max, original.rlim_max);
}

// Whole pages inside the range come back as zeros; the bytes of the pages the range only
// touches stay, and so does everything outside it.
TEST(PlatformPosixTest, DiscardPagesGivesBackTheWholePagesOfTheRangeOnly) {
    const auto nPage = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    const size_t nSize = 4 * nPage;
    std::unique_ptr<char, decltype(&std::free)> pBlock(
        static_cast<char*>(std::aligned_alloc(nPage, nSize)), &std::free);
    ASSERT_TRUE(pBlock);
    char* const pBytes = pBlock.get();
    std::fill(pBytes, pBytes + nSize, 'x');
    // From the middle of the first page to the middle of the last: pages 1 and 2 go.
    EXPECT_TRUE(Platform::DiscardPages(pBytes + nPage / 2, pBytes + 3 * nPage + nPage / 2));
    const std::string_view bytes(pBytes, nSize);
    EXPECT_EQ(bytes.substr(0, nPage), std::string(nPage, 'x'));
    EXPECT_EQ(bytes.substr(nPage, 2 * nPage), std::string(2 * nPage, '\0'));
    EXPECT_EQ(bytes.substr(3 * nPage), std::string(nPage, 'x'));
    // A range within one page gives back nothing.
    EXPECT_TRUE(Platform::DiscardPages(pBytes + 1, pBytes + nPage - 1));
    EXPECT_EQ(bytes.substr(0, nPage), std::string(nPage, 'x'));
}

// The flags the kernel shows for the mapping that holds an address ("hg": large pages asked
// for); empty when none holds it.
std::string VmFlagsAt(const void* pAddress) {
    const auto address = reinterpret_cast<std::uintptr_t>(pAddress);
    std::ifstream smaps("/proc/self/smaps");
    bool bInside = false;
    for (std::string line; std::getline(smaps, line);) {
        std::uintptr_t start = 0;
        std::uintptr_t end = 0;
        char dash = 0;
        std::istringstream head(line);
        if (head >> std::hex >> start >> dash >> end && dash == '-') {
            bInside = start <= address && address < end;
        } else if (bInside && line.starts_with("VmFlags:")) {
            return line.substr(8) + " ";
        }
    }
    return {};
}

// Asked for where the block spans whole large pages, and only there; the bytes stay.
TEST(PlatformPosixTest, PreferLargePagesAsksForThemForTheWholeLargePagesOfTheRange) {
    if (!std::filesystem::exists("/sys/kernel/mm/transparent_hugepage")) {
        GTEST_SKIP() << "a kernel without large pages";
    }
    constexpr size_t kLargePage = size_t{2} << 20;
    constexpr size_t nSize = 4 * kLargePage;
    void* const pMapped =
        mmap(nullptr, nSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(pMapped, MAP_FAILED);
    char* const pBytes = static_cast<char*>(pMapped);
    std::fill(pBytes, pBytes + nSize, 'x');
    // From one byte into the block: its first large page is only partly inside.
    const auto first = (reinterpret_cast<std::uintptr_t>(pBytes + 1) + kLargePage - 1) &
                       ~std::uintptr_t{kLargePage - 1};
    char* const pFirstWhole = pBytes + (first - reinterpret_cast<std::uintptr_t>(pBytes));
    Platform::PreferLargePages(pBytes + 1, pBytes + nSize);
    EXPECT_NE(VmFlagsAt(pFirstWhole).find(" hg "), std::string::npos) << VmFlagsAt(pFirstWhole);
    EXPECT_NE(VmFlagsAt(pFirstWhole + kLargePage).find(" hg "), std::string::npos);
    EXPECT_EQ(VmFlagsAt(pBytes).find(" hg "), std::string::npos) << VmFlagsAt(pBytes);
    EXPECT_EQ(std::count(pBytes, pBytes + nSize, 'x'), static_cast<std::ptrdiff_t>(nSize));
    munmap(pMapped, nSize);
}

}  // namespace
