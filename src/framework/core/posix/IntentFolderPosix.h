#pragma once

#include <vector>

#include "framework/core/IntentRecord.h"

// CompleteIntent in the folder nFolder (any descriptor of it, kept by the caller): names are
// entries of it, identities inodes; files are opened without following links or blocking.
void CompleteIntentIn(int nFolder, const std::vector<IntentEntry>& entries);
