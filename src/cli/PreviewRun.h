#pragma once

#include "cli/GenOptions.h"
#include "model/ClassDescription.h"

class CQuillmarkFileInfo;

// quillmark-gen's run for --dry-run, --diff and --line-ends lf: the generation run's checks,
// questions and messages in their order, but with both texts built before the first question,
// so that they can be converted, compared with the existing files (diffs on standard output
// before each question) and, with --dry-run, printed instead of written. With --dry-run and
// neither --yes nor --no nothing is asked. Returns what the run returns.
BOOL RunWithPreviews(ClassDescription& desc, const CQuillmarkFileInfo& templates,
                     const GenOptions& options);
