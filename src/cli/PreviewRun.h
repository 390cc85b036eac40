#pragma once

#include "cli/GenOptions.h"
#include "generation/RunPreview.h"

// What quillmark-gen's --dry-run, --diff and --line-ends make of the generation run: both texts
// converted and, with --dry-run, printed instead of written. With --diff both texts are built
// before the first question, to be compared with the existing files (diffs on standard output
// before each question). With --dry-run and neither --yes nor --no nothing is asked. Without
// any of them, the run as it is (RunPreview()). The preview refers to options.
RunPreview PreviewOf(const GenOptions& options);
