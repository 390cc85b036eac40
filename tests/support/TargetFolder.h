#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

// Who replaces a file in a test: the test's own user, or, when the test runs as root, root
// and the ordinary user nobody (see RunAsNobody.h).
struct Actor {
    const char* pszName;
    uid_t uid;
    gid_t gid;
};

std::vector<Actor> Actors();

// Makes the kinds of file a user's folder can hold, owned by the actor unless told otherwise,
// for a test of what replacing them does.
class TargetFolder {
public:
    TargetFolder(const std::filesystem::path& folder, const Actor& actor);

    std::string Path(const std::string& name) const;

    // A regular file holding bytes, with mode, owned by uid (the actor's by default).
    std::string File(const std::string& name, const std::string& bytes, mode_t mode,
                     int uid = -1) const;
    std::string Link(const std::string& name, const std::string& destination) const;
    std::string Fifo(const std::string& name) const;
    void Own(const std::string& path, uid_t uid) const;
    void FolderMode(mode_t mode) const;

    // A POSIX ACL on the file at path that lets uid read and write it besides what its mode
    // allows (its group's bits become the ACL's mask, read and write).
    void GrantAccess(const std::string& path, uid_t uid) const;
    // The same as the folder's default ACL, which files made in it take.
    void GrantDefaultAccess(uid_t uid) const;
    // An extended attribute of the user namespace ("user." + name).
    void UserAttribute(const std::string& path, const std::string& name,
                       const std::string& value) const;

    // A user that is not the actor: nobody for root, root for anyone else.
    uid_t OtherUser() const;

private:
    std::filesystem::path m_folder;
    Actor m_actor;
};

// Sets or clears the append-only flag of a file (only root can); false when it cannot.
bool SetAppendOnly(const std::string& path, bool bOn);
