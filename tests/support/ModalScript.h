#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "framework/core/Types.h"

class CDialog;

// Acts on the modal dialogs a test opens, as a user would: each expected dialog's action runs
// from inside the dialog's own event loop as soon as the dialog is shown, in the order the
// dialogs open (a dialog opened by an action is the next one expected). Installs the modal
// hook for its lifetime.
//
// So that no test can hang: a dialog nobody expects, and a dialog still running when its
// action returns, fail the test and are cancelled. Expectations left over at destruction fail
// the test too.
class ModalScript {
public:
    using Action = std::function<void(CDialog&)>;

    ModalScript();
    ~ModalScript();
    ModalScript(const ModalScript&) = delete;
    ModalScript& operator=(const ModalScript&) = delete;

    // The next dialog to open has template nIDTemplate (0 for the file dialog); act on it.
    ModalScript& Expect(UINT nIDTemplate, Action act);

    // The template numbers of the dialogs opened so far, in order.
    const std::vector<UINT>& Opened() const { return m_opened; }
    size_t Pending() const { return m_expected.size(); }

private:
    struct Expectation {
        UINT nIDTemplate;
        Action act;
    };

    void OnModal(CDialog& dialog);

    std::deque<Expectation> m_expected;
    std::vector<UINT> m_opened;
    std::function<void(CDialog&)> m_previousHook;
};
