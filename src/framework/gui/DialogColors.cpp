/*
 * Keeps one pair of dialog colours, which a later call overwrites in place, so pointers already
 * handed out show the new colours.
 */
#include "framework/gui/DialogColors.h"

#include <optional>

namespace {

std::optional<DialogColorSet> g_colors;

}  // namespace

void AfxSetDialogBkColor(COLORREF clrCtlBk, COLORREF clrCtlText) {
    g_colors = DialogColorSet{clrCtlBk, clrCtlText};
}

const DialogColorSet* GetDialogColors() { return g_colors ? &*g_colors : nullptr; }
