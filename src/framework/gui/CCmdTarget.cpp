/*
 * Dispatches commands and window messages by walking a chain of message maps from the most derived
 * class to the root, whose empty map ends the chain. The first matching line wins, so a derived
 * class's line hides its base's for the same event.
 */
#include "framework/gui/CCmdTarget.h"

namespace {

template <class Match>
const MessageMapEntry* FindEntry(const MessageMap* pMap, Match matches) {
    for (; pMap; pMap = pMap->pBaseMap) {
        for (const MessageMapEntry& entry : pMap->entries) {
            if (matches(entry)) return &entry;
        }
    }
    return nullptr;
}

}  // namespace

const MessageMap* CCmdTarget::GetMessageMap() const {
    static const MessageMap kMap{nullptr, {}};
    return &kMap;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, UINT nCode) {
    const MessageMapEntry* pEntry = FindEntry(GetMessageMap(), [&](const MessageMapEntry& e) {
        // Testing pfnNotify skips window-message lines, whose nID holds a message number that
        // could equal a command id.
        return e.pfnNotify && e.nID == nID && e.nCode == nCode;
    });
    if (!pEntry) return FALSE;
    (this->*(pEntry->pfnNotify))();
    return TRUE;
}

LRESULT CCmdTarget::OnWndMsg(UINT nMessage, WPARAM wParam, LPARAM lParam, BOOL* pbHandled) {
    const MessageMapEntry* pEntry = FindEntry(GetMessageMap(), [&](const MessageMapEntry& e) {
        return e.pfnMessage && e.nID == nMessage;
    });
    if (pbHandled) *pbHandled = pEntry != nullptr;
    return pEntry ? (this->*(pEntry->pfnMessage))(wParam, lParam) : 0;
}
