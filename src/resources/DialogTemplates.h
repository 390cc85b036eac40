#pragma once

#include <span>

#include "resources/DialogTemplate.h"

// The program's dialog templates, addressed by number.

// The template numbered nID, or nullptr when there is none.
const DialogTemplate* FindDialogTemplate(UINT nID);

// Every template, in ascending order of number.
std::span<const DialogTemplate* const> DialogTemplates();
