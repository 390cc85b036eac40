#pragma once

#include <filesystem>

// The record of a commit in progress (CommitIntent) is a file of its own in the folder on
// Windows, where the lock file goes with the program that held it.
std::filesystem::path IntentRecordPath(const std::filesystem::path& folder);

// With the folder's lock just taken: completes the record a program ended meanwhile left
// (CompleteIntent), when it is this user's, then removes the files of the program's own that
// were left in the folder, which no program holding the lock has. A record of another user's
// is left, and so are the files it may name.
void RecoverFolder(const std::filesystem::path& folder);
