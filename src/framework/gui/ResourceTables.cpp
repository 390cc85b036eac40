/*
 * Keeps one program-wide set of resource tables and answers lookups by number from it.
 * InstallResourceTables replaces the set; the finders search it linearly and return pointers or
 * spans into the caller's tables, not copies. A number that is not found gives a null pointer or
 * an empty span.
 */
#include "framework/gui/ResourceTables.h"

#include <algorithm>

namespace {

ResourceTables g_tables;

// The entry of table numbered nID, or nullptr.
template <typename Entry>
const Entry* FindEntry(std::span<const Entry> table, UINT nID) {
    // The first match wins, so entries need no order.
    const auto it = std::find_if(table.begin(), table.end(),
                                 [nID](const Entry& entry) { return entry.nID == nID; });
    return it == table.end() ? nullptr : &*it;
}

XpmImage FindImage(std::span<const ImageResource> table, UINT nID) {
    const ImageResource* pImage = FindEntry(table, nID);
    return pImage ? pImage->image : XpmImage();
}

}  // namespace

void InstallResourceTables(const ResourceTables& tables) { g_tables = tables; }

const DialogTemplate* FindDialogTemplate(UINT nID) {
    const auto dialogs = g_tables.dialogs;
    // This table holds pointers, not entries, so FindEntry does not fit; each pointer must be
    // non-null.
    const auto it = std::find_if(dialogs.begin(), dialogs.end(),
                                 [nID](const DialogTemplate* p) { return p->nID == nID; });
    return it == dialogs.end() ? nullptr : *it;
}

std::span<const DialogTemplate* const> DialogTemplates() { return g_tables.dialogs; }

const MenuResource* FindMenuResource(UINT nID) { return FindEntry(g_tables.menus, nID); }

std::span<const AcceleratorResource> FindAcceleratorTable(UINT nID) {
    const AcceleratorTable* pTable = FindEntry(g_tables.accelerators, nID);
    return pTable ? pTable->keys : std::span<const AcceleratorResource>();
}

XpmImage IconImage(UINT nID) { return FindImage(g_tables.icons, nID); }

XpmImage ToolbarBitmap(UINT nID) { return FindImage(g_tables.toolbars, nID); }
