#pragma once

#include <span>

#include "framework/core/Types.h"

// The menu-bar format: the program's menus live in src/resources.

// One entry of a drop-down menu. nID 0 is a separator.
struct MenuItemResource {
    UINT nID;
    const char* pszText;  // with "&" mnemonic and "\t" before the key name
    bool bGrayed = false;
};

// One drop-down menu of a menu bar.
struct PopupResource {
    const char* pszText;
    std::span<const MenuItemResource> items;
};

// A menu bar addressed by its resource number.
struct MenuResource {
    UINT nID;
    std::span<const PopupResource> popups;
};
