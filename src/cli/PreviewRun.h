#pragma once

#include "cli/GenOptions.h"
#include "model/ClassDescription.h"

class CQuillmarkFileInfo;

// quillmark-gen's run for --dry-run, --diff and --line-ends: the generation run (Generate)
// with both texts converted and, with --dry-run, printed instead of written. With --diff both
// texts are built before the first question, to be compared with the existing files (diffs on
// standard output before each question). With --dry-run and neither --yes nor --no nothing is
// asked. Returns what the run returns.
BOOL RunWithPreviews(ClassDescription& desc, const CQuillmarkFileInfo& templates,
                     const GenOptions& options);
