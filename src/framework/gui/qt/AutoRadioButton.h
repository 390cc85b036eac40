#pragma once

#include <QRadioButton>
#include <functional>

class QKeyEvent;

// An automatic radio button: a click checks it (a checked one stays checked); the dialog
// clears the rest of its group. The arrow keys call m_onArrow with -1 (up, left) or 1 (down,
// right), for the dialog to move to the previous or next button of the group and click it.
class AutoRadioButton final : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

    std::function<void(int nStep)> m_onArrow;

protected:
    void nextCheckState() override;
    void keyPressEvent(QKeyEvent* pEvent) override;
};
