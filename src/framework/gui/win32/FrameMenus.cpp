/*
 * Turns menu and accelerator resources into system menus and a list of parsed keys, and asks the
 * frame about each command when it matters: when a popup opens or a key is pressed. Menu states
 * are therefore not kept up to date in between. BuildMenuBar also remembers the text of the
 * recent-file placeholder, which FillRecentFiles needs later, when the item itself has been
 * deleted.
 */
#include "framework/gui/win32/FrameMenus.h"

#include <cctype>
#include <cstring>
#include <string>

#include "framework/core/CRecentFileList.h"
#include "framework/core/windows/WideText.h"
#include "framework/gui/AcceleratorResource.h"
#include "framework/gui/CMDIFrameWnd.h"
#include "framework/gui/CWinApp.h"
#include "framework/gui/CommandIds.h"
#include "framework/gui/GuardedCall.h"
#include "framework/gui/MenuResource.h"
#include "framework/gui/win32/Win32Native.h"

// Last: the system's macros would stand in for the framework's names.
#include "framework/gui/win32/Win32.h"

namespace {

struct KeyName {
    const char* pszName;
    UINT nVirtualKey;
};

constexpr KeyName kKeyNames[] = {
    {"Ins", VK_INSERT}, {"Del", VK_DELETE}, {"Backspace", VK_BACK},
    {"Tab", VK_TAB},    {"Esc", VK_ESCAPE}, {"Return", VK_RETURN},
};

// The virtual key of a key's name ("N", "F1", "Ins"); 0 for a name it does not know.
UINT VirtualKeyOf(const std::string& name) {
    // The virtual keys of letters and digits are their upper-case ASCII codes, so "n" and "N" both
    // give 0x4E.
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0]))) {
        return static_cast<UINT>(std::toupper(static_cast<unsigned char>(name[0])));
    }
    // The function keys follow one another, so "F5" is VK_F1 + 4. A lone "F" is the letter and was
    // taken above.
    if (name.size() >= 2 && name[0] == 'F' && std::isdigit(static_cast<unsigned char>(name[1]))) {
        return VK_F1 + static_cast<UINT>(std::stoi(name.substr(1)) - 1);
    }
    for (const KeyName& key : kKeyNames) {
        if (name == key.pszName) return key.nVirtualKey;
    }
    return 0;
}

// The high bit means held down. GetKeyState goes with the message being handled, not with the
// keyboard at this instant.
bool IsDown(int nVirtualKey) { return (GetKeyState(nVirtualKey) & 0x8000) != 0; }

// The recent-file commands: ID_FILE_MRU_FILE1 and the ones after it.
constexpr UINT kMaxRecentFiles = 16;

}  // namespace

FrameMenus::FrameMenus(CMDIFrameWnd& frame) : m_frame(frame) {}

FrameMenus::~FrameMenus() {
    for (HMENU hMenu : m_menuBars) {
        // The system destroys the bar set on a window together with that window, so that one is
        // left to it. DestroyMenu takes a bar's popups along.
        if (!GetMenu(HwndOf(m_frame)) || GetMenu(HwndOf(m_frame)) != hMenu) DestroyMenu(hMenu);
    }
}

HMENU FrameMenus::BuildMenuBar(const MenuResource& menu, HMENU* phWindowMenu) {
    HMENU hBar = CreateMenu();
    *phWindowMenu = nullptr;
    for (const PopupResource& popup : menu.popups) {
        HMENU hPopup = CreatePopupMenu();
        for (const MenuItemResource& item : popup.items) {
            if (item.nID == 0) {
                AppendMenuW(hPopup, MF_SEPARATOR, 0, nullptr);
                continue;
            }
            const UINT nFlags = MF_STRING | (item.bGrayed ? MF_GRAYED : 0);
            AppendMenuW(hPopup, nFlags, item.nID, WideFromUtf8(item.pszText).c_str());
            // The Window menu is known by its holding ID_WINDOW_NEW, not by its title or place.
            if (item.nID == ID_WINDOW_NEW) *phWindowMenu = hPopup;
            if (item.nID == ID_FILE_MRU_FILE1) m_placeholder = WideFromUtf8(item.pszText);
        }
        AppendMenuW(hBar, MF_POPUP, reinterpret_cast<UINT_PTR>(hPopup),
                    WideFromUtf8(popup.pszText).c_str());
    }
    m_menuBars.push_back(hBar);
    return hBar;
}

void FrameMenus::AddKeys(std::span<const AcceleratorResource> keys) {
    for (const AcceleratorResource& key : keys) {
        Key parsed{0, false, false, false, key.nID};
        std::string text = key.pszKey;
        // Takes one modifier off the front in each round: "Ctrl+Shift+S" sets bCtrl, then bShift,
        // and leaves "S". A plus at the very end is not a separator but stays as the key's name.
        for (size_t nPlus; (nPlus = text.find('+')) != std::string::npos && nPlus + 1 < text.size();
             text.erase(0, nPlus + 1)) {
            const std::string modifier = text.substr(0, nPlus);
            parsed.bCtrl |= modifier == "Ctrl";
            parsed.bShift |= modifier == "Shift";
            parsed.bAlt |= modifier == "Alt";
        }
        parsed.nVirtualKey = VirtualKeyOf(text);
        // A key whose name is unknown gets no entry, since 0 is no virtual key.
        if (parsed.nVirtualKey) m_keys.push_back(parsed);
    }
}

BOOL FrameMenus::TranslateKey(const MSG& msg) {
    // Keys pressed with Alt, and F10, arrive as WM_SYSKEYDOWN.
    if (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN) return FALSE;
    const bool bCtrl = IsDown(VK_CONTROL);
    const bool bShift = IsDown(VK_SHIFT);
    const bool bAlt = IsDown(VK_MENU);
    for (const Key& key : m_keys) {
        // The modifiers must match exactly, so Ctrl+Shift+S does not set off a command on Ctrl+S.
        // A disabled command does not end the search: a later entry with the same key may still
        // take it.
        if (key.nVirtualKey != msg.wParam || key.bCtrl != bCtrl || key.bShift != bShift ||
            key.bAlt != bAlt || !m_frame.IsCommandEnabled(key.nID)) {
            continue;
        }
        GuardedCall([&] { m_frame.OnCmdMsg(key.nID, BN_CLICKED); });
        return TRUE;
    }
    return FALSE;
}

void FrameMenus::OnInitMenuPopup(HMENU hPopup) {
    m_frame.OnIdleUpdateCmdUI();
    // Must come before the items are counted, as it adds and removes some of them.
    FillRecentFiles(hPopup);
    const int nItems = GetMenuItemCount(hPopup);
    for (int i = 0; i < nItems; ++i) {
        const UINT nID = GetMenuItemID(hPopup, i);
        // Separators have ID 0 and items that open a submenu give -1. IDs from
        // AFX_IDM_FIRST_MDICHILD up are the document windows the MDI client lists; the frame is
        // not asked about those.
        if (nID == 0 || nID == static_cast<UINT>(-1) || nID >= AFX_IDM_FIRST_MDICHILD) continue;
        if (nID == ID_FILE_MRU_FILE1 && GetMenuState(hPopup, nID, MF_BYCOMMAND) & MF_GRAYED) {
            continue;  // the placeholder, without recent files
        }
        EnableMenuItem(hPopup, i,
                       MF_BYPOSITION | (m_frame.IsCommandEnabled(nID) ? MF_ENABLED : MF_GRAYED));
        if (nID == ID_VIEW_TOOLBAR || nID == ID_VIEW_STATUS_BAR) {
            const auto& bars = m_frame.GetFrameNative().controlBars;
            const auto it = bars.find(nID);
            const bool bShown = it != bars.end() && IsWindowVisible(it->second);
            CheckMenuItem(hPopup, i, MF_BYPOSITION | (bShown ? MF_CHECKED : MF_UNCHECKED));
        }
    }
}

// As the classic recent-file list does it: its items are made anew each time, where the first
// of them stands; without any, the placeholder stands there, greyed.
void FrameMenus::FillRecentFiles(HMENU hPopup) {
    const auto isRecentFile = [](UINT nID) {
        return nID >= ID_FILE_MRU_FILE1 && nID < ID_FILE_MRU_FILE1 + kMaxRecentFiles;
    };
    int nAt = -1;
    // Going backwards, a deletion does not shift the positions still to be visited, and nAt ends
    // as the lowest one. Items at 5, 6 and 7 go in the order 7, 6, 5 and leave nAt at 5.
    for (int i = GetMenuItemCount(hPopup) - 1; i >= 0; --i) {
        if (!isRecentFile(GetMenuItemID(hPopup, i))) continue;
        DeleteMenu(hPopup, static_cast<UINT>(i), MF_BYPOSITION);
        nAt = i;
    }
    // A popup without any recent-file item is left alone.
    if (nAt < 0) return;
    const CRecentFileList* pList =
        m_frame.GetApp() ? m_frame.GetApp()->GetRecentFileList() : nullptr;
    UINT nAdded = 0;
    for (int i = 0; pList && i < pList->GetSize(); ++i) {
        // An empty entry takes no place in the menu, but the IDs still follow the list's index.
        // With entries 0 and 2 filled, the items stand at nAt and nAt + 1 with the IDs
        // ID_FILE_MRU_FILE1 and ID_FILE_MRU_FILE1 + 2, so each command still names its own entry.
        if ((*pList)[i].IsEmpty()) continue;
        InsertMenuW(hPopup, static_cast<UINT>(nAt) + nAdded, MF_BYPOSITION | MF_STRING,
                    ID_FILE_MRU_FILE1 + static_cast<UINT>(i),
                    WideFromUtf8(pList->GetMenuText(i).view()).c_str());
        ++nAdded;
    }
    if (nAdded == 0) {
        InsertMenuW(hPopup, static_cast<UINT>(nAt), MF_BYPOSITION | MF_STRING | MF_GRAYED,
                    ID_FILE_MRU_FILE1, m_placeholder.c_str());
    }
}
