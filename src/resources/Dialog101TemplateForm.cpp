// Dialog 101: the template editor form that fills each document window.
#include "framework/gui/DialogTemplate.h"
#include "resources/ResourceIds.h"

namespace {

constexpr UINT kHeaderEdit = ES_MULTILINE | ES_WANTRETURN | WS_HSCROLL | WS_VSCROLL |
                             ES_AUTOHSCROLL | ES_AUTOVSCROLL | WS_BORDER | WS_TABSTOP;

constexpr DialogControl kControls[] = {
    // clang-format off
    // kind                    id                   text                  x    y   cx   cy  style
    {ControlKind::Static,      IDC_STATIC,          "&H-file Header:",    0,  12,  47,   8, 0},
    {ControlKind::Edit,        IDC_HFILE_HEADER,    "",                   0,  24, 320,  68, kHeaderEdit},
    {ControlKind::Static,      IDC_STATIC,          "&CPP-file Header:",  0,  96,  55,   8, 0},
    {ControlKind::Edit,        IDC_CPPFILE_HEADER,  "",                   0, 109, 320,  79, kHeaderEdit},
    {ControlKind::PushButton,  IDC_GENERATE_CLASS,  "C&reate Class",      76,   4,  50,  14, WS_TABSTOP},
    {ControlKind::PushButton,  IDC_DEFAULTS,        "&Defaults",          132,   4,  50,  14, WS_TABSTOP},
    // clang-format on
};

}  // namespace

extern constinit const DialogTemplate g_dlgTemplateForm = {
    IDD_QUILLMARK_FORM, "", 0, 0, 321, 192, "MS Sans Serif", 8, WS_CHILD, kControls};
