// Windows keeps no record of a commit in progress: its temporary files are deleted by the
// system however the program ends, and the folder's lock file goes with it, but a program
// ended between the two replacements of a pair leaves that pair split (see the README).

#include "framework/core/CommitIntent.h"

struct CommitIntent::Record {};

CommitIntent::CommitIntent(std::initializer_list<ReplacementFile*>) {}

CommitIntent::~CommitIntent() = default;

void CommitIntent::Settle() {}
