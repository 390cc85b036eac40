#pragma once

#include <string>

#include "model/ClassDescription.h"

// Where the checked fields that the command line can set came from, for the messages: the
// description's key, or the option that set the field over it.
struct DescriptionPlaces {
    std::string strFileName = "spec.fileName";
    std::string strNamespace = "style.namespace";
    std::string strHeaderExtension = "style.headerExtension";
    std::string strSourceExtension = "style.sourceExtension";
};

// What the check asks of the file name: a run needs one; the dialogs take a description
// without one, as Create Class asks for it before it creates anything.
enum class FileNameRule { kRequired, kMayBeEmpty };

// Refuses what the desktop program's dialogs never let through to a generation run, so that
// quillmark-gen writes nothing the desktop program would not, and the dialogs hold nothing
// they could not have made:
// - no file name (unless the rule allows it), or one whose last part names a folder ("out/",
//   "..") or a device Windows reserves ("NUL", "con"), where Create Class keeps "&Create
//   Files" disabled;
// - SERIAL without a schema while a base class is named, where the options dialog keeps OK
//   disabled (without a base class the run drops the kind);
// - a member without a name or a type, or with the name of an earlier member, compared exactly
//   and case-sensitively, which the member editor refuses;
// - a code style that the Code Style dialog refuses (FindStyleFault): a namespace that is no
//   name, an extension that is none, two extensions that name one file.
// The class names are left to the run's own checks and messages. Throws DescriptionError
// naming the first fault's place ("members[1].name: ...") and what is wrong, in the dialog's
// own words where it has a message.
void CheckDescription(const ClassDescription& desc, const DescriptionPlaces& places = {},
                      FileNameRule rule = FileNameRule::kRequired);
