/*
 * Records a folder tree as a map from relative path to metadata and content, and predicts how that
 * map should look after one file is replaced. A test compares the prediction with a second
 * snapshot. Links are recorded as themselves, not followed.
 */
#include "support/FolderSnapshot.h"

#include <sys/stat.h>
#include <sys/xattr.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

mode_t CurrentUmask() {
    // umask can only be read by setting it, so the mask is 0 for a moment and then put back.
    const mode_t mask = umask(0);
    umask(mask);
    return mask;
}

// The entry's own extended attributes (a link's, not its destination's).
std::map<std::string, std::string> AttributesOf(const fs::path& path) {
    std::map<std::string, std::string> attributes;
    std::string names(65536, '\0');
    const ssize_t nNames = llistxattr(path.c_str(), names.data(), names.size());
    // The names come packed, each ended by a NUL: for "user.a" and "user.bc" i takes 0 and 7, and
    // stops at 15. A failed listing gives -1, so the loop does not run and the map stays empty.
    for (ssize_t i = 0; i < nNames; i += static_cast<ssize_t>(std::strlen(&names[i])) + 1) {
        std::string value(65536, '\0');
        const ssize_t n = lgetxattr(path.c_str(), &names[i], value.data(), value.size());
        // An attribute that cannot be read (-1) is kept with an empty value.
        value.resize(static_cast<size_t>(std::max<ssize_t>(n, 0)));
        attributes[&names[i]] = value;
    }
    return attributes;
}

}  // namespace

FolderSnapshot TakeSnapshot(const fs::path& folder) {
    FolderSnapshot snapshot;
    std::vector<fs::path> paths{folder};
    // The iterator leaves out the folder itself, hence its place at the front of the list, and by
    // default does not descend into linked directories.
    for (const auto& item : fs::recursive_directory_iterator(folder)) paths.push_back(item.path());
    for (const fs::path& path : paths) {
        struct stat st {};
        if (lstat(path.c_str(), &st) != 0) continue;
        FolderEntry entry{.mode = st.st_mode,
                          .uid = st.st_uid,
                          .gid = st.st_gid,
                          .nLinks = st.st_nlink,
                          .inode = st.st_ino,
                          .strContent = {},
                          .attributes = AttributesOf(path)};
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
                std::to_string(e.strContent.size()) + " attributes " +
                std::to_string(e.attributes.size()) + "\n";
    }
    return text;
}

FolderSnapshot AfterReplacement(FolderSnapshot before, const std::string& strName,
                                const std::string& bytes, uid_t uid, gid_t gid) {
    if (strName.empty()) return before;
    const auto it = before.find(strName);
    if (it == before.end()) {
        // A new file: with a umask of 022 its permissions are 0644. The inode can stay 0, as
        // comparison ignores it.
        before[strName] = {.mode = S_IFREG | (0666 & ~CurrentUmask()),
                           .uid = uid,
                           .gid = gid,
                           .nLinks = 1,
                           .inode = 0,
                           .strContent = bytes,
                           .attributes = {}};
        return before;
    }
    const ino_t inode = it->second.inode;
    for (auto& [name, entry] : before) {
        // Hard links share an inode, so if a.h and b.h are two names of one file, replacing a.h
        // changes the expected bytes of both.
        if (entry.inode == inode) entry.strContent = bytes;
    }
    return before;
}
