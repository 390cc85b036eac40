// The Qt backend's status bar: a QStatusBar with a label per pane.
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <functional>
#include <memory>
#include <vector>

#include "framework/gui/CMDIFrameWnd.h"
#include "framework/gui/CStatusBar.h"
#include "framework/gui/CommandIds.h"
#include "framework/gui/qt/KeyboardLocks.h"
#include "framework/gui/qt/QtFrameNative.h"
#include "framework/gui/qt/QtText.h"

namespace {

// Runs a callback after every key event of the program and when it becomes active, the
// moments the lock keys may have changed.
class KeyWatcher final : public QObject {
public:
    explicit KeyWatcher(std::function<void()> onChange) : m_onChange(std::move(onChange)) {}

protected:
    // The filter sits on the application object, so it sees the events of every widget. Returning
    // false passes each one on; true would swallow it.
    bool eventFilter(QObject*, QEvent* pEvent) override {
        const QEvent::Type type = pEvent->type();
        if (type == QEvent::KeyPress || type == QEvent::KeyRelease ||
            type == QEvent::ApplicationActivate) {
            m_onChange();
        }
        return false;
    }

private:
    std::function<void()> m_onChange;
};

}  // namespace

// The panes stand in the order of the ids given to SetIndicators, and GetPaneText counts its index
// by that order.
struct CStatusBar::Panes {
    struct Pane {
        UINT nID;
        QLabel* pLabel;  // owned by the bar
    };

    std::vector<Pane> panes;
    std::unique_ptr<QObject> pKeyWatcher;
};

CStatusBar::CStatusBar() : m_pPanes(std::make_unique<Panes>()) {}

// The watcher's callback holds a pointer to this bar, so the filter goes before the bar does. qApp
// is null once the application object is gone, and then there is nothing to remove it from.
CStatusBar::~CStatusBar() {
    if (m_pPanes->pKeyWatcher && qApp) qApp->removeEventFilter(m_pPanes->pKeyWatcher.get());
}

BOOL CStatusBar::Create(CMDIFrameWnd& frame, UINT nID) {
    QMainWindow* pMainWindow = QtMainWindow(frame);
    if (!pMainWindow) return FALSE;
    auto* pBar = new QStatusBar(pMainWindow);
    pBar->setSizeGripEnabled(true);
    pMainWindow->setStatusBar(pBar);
    QtAttach(*this, pBar);
    // Registering the bar under its command ID lets the frame's OnBarCheck show and hide it and
    // the idle update set the command's check mark.
    QtAddControlBar(frame, nID, pBar);
    m_pPanes->pKeyWatcher = std::make_unique<KeyWatcher>([this] { OnUpdateKeyIndicators(); });
    qApp->installEventFilter(m_pPanes->pKeyWatcher.get());
    return TRUE;
}

// Needs Create first, as the labels are children of the bar. An ID without a string ends the call
// with FALSE, and the panes added before it stay.
BOOL CStatusBar::SetIndicators(std::span<const UINT> ids) {
    auto* pBar = static_cast<QStatusBar*>(QtWidget(*this));
    if (!pBar) return FALSE;
    for (const UINT nID : ids) {
        CString strText;
        if (nID == ID_SEPARATOR) {
            strText.LoadString(AFX_IDS_IDLEMESSAGE);
            auto* pLabel = new QLabel(ToQString(strText), pBar);
            pBar->addWidget(pLabel, 1);  // a prompt, a temporary message, covers it
            m_pPanes->panes.push_back({nID, pLabel});
            continue;
        }
        if (!strText.LoadString(nID)) return FALSE;
        auto* pLabel = new QLabel(pBar);
        pLabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // The label starts empty and is filled only while its key is on. Reserving the width of
        // its text plus 8 pixels now keeps the panes from shifting when the key is switched.
        pLabel->setMinimumWidth(pLabel->fontMetrics().horizontalAdvance(ToQString(strText)) + 8);
        pLabel->setAlignment(Qt::AlignCenter);
        pBar->addPermanentWidget(pLabel);
        m_pPanes->panes.push_back({nID, pLabel});
    }
    // Shows the present state of the lock keys at once, without waiting for the first key event.
    OnUpdateKeyIndicators();
    return TRUE;
}

// An index outside the panes gives an empty string. For the separator pane a temporary message
// wins over the label's own text, since that is what the user sees.
CString CStatusBar::GetPaneText(int nIndex) const {
    if (nIndex < 0 || nIndex >= static_cast<int>(m_pPanes->panes.size())) return CString();
    const Panes::Pane& pane = m_pPanes->panes[static_cast<size_t>(nIndex)];
    if (pane.nID == ID_SEPARATOR) {
        const auto* pBar = static_cast<const QStatusBar*>(QtWidget(*this));
        if (pBar && !pBar->currentMessage().isEmpty()) return ToCString(pBar->currentMessage());
    }
    return ToCString(pane.pLabel->text());
}

void CStatusBar::OnUpdateKeyIndicators() {
    const KeyboardLocks locks = KeyboardLocks::Query();
    for (const Panes::Pane& pane : m_pPanes->panes) {
        const bool bOn = (pane.nID == ID_INDICATOR_CAPS && locks.bCapsLock) ||
                         (pane.nID == ID_INDICATOR_NUM && locks.bNumLock);
        // The separator pane keeps its idle message; without this it would be blanked here, as bOn
        // is false for it. An indicator other than caps or num lock stays empty.
        if (pane.nID == ID_SEPARATOR) continue;
        CString strText;
        if (bOn) strText.LoadString(pane.nID);
        pane.pLabel->setText(ToQString(strText));
    }
}
