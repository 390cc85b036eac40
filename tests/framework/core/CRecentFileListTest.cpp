/*
 * Exercises a list of recent paths with a fixed number of slots: its order, its menu texts and its
 * storage in a profile. The tests build the same four-slot list, fill it through Add and compare
 * all slots, so unused ones show up as empty strings. The newest path sits at index 0, which the
 * menu numbers as 1.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/core/CRecentFileList.h"
#include "framework/core/Profile.h"
#include "support/TempDir.h"

namespace {

std::vector<CString> Entries(const CRecentFileList& list) {
    std::vector<CString> entries;
    for (int i = 0; i < list.GetSize(); ++i) entries.push_back(list[i]);
    return entries;
}

CRecentFileList MakeList() { return CRecentFileList("Recent File List", "File%d", 4); }

}  // namespace

TEST(CRecentFileListTest, AddPutsTheNewestFirstAndKeepsFour) {
    CRecentFileList list = MakeList();
    // Five paths for four slots: adding "/e" pushes out "/a", the oldest.
    for (const char* pszPath : {"/a", "/b", "/c", "/d", "/e"}) list.Add(pszPath);
    EXPECT_EQ(Entries(list), (std::vector<CString>{"/e", "/d", "/c", "/b"}));
}

TEST(CRecentFileListTest, AddingAListedPathMovesItToTheFront) {
    CRecentFileList list = MakeList();
    for (const char* pszPath : {"/a", "/b", "/c"}) list.Add(pszPath);
    list.Add("/a");
    EXPECT_EQ(Entries(list), (std::vector<CString>{"/a", "/c", "/b", ""}));
    // An empty path must change nothing, since an empty string marks an unused slot.
    list.Add("");
    EXPECT_EQ(Entries(list), (std::vector<CString>{"/a", "/c", "/b", ""}));
}

TEST(CRecentFileListTest, RemoveMovesTheLaterEntriesUp) {
    CRecentFileList list = MakeList();
    for (const char* pszPath : {"/a", "/b", "/c", "/d"}) list.Add(pszPath);
    // The slots hold /d, /c, /b, /a, so index 1 is "/c".
    list.Remove(1);
    EXPECT_EQ(Entries(list), (std::vector<CString>{"/d", "/b", "/a", ""}));
}

TEST(CRecentFileListTest, MenuTextNumbersShortensAndDoublesAmpersands) {
    const struct {
        const char* pszPath;
        const char* pszMenuText;
    } kCases[] = {
        {"/docs/house style", "&1 /docs/house style"},
        {"/docs/R&D", "&1 /docs/R&&D"},
        {"/home/ann/projects/shapes/templates/house", "&1 /home/.../shapes/templates/house"},
        {"/home/ann/a-folder-name-that-is-far-too-long/house", "&1 /home/.../house"},
        {"/home/ann/a-file-name-that-is-far-too-long-to-show-with-folders",
         "&1 a-file-name-that-is-far-too-long-to-show-with-folders"},
    };
    // Folders after the first give way to "..." from the left until the text is short enough; if
    // even that is too long, the file name stands alone, uncut. Ampersands in the path are doubled
    // because a single one marks the menu's access key.
    for (const auto& testCase : kCases) {
        CRecentFileList list = MakeList();
        list.Add(testCase.pszPath);
        EXPECT_EQ(list.GetMenuText(0).str(), testCase.pszMenuText);
    }
    EXPECT_EQ(MakeList().GetMenuText(0), CString(""));
}

TEST(CRecentFileListTest, WriteAndReadThroughTheProfile) {
    TempDir dir;
    const std::string path = dir.File("quillmark.ini");
    // Only two paths are written later, so the old fourth entry must be erased, or it would come
    // back on the next read. The other section has to survive.
    WriteFileBytes(path, "[Recent File List]\nFile4=/stale\n[window]\ntop=3\n");
    Profile profile(path);
    CRecentFileList list = MakeList();
    list.Add("/old");
    list.Add("/new");
    list.WriteList(profile);
    EXPECT_EQ(ReadFileBytes(path).find("/stale"), std::string::npos);
    EXPECT_EQ(profile.GetProfileInt("window", "top", 0), 3);

    CRecentFileList reread = MakeList();
    reread.ReadList(Profile(path));
    EXPECT_EQ(Entries(reread), (std::vector<CString>{"/new", "/old", "", ""}));
}
