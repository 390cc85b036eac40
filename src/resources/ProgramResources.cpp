/*
 * Hands the framework the program's string table, then its dialogs, menus, accelerators, icons and
 * toolbars.
 */
#include "resources/ProgramResources.h"

#include "framework/core/StringTable.h"
#include "resources/StringResources.h"

void InstallProgramResources() {
    StringTable::Install(StringResources());
    InstallResourceTables({ProgramDialogTemplates(), ProgramMenus(), ProgramAcceleratorTables(),
                           ProgramIcons(), ProgramToolbars()});
}
