/*
 * Collects the dialog templates in one table of pointers and returns a view of it, which
 * InstallProgramResources passes on to the framework.
 */
#include "resources/ProgramResources.h"

extern const DialogTemplate g_dlgAbout;
extern const DialogTemplate g_dlgTemplateForm;
extern const DialogTemplate g_dlgCreateClass;
extern const DialogTemplate g_dlgClassOptions;
extern const DialogTemplate g_dlgLittleHelp;
extern const DialogTemplate g_dlgMembers;
extern const DialogTemplate g_dlgMember;
extern const DialogTemplate g_dlgCodeStyle;

namespace {

// The order by number is promised in ProgramResources.h: a template 108 would go between 107 and
// 109.
const DialogTemplate* const kTemplates[] = {
    &g_dlgAbout,         // 100
    &g_dlgTemplateForm,  // 101
    &g_dlgCreateClass,   // 102
    &g_dlgClassOptions,  // 106
    &g_dlgLittleHelp,    // 107
    &g_dlgMembers,       // 109
    &g_dlgMember,        // 110
    &g_dlgCodeStyle,     // 111
};

}  // namespace

std::span<const DialogTemplate* const> ProgramDialogTemplates() { return kTemplates; }
