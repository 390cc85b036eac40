#pragma once

#include <cstdint>
#include <type_traits>

#include "framework/core/Types.h"

// Value types and codes of the window framework, as the program's window code expects them.

using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
// 32 bits: the system's own type where long has 32 bits (Windows), so that both agree.
using DWORD = std::conditional_t<sizeof(unsigned long) == 4, unsigned long, std::uint32_t>;
using DWORD_PTR = std::uintptr_t;
using INT_PTR = std::intptr_t;

// Notification codes a control sends to its dialog. A push button's click is also the command
// of the button's id, which is why BN_CLICKED is 0, the code of a command.
inline constexpr UINT BN_CLICKED = 0;
inline constexpr UINT EN_CHANGE = 1;
inline constexpr UINT CBN_SELCHANGE = 2;
inline constexpr UINT CBN_EDITCHANGE = 3;
inline constexpr UINT LBN_SELCHANGE = 4;
inline constexpr UINT LBN_DBLCLK = 5;

// Ids from 0x8000 up to the system commands are commands (menus, keys, a "Help" button);
// lower ids are the controls of one dialog.
constexpr bool IsCommandID(UINT nID) { return nID >= 0x8000 && nID < 0xF000; }

// Check states.
inline constexpr int BST_UNCHECKED = 0;
inline constexpr int BST_CHECKED = 1;

// ShowWindow commands.
inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOW = 5;

// Failure results of list box and combo box operations.
inline constexpr int LB_ERR = -1;
inline constexpr int LB_ERRSPACE = -2;
inline constexpr int CB_ERR = -1;
inline constexpr int CB_ERRSPACE = -2;

// Private window messages start here.
inline constexpr UINT WM_USER = 0x0400;
