#include "framework/gui/qt/DialogKeyboard.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QShortcutEvent>
#include <utility>

#include "framework/core/MessageBoxService.h"

namespace {

// The text whose "&x" names a control's mnemonic; empty for controls without one.
QString MnemonicText(const QWidget* pWidget) {
    if (const auto* pButton = qobject_cast<const QAbstractButton*>(pWidget)) return pButton->text();
    if (const auto* pLabel = qobject_cast<const QLabel*>(pWidget)) return pLabel->text();
    return {};
}

// Where a control's mnemonic leads, when it can take the focus: a label's buddy, or the
// control itself.
QWidget* MnemonicTarget(QWidget* pWidget) {
    auto* pLabel = qobject_cast<QLabel*>(pWidget);
    QWidget* pTarget = pLabel ? pLabel->buddy() : pWidget;
    return pTarget && pTarget->isEnabled() && pTarget->isVisible() ? pTarget : nullptr;
}

}  // namespace

DialogKeyboard::DialogKeyboard(std::function<std::vector<QWidget*>()> tabOrder)
    : m_tabOrder(std::move(tabOrder)) {}

bool DialogKeyboard::eventFilter(QObject* pWatched, QEvent* pEvent) {
    if (pEvent->type() == QEvent::Shortcut) {
        return OnMnemonic(static_cast<QWidget*>(pWatched), *static_cast<QShortcutEvent*>(pEvent));
    }
    if (pEvent->type() == QEvent::KeyPress) return OnKeyPress(*static_cast<QKeyEvent*>(pEvent));
    return false;
}

bool DialogKeyboard::OnMnemonic(QWidget* pWidget, const QShortcutEvent& event) {
    if (event.isAmbiguous()) {
        FocusNextSharingMnemonic(pWidget);
        return true;
    }
    auto* pButton = qobject_cast<QAbstractButton*>(pWidget);
    if (!pButton) return false;  // a label focuses its buddy itself
    if (!qobject_cast<QPushButton*>(pButton)) pButton->setFocus(Qt::ShortcutFocusReason);
    pButton->click();
    return true;
}

// A key press reaches a control only when no shortcut took it: an Alt key here is no
// mnemonic and no menu.
bool DialogKeyboard::OnKeyPress(const QKeyEvent& key) {
    const Qt::KeyboardModifiers modifiers =
        key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (modifiers != Qt::AltModifier || key.text().isEmpty() || !key.text().front().isPrint()) {
        return false;
    }
    MessageBeep();
    return true;
}

void DialogKeyboard::FocusNextSharingMnemonic(const QWidget* pPressed) {
    const QKeySequence mnemonic = QKeySequence::mnemonic(MnemonicText(pPressed));
    const std::vector<QWidget*> controls = m_tabOrder();
    if (mnemonic.isEmpty() || controls.empty()) return;
    const QWidget* pFocus = pPressed->window()->focusWidget();
    const size_t nControls = controls.size();
    size_t nFocus = nControls - 1;  // without a focused control, the search starts at the first
    for (size_t i = 0; i < nControls; ++i) {
        const QWidget* pControl = controls[i];
        if (pFocus && (pControl == pFocus || pControl->isAncestorOf(pFocus))) nFocus = i;
    }
    for (size_t nStep = 1; nStep <= nControls; ++nStep) {
        QWidget* pControl = controls[(nFocus + nStep) % nControls];
        QWidget* pTarget = MnemonicTarget(pControl);
        if (pTarget && QKeySequence::mnemonic(MnemonicText(pControl)) == mnemonic) {
            pTarget->setFocus(Qt::ShortcutFocusReason);
            return;
        }
    }
}
