#pragma once

#include <span>

#include "framework/core/Types.h"
#include "framework/gui/AcceleratorResource.h"
#include "framework/gui/DialogTemplate.h"
#include "framework/gui/MenuResource.h"

// An image in XPM form: the header line "width height colours 1", one line per colour, then
// one line of pixels per row ("." is transparent).
using XpmImage = std::span<const char* const>;

// An image of a resource set.
struct ImageResource {
    UINT nID;
    XpmImage image;
};

// The program's window resources, handed to the framework once at start-up
// (InstallResourceTables) and looked up by number from then on. The framework has none of
// its own.
struct ResourceTables {
    std::span<const DialogTemplate* const> dialogs;  // in ascending order of number
    std::span<const MenuResource> menus;
    std::span<const AcceleratorTable> accelerators;
    std::span<const ImageResource> icons;     // 32×32
    std::span<const ImageResource> toolbars;  // strips of kToolbarImageWidth-wide buttons
};

inline constexpr int kToolbarImageWidth = 16;
inline constexpr int kToolbarImageHeight = 15;

// REQUIRES: every table alive as long as the program. Before the first call every lookup
// below finds nothing.
void InstallResourceTables(const ResourceTables& tables);

// The template numbered nID, or nullptr when there is none.
const DialogTemplate* FindDialogTemplate(UINT nID);
// Every template, in ascending order of number.
std::span<const DialogTemplate* const> DialogTemplates();
// The menu bar with number nID, or nullptr.
const MenuResource* FindMenuResource(UINT nID);
// Accelerator table nID; empty when there is none.
std::span<const AcceleratorResource> FindAcceleratorTable(UINT nID);
// Icon nID and toolbar bitmap nID; empty for a number without one.
XpmImage IconImage(UINT nID);
XpmImage ToolbarBitmap(UINT nID);
