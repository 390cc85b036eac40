/*
 * Builds the files, links, pipes, owners, modes and attributes that file replacement tests start
 * from. Actors gives the users to test as, and a TargetFolder joins one of them to a folder, so
 * that what it makes belongs to that user by default. Ownership goes through Own, and ACLs and
 * user attributes through SetAttribute; both report a failure to the running test and let it go
 * on.
 */
#include "support/TargetFolder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cstdint>

#include "support/TempDir.h"

namespace {

constexpr uid_t kNobody = 65534;

// The system's form of a POSIX ACL in its extended attribute: a version, then entries of tag,
// permissions and id, sorted by tag.
std::string AclAttribute(uid_t uid) {
    // The result is 44 bytes: 4 for the version, then five entries of 2 + 2 + 4.
    constexpr std::uint32_t kVersion = 2;
    constexpr std::uint32_t kNoId = 0xFFFFFFFF;
    enum : std::uint16_t { kUserObj = 1, kUser = 2, kGroupObj = 4, kMask = 0x10, kOther = 0x20 };
    enum : std::uint16_t { kRead = 4, kWrite = 2 };
    // The mask caps what the named user and the group get, so it must include write or uid's own
    // entry would lose it. On a file, the mode then shows as 0660: the owner's 6, the mask's 6 in
    // the group's place, and 0 for others.
    const struct {
        std::uint16_t tag;
        std::uint16_t perm;
        std::uint32_t id;
    } entries[] = {
        {kUserObj, kRead | kWrite, kNoId}, {kUser, kRead | kWrite, uid}, {kGroupObj, kRead, kNoId},
        {kMask, kRead | kWrite, kNoId},    {kOther, 0, kNoId},
    };
    std::string bytes(reinterpret_cast<const char*>(&kVersion), sizeof kVersion);
    for (const auto& entry : entries) {
        bytes.append(reinterpret_cast<const char*>(&entry.tag), sizeof entry.tag);
        bytes.append(reinterpret_cast<const char*>(&entry.perm), sizeof entry.perm);
        bytes.append(reinterpret_cast<const char*>(&entry.id), sizeof entry.id);
    }
    return bytes;
}

void SetAttribute(const std::string& path, const std::string& name, const std::string& value) {
    if (setxattr(path.c_str(), name.c_str(), value.data(), value.size(), 0) != 0) {
        ADD_FAILURE() << "cannot set " << name << " on " << path;
    }
}

}  // namespace

std::vector<Actor> Actors() {
    // Without root a process cannot give its files to another user, so only the current one can be
    // tested.
    if (geteuid() != 0) return {{"this user", geteuid(), getegid()}};
    return {{"root", 0, 0}, {"nobody", kNobody, kNobody}};
}

TargetFolder::TargetFolder(const std::filesystem::path& folder, const Actor& actor)
    : m_folder(folder), m_actor(actor) {}

std::string TargetFolder::Path(const std::string& name) const { return (m_folder / name).string(); }

std::string TargetFolder::File(const std::string& name, const std::string& bytes, mode_t mode,
                               int uid) const {
    const std::string path = Path(name);
    WriteFileBytes(path, bytes);
    // The owner comes before the mode because a change of owner can clear the set-user-ID and
    // set-group-ID bits. The explicit chmod also makes the mode exact whatever the umask.
    Own(path, uid < 0 ? m_actor.uid : static_cast<uid_t>(uid));
    chmod(path.c_str(), mode);
    return path;
}

// The destination is stored as given and need not exist; a relative one is resolved from the
// link's own folder.
std::string TargetFolder::Link(const std::string& name, const std::string& destination) const {
    std::filesystem::create_symlink(destination, Path(name));
    return Path(name);
}

std::string TargetFolder::Fifo(const std::string& name) const {
    const std::string path = Path(name);
    mkfifo(path.c_str(), 0600);
    Own(path, m_actor.uid);
    return path;
}

void TargetFolder::Own(const std::string& path, uid_t uid) const {
    // lchown changes a symbolic link itself, not what it points to. A uid other than the actor's
    // is used as the group number too: 65534 gives group 65534.
    if (lchown(path.c_str(), uid, uid == m_actor.uid ? m_actor.gid : uid) != 0) {
        ADD_FAILURE() << "cannot give " << path << " to " << uid;
    }
}

void TargetFolder::FolderMode(mode_t mode) const { chmod(m_folder.c_str(), mode); }

void TargetFolder::GrantAccess(const std::string& path, uid_t uid) const {
    SetAttribute(path, "system.posix_acl_access", AclAttribute(uid));
}

void TargetFolder::GrantDefaultAccess(uid_t uid) const {
    SetAttribute(m_folder.string(), "system.posix_acl_default", AclAttribute(uid));
}

void TargetFolder::UserAttribute(const std::string& path, const std::string& name,
                                 const std::string& value) const {
    SetAttribute(path, "user." + name, value);
}

uid_t TargetFolder::OtherUser() const { return m_actor.uid == 0 ? kNobody : 0; }

bool SetAppendOnly(const std::string& path, bool bOn) {
    // Reading is enough for the flag calls, and a file that is already append-only refuses to be
    // opened for ordinary writing.
    const int fd = open(path.c_str(), O_RDONLY);
    if (fd < 0) return false;
    int flags = 0;
    bool bSet = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = bOn ? flags | FS_APPEND_FL : flags & ~FS_APPEND_FL;
    // Written only if the read worked: the new value is built on the old flags, and without them
    // the file's other flags would be cleared.
    bSet = bSet && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    close(fd);
    return bSet;
}
