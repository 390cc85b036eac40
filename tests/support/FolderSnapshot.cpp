#include "support/FolderSnapshot.h"

#include <sys/stat.h>

#include <vector>

#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

mode_t CurrentUmask() {
    const mode_t mask = umask(0);
    umask(mask);
    return mask;
}

}  // namespace

FolderSnapshot TakeSnapshot(const fs::path& folder) {
    FolderSnapshot snapshot;
    std::vector<fs::path> paths{folder};
    for (const auto& item : fs::recursive_directory_iterator(folder)) paths.push_back(item.path());
    for (const fs::path& path : paths) {
        struct stat st {};
        if (lstat(path.c_str(), &st) != 0) continue;
        FolderEntry entry{st.st_mode, st.st_uid, st.st_gid, st.st_nlink, st.st_ino, {}};
        if (S_ISREG(st.st_mode)) entry.strContent = ReadFileBytes(path.string());
        if (S_ISLNK(st.st_mode)) entry.strContent = fs::read_symlink(path).string();
        snapshot[path.lexically_relative(folder).string()] = entry;
    }
    return snapshot;
}

std::string Describe(const FolderSnapshot& snapshot) {
    std::string text;
    for (const auto& [name, e] : snapshot) {
        text += name + " mode " + std::to_string(e.mode) + " owner " + std::to_string(e.uid) + ":" +
                std::to_string(e.gid) + " links " + std::to_string(e.nLinks) + " bytes " +
                std::to_string(e.strContent.size()) + "\n";
    }
    return text;
}

FolderSnapshot AfterReplacement(FolderSnapshot before, const std::string& strName,
                                const std::string& bytes, uid_t uid, gid_t gid) {
    if (strName.empty()) return before;
    const auto it = before.find(strName);
    if (it == before.end()) {
        before[strName] = {S_IFREG | (0666 & ~CurrentUmask()), uid, gid, 1, 0, bytes};
        return before;
    }
    const ino_t inode = it->second.inode;
    for (auto& [name, entry] : before) {
        if (entry.inode == inode) entry.strContent = bytes;
    }
    return before;
}
