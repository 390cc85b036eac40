#pragma once

#include <span>
#include <type_traits>

#include "framework/gui/GuiTypes.h"

class CCmdTarget;

// One line of a message map: a command or control notification (nID, nCode) bound to a
// handler without arguments, or a window message (nMessage) bound to a handler that takes the
// message's two parameters. Build lines with the ON_... functions below.
struct MessageMapEntry {
    using NotifyHandler = void (CCmdTarget::*)();
    using MessageHandler = LRESULT (CCmdTarget::*)(WPARAM, LPARAM);

    UINT nID;    // control or command id; the message number for window messages
    UINT nCode;  // notification code; BN_CLICKED (0) for commands
    NotifyHandler pfnNotify = nullptr;
    MessageHandler pfnMessage = nullptr;
};

// A class's message map: its own lines and the map of its base class, searched after them.
struct MessageMap {
    const MessageMap* pBaseMap;
    std::span<const MessageMapEntry> entries;
};

// Something that handles commands through a message map. A class with handlers of its own
// overrides GetMessageMap and returns a static map whose pBaseMap is its base's map:
//
//   const MessageMap* CMyDlg::GetMessageMap() const {
//       static const MessageMapEntry kEntries[] = {
//           ON_BN_CLICKED(1014, &CMyDlg::OnBrowse),
//           ON_EN_CHANGE(1015, &CMyDlg::OnChangeClassName),
//       };
//       static const MessageMap kMap{CDialog::GetMessageMap(), kEntries};
//       return &kMap;
//   }
class CCmdTarget {
public:
    CCmdTarget() = default;
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;
    virtual ~CCmdTarget() = default;

    // Runs this object's handler for (nID, nCode), searching its class's map first and then
    // the maps of its bases. Returns FALSE when no line matches. Overrides may pass commands
    // on to other targets (a frame to its active view, document and application).
    virtual BOOL OnCmdMsg(UINT nID, UINT nCode);

    // Runs the handler of window message nMessage; FALSE in *pbHandled (when given) and 0
    // when the map has none.
    LRESULT OnWndMsg(UINT nMessage, WPARAM wParam, LPARAM lParam, BOOL* pbHandled = nullptr);

protected:
    virtual const MessageMap* GetMessageMap() const;
};

namespace message_map_detail {

template <class T>
MessageMapEntry Notify(UINT nID, UINT nCode, void (T::*pfn)()) {
    static_assert(std::is_base_of_v<CCmdTarget, T>, "handlers belong to a CCmdTarget");
    return {nID, nCode, static_cast<MessageMapEntry::NotifyHandler>(pfn), nullptr};
}

}  // namespace message_map_detail

// Message map lines, named after the events they bind.
template <class T>
MessageMapEntry ON_COMMAND(UINT nID, void (T::*pfn)()) {
    return message_map_detail::Notify(nID, BN_CLICKED, pfn);
}
template <class T>
MessageMapEntry ON_BN_CLICKED(UINT nID, void (T::*pfn)()) {
    return message_map_detail::Notify(nID, BN_CLICKED, pfn);
}
template <class T>
MessageMapEntry ON_EN_CHANGE(UINT nID, void (T::*pfn)()) {
    return message_map_detail::Notify(nID, EN_CHANGE, pfn);
}
template <class T>
MessageMapEntry ON_CBN_SELCHANGE(UINT nID, void (T::*pfn)()) {
    return message_map_detail::Notify(nID, CBN_SELCHANGE, pfn);
}
template <class T>
MessageMapEntry ON_CBN_EDITCHANGE(UINT nID, void (T::*pfn)()) {
    return message_map_detail::Notify(nID, CBN_EDITCHANGE, pfn);
}
template <class T>
MessageMapEntry ON_LBN_SELCHANGE(UINT nID, void (T::*pfn)()) {
    return message_map_detail::Notify(nID, LBN_SELCHANGE, pfn);
}
template <class T>
MessageMapEntry ON_LBN_DBLCLK(UINT nID, void (T::*pfn)()) {
    return message_map_detail::Notify(nID, LBN_DBLCLK, pfn);
}
template <class T>
MessageMapEntry ON_MESSAGE(UINT nMessage, LRESULT (T::*pfn)(WPARAM, LPARAM)) {
    static_assert(std::is_base_of_v<CCmdTarget, T>, "handlers belong to a CCmdTarget");
    return {nMessage, 0, nullptr, static_cast<MessageMapEntry::MessageHandler>(pfn)};
}
