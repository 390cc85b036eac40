#pragma once

#include <span>

#include "framework/gui/ResourceTables.h"

// The program's window resources, as the framework takes them (InstallResourceTables).
std::span<const DialogTemplate* const> ProgramDialogTemplates();  // ascending numbers
std::span<const MenuResource> ProgramMenus();
std::span<const AcceleratorTable> ProgramAcceleratorTables();
std::span<const ImageResource> ProgramIcons();
std::span<const ImageResource> ProgramToolbars();

// Hands the string table and the window resources to the framework. The desktop program,
// its tools and its GUI tests call it first thing, before any window exists.
void InstallProgramResources();
