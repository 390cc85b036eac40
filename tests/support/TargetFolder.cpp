#include "support/TargetFolder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/TempDir.h"

namespace {

constexpr uid_t kNobody = 65534;

}  // namespace

std::vector<Actor> Actors() {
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
    Own(path, uid < 0 ? m_actor.uid : static_cast<uid_t>(uid));
    chmod(path.c_str(), mode);
    return path;
}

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
    if (lchown(path.c_str(), uid, uid == m_actor.uid ? m_actor.gid : uid) != 0) {
        ADD_FAILURE() << "cannot give " << path << " to " << uid;
    }
}

void TargetFolder::FolderMode(mode_t mode) const { chmod(m_folder.c_str(), mode); }

uid_t TargetFolder::OtherUser() const { return m_actor.uid == 0 ? kNobody : 0; }

bool SetAppendOnly(const std::string& path, bool bOn) {
    const int fd = open(path.c_str(), O_RDONLY);
    if (fd < 0) return false;
    int flags = 0;
    bool bSet = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = bOn ? flags | FS_APPEND_FL : flags & ~FS_APPEND_FL;
    bSet = bSet && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    close(fd);
    return bSet;
}
