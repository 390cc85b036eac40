#pragma once

#include <functional>

#include "framework/core/CString.h"

// What a generation run does with its two texts besides writing them, or instead: the
// previews of quillmark-gen (--dry-run, --diff, --line-ends). A RunPreview as it is made is
// the desktop program's run: every existing target is asked about, then the texts are
// composed, then both files are written.
struct RunPreview {
    // Whether an existing target is asked about ("Replace it?"). A run without questions
    // writes nothing: REQUIRES bAsks || !bWrites.
    bool bAsks = true;
    // Whether the texts are composed before the questions, each shown before its own.
    bool bShowsBeforeQuestions = false;
    // Whether both files are written after the questions; else each text is shown then,
    // unless it was shown before its question.
    bool bWrites = true;
    // Changes each text once composed, before it is shown or written (line ends); none: the
    // texts as composed.
    std::function<void(CString& strText)> convert;
    // Shows a target's path and its new text. REQUIRES: set where a text is shown.
    std::function<void(const CString& strPath, const CString& strText)> show;
};
