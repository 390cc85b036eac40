#pragma once

#include <QObject>
#include <functional>
#include <vector>

class QKeyEvent;
class QShortcutEvent;
class QWidget;

// The keyboard on a window's controls, as the platform's dialogs take it; installed as an
// event filter on every control. A button's mnemonic clicks it at once (Qt would animate the
// click and report it only after a delay). A mnemonic that several controls share only moves
// the focus: to the next of them after the focus, in tab order (Qt would take turns of its
// own). Alt with a character that no mnemonic or menu took never types: it beeps.
class DialogKeyboard final : public QObject {
public:
    // tabOrder gives the window's controls in tab order when a shared mnemonic is pressed.
    explicit DialogKeyboard(std::function<std::vector<QWidget*>()> tabOrder);

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    bool OnMnemonic(QWidget* pWidget, const QShortcutEvent& event);
    static bool OnKeyPress(const QKeyEvent& key);
    void FocusNextSharingMnemonic(const QWidget* pPressed);

    std::function<std::vector<QWidget*>()> m_tabOrder;
};
