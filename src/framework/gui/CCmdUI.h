#pragma once

#include "framework/core/Types.h"

// The state of one command while a frame brings its menu items, toolbar buttons and keys up
// to date. The window that decides about the command calls Enable; a command nobody decides
// about keeps the frame's default.
class CCmdUI {
public:
    explicit CCmdUI(UINT nID) : m_nID(nID) {}

    void Enable(BOOL bOn = TRUE) {
        m_bEnabled = bOn;
        m_bDecided = TRUE;
    }

    UINT GetID() const { return m_nID; }
    BOOL IsEnabled() const { return m_bEnabled; }
    BOOL IsDecided() const { return m_bDecided; }

private:
    UINT m_nID;
    BOOL m_bEnabled = TRUE;
    BOOL m_bDecided = FALSE;
};
