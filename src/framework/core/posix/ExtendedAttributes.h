#pragma once

// Gives the open file nTo exactly the extended attributes of the open file nFrom, POSIX ACLs
// (system.posix_acl_access) among them: each of nFrom's is copied, each other one of nTo
// removed (one a folder's default ACL gave it, say). A file system without extended attributes
// has none to copy. False when one cannot be copied or removed (a security label, say, that
// takes privileges this user lacks); nTo may then hold some of them.
bool CopyExtendedAttributes(int nFrom, int nTo);
