/*
 * Turns menu and accelerator resources into Qt menus and shortcuts whose commands end in
 * SendFromMenu, which passes them to the frame. BuildMenuBar and AddKeys both draw on the map
 * behind GetCommandAction, so a command met in several places shares one action and its state. The
 * recent files and the window list are instead rebuilt with actions of their own each time their
 * menu opens, marked by a property so that the next opening can find and delete them.
 */
#include "framework/gui/qt/FrameMenus.h"

#include <QAction>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <algorithm>

#include "framework/core/CRecentFileList.h"
#include "framework/gui/CMDIChildWnd.h"
#include "framework/gui/CMDIFrameWnd.h"
#include "framework/gui/CWinApp.h"
#include "framework/gui/CommandIds.h"
#include "framework/gui/GuardedCall.h"
#include "framework/gui/GuiTypes.h"
#include "framework/gui/ResourceTables.h"
#include "framework/gui/qt/QtText.h"

namespace {

constexpr int kMaxWindowListEntries = 9;

}  // namespace

FrameMenus::FrameMenus(CMDIFrameWnd& frame, QMainWindow* pWindow)
    : m_frame(frame), m_pWindow(pWindow) {}

QAction* FrameMenus::GetCommandAction(UINT nID) {
    auto it = m_actions.find(nID);
    if (it != m_actions.end()) return it->second;
    auto* pAction = new QAction(m_pWindow);
    CString strPrompt;
    if (strPrompt.LoadString(nID)) pAction->setStatusTip(ToQString(strPrompt));
    pAction->setIconVisibleInMenu(false);
    QObject::connect(pAction, &QAction::triggered, m_pWindow, [this, nID] { SendFromMenu(nID); });
    m_actions.emplace(nID, pAction);
    return pAction;
}

std::vector<QMenu*> FrameMenus::BuildMenuBar(const MenuResource& menu) {
    std::vector<QMenu*> menus;
    for (const PopupResource& popup : menu.popups) {
        auto* pMenu = new QMenu(QString::fromUtf8(popup.pszText), m_pWindow);
        QAction* pRecentPlaceholder = nullptr;
        for (const MenuItemResource& item : popup.items) {
            if (item.nID == 0) {
                pMenu->addSeparator();
                continue;
            }
            // The placeholder is a plain greyed action outside the shared map; it stays in the
            // menu to mark where FillRecentFiles inserts its entries.
            if (item.nID == ID_FILE_MRU_FILE1) {
                pRecentPlaceholder = pMenu->addAction(QString::fromUtf8(item.pszText));
                pRecentPlaceholder->setEnabled(false);
                continue;
            }
            QAction* pAction = GetCommandAction(item.nID);
            // The action is shared, so the first menu item to name a command sets its text and
            // later items show that same text.
            if (pAction->text().isEmpty()) pAction->setText(QString::fromUtf8(item.pszText));
            pMenu->addAction(pAction);
        }
        if (pRecentPlaceholder) {
            QObject::connect(pMenu, &QMenu::aboutToShow, pMenu, [this, pMenu, pRecentPlaceholder] {
                FillRecentFiles(pMenu, pRecentPlaceholder);
            });
        }
        if (std::any_of(popup.items.begin(), popup.items.end(),
                        [](const MenuItemResource& item) { return item.nID == ID_WINDOW_NEW; })) {
            QObject::connect(pMenu, &QMenu::aboutToShow, pMenu,
                             [this, pMenu] { FillWindowList(pMenu); });
        }
        // Connected last, since Qt calls slots in the order of their connection: the lists are
        // filled before the command states are updated.
        QObject::connect(pMenu, &QMenu::aboutToShow, pMenu,
                         [this] { m_frame.OnIdleUpdateCmdUI(); });
        menus.push_back(pMenu);
    }
    return menus;
}

void FrameMenus::AddKeys(std::span<const AcceleratorResource> keys) {
    for (const AcceleratorResource& key : keys) {
        QAction* pAction = GetCommandAction(key.nID);
        // setShortcuts replaces the whole list, so the keys a command already has are read back
        // and kept.
        QList<QKeySequence> sequences = pAction->shortcuts();
        sequences.append(QKeySequence(QString::fromLatin1(key.pszKey)));
        pAction->setShortcuts(sequences);
        m_pWindow->addAction(pAction);  // keys work whichever menu bar shows
    }
}

// The entries go where the placeholder stands; without any, the placeholder shows, greyed.
void FrameMenus::FillRecentFiles(QMenu* pFileMenu, QAction* pPlaceholder) {
    // actions() returns a list by value, so deleting an action, which also takes it out of the
    // menu, does not disturb the loop.
    for (QAction* pAction : pFileMenu->actions()) {
        if (pAction->property("recentFile").isValid()) delete pAction;
    }
    const CRecentFileList* pList =
        m_frame.GetApp() ? m_frame.GetApp()->GetRecentFileList() : nullptr;
    bool bAny = false;
    for (int i = 0; pList && i < pList->GetSize(); ++i) {
        if ((*pList)[i].IsEmpty()) continue;
        // The command follows the list index, not the menu position: if entry 1 is empty, entries
        // 0 and 2 still send ID_FILE_MRU_FILE1 and ID_FILE_MRU_FILE1 + 2.
        const UINT nID = ID_FILE_MRU_FILE1 + static_cast<UINT>(i);
        auto* pAction = new QAction(ToQString(pList->GetMenuText(i)), pFileMenu);
        pAction->setProperty("recentFile", i);
        pAction->setStatusTip(GetCommandAction(nID)->statusTip());
        QObject::connect(pAction, &QAction::triggered, pFileMenu,
                         [this, nID] { SendFromMenu(nID); });
        pFileMenu->insertAction(pPlaceholder, pAction);
        bAny = true;
    }
    pPlaceholder->setVisible(!bAny);
}

void FrameMenus::FillWindowList(QMenu* pWindowMenu) {
    for (QAction* pAction : pWindowMenu->actions()) {
        if (pAction->property("windowList").isValid()) delete pAction;
    }
    const std::vector<CMDIChildWnd*> children = m_frame.GetChildren();
    if (children.empty()) return;
    QAction* pSeparator = pWindowMenu->addSeparator();
    pSeparator->setProperty("windowList", true);
    const CMDIChildWnd* pActive = m_frame.MDIGetActive();
    const int nShown = std::min<int>(kMaxWindowListEntries, static_cast<int>(children.size()));
    for (int i = 0; i < nShown; ++i) {
        CMDIChildWnd* pChild = children[static_cast<size_t>(i)];
        QString strText = QStringLiteral("&%1 ").arg(i + 1);
        // A doubled & shows as one instead of marking a mnemonic: a first window titled "R&D"
        // becomes "&1 R&&D" and reads "1 R&D".
        strText += ToQString(pChild->GetTitle()).replace(u'&', QStringLiteral("&&"));
        QAction* pAction = pWindowMenu->addAction(strText);
        pAction->setProperty("windowList", true);
        pAction->setCheckable(true);
        pAction->setChecked(pChild == pActive);
        QObject::connect(pAction, &QAction::triggered, pWindowMenu, [this, pChild] {
            const auto children = m_frame.GetChildren();
            // The child may have gone since the menu was filled, so its pointer is only compared
            // until it is found among the current children.
            if (std::find(children.begin(), children.end(), pChild) != children.end()) {
                pChild->MDIActivate();
            }
        });
    }
}

// Exceptions must not pass through Qt's event loop: the framework reports them.
void FrameMenus::SendFromMenu(UINT nID) {
    GuardedCall([this, nID] { m_frame.OnCmdMsg(nID, BN_CLICKED); });
}
