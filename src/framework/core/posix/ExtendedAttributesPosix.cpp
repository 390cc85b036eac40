/*
 * Makes one open file's extended attributes match another's: surplus names go from the target
 * first, then each source value is read and set. Names and Value both ask for the size before they
 * read, and start over when the data outgrew the buffer in between.
 */
#include <sys/xattr.h>

#include <cerrno>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/posix/ExtendedAttributes.h"

namespace {

// The names of the file's extended attributes; nullopt when they cannot be listed.
std::optional<std::vector<std::string>> Names(int fd) {
    for (;;) {
        const ssize_t nSize = flistxattr(fd, nullptr, 0);
        if (nSize < 0) {
            return errno == ENOTSUP ? std::optional<std::vector<std::string>>(std::in_place)
                                    : std::nullopt;
        }
        std::string list(static_cast<size_t>(nSize), '\0');
        const ssize_t nGot = flistxattr(fd, list.data(), list.size());
        if (nGot < 0 && errno == ERANGE) continue;  // grew meanwhile
        if (nGot < 0) return std::nullopt;
        std::vector<std::string> names;
        // The names stand one after another, each ended by a zero byte, which the + 1 steps over.
        for (size_t i = 0; i < static_cast<size_t>(nGot);) {
            names.emplace_back(list.c_str() + i);
            i += names.back().size() + 1;
        }
        return names;
    }
}

std::optional<std::string> Value(int fd, const std::string& name) {
    for (;;) {
        const ssize_t nSize = fgetxattr(fd, name.c_str(), nullptr, 0);
        if (nSize < 0) return std::nullopt;
        std::string value(static_cast<size_t>(nSize), '\0');
        const ssize_t nGot = fgetxattr(fd, name.c_str(), value.data(), value.size());
        if (nGot < 0 && errno == ERANGE) continue;
        if (nGot < 0) return std::nullopt;
        // The value may have become shorter since its size was asked.
        value.resize(static_cast<size_t>(nGot));
        return value;
    }
}

}  // namespace

bool CopyExtendedAttributes(int nFrom, int nTo) {
    const auto from = Names(nFrom);
    const auto to = Names(nTo);
    // Both lists must be known before anything changes, so a failed listing leaves nTo as it was.
    if (!from || !to) return false;
    for (const std::string& name : *to) {
        bool bKept = false;
        for (const std::string& wanted : *from) bKept = bKept || wanted == name;
        if (!bKept && fremovexattr(nTo, name.c_str()) != 0) return false;
    }
    for (const std::string& name : *from) {
        const auto value = Value(nFrom, name);
        // Flags of 0 create the attribute or replace one already there, so a name that both files
        // have needs no removal first.
        if (!value || fsetxattr(nTo, name.c_str(), value->data(), value->size(), 0) != 0) {
            return false;
        }
    }
    return true;
}
