#pragma once

#include <sys/types.h>

#include <filesystem>
#include <map>
#include <string>

// What a test can see of a folder and everything in it, to check that a failed replacement
// changed nothing and a successful one changed only its targets' bytes.
struct FolderEntry {
    mode_t mode = 0;
    uid_t uid = 0;
    gid_t gid = 0;
    nlink_t nLinks = 0;
    ino_t inode = 0;                                // not compared: a rename gives a new one
    std::string strContent;                         // a regular file's bytes, a link's destination
    std::map<std::string, std::string> attributes;  // extended attributes, ACLs among them

    bool operator==(const FolderEntry& o) const {
        return mode == o.mode && uid == o.uid && gid == o.gid && nLinks == o.nLinks &&
               strContent == o.strContent && attributes == o.attributes;
    }
};

// The entries by path relative to the folder; "." is the folder itself.
using FolderSnapshot = std::map<std::string, FolderEntry>;

FolderSnapshot TakeSnapshot(const std::filesystem::path& folder);

// One line per entry, for a failure message.
std::string Describe(const FolderSnapshot& snapshot);

// The snapshot after a successful replacement of the entry strName by bytes: every name of
// that file holds them; a name that was not there is a new file of 0666 less the umask,
// owned by uid and gid. An empty strName (a device, a FIFO) changes nothing.
FolderSnapshot AfterReplacement(FolderSnapshot before, const std::string& strName,
                                const std::string& bytes, uid_t uid, gid_t gid);
