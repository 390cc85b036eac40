/*
 * Answers modal dialogs in a test from a queue of expected template IDs and actions, through a
 * hook that CDialog calls. Dialogs must open in the queued order; a wrong, missing or unclosed one
 * fails the test.
 */
#include "support/ModalScript.h"

#include <gtest/gtest.h>

#include "framework/gui/CDialog.h"

ModalScript::ModalScript()
    : m_previousHook(CDialog::TEST_SetModalHook([this](CDialog& dialog) { OnModal(dialog); })) {}

ModalScript::~ModalScript() {
    CDialog::TEST_SetModalHook(std::move(m_previousHook));
    for (const Expectation& expected : m_expected) {
        ADD_FAILURE() << "dialog " << expected.nIDTemplate << " was expected but never opened";
    }
}

ModalScript& ModalScript::Expect(UINT nIDTemplate, Action act) {
    m_expected.push_back({nIDTemplate, std::move(act)});
    return *this;
}

void ModalScript::OnModal(CDialog& dialog) {
    m_opened.push_back(dialog.GetTemplateID());
    if (m_expected.empty() || m_expected.front().nIDTemplate != dialog.GetTemplateID()) {
        ADD_FAILURE() << "dialog " << dialog.GetTemplateID() << " opened unexpectedly";
        // Cancels the dialog, as no action is there to answer it.
        dialog.EndDialog(IDCANCEL);
        return;
    }
    Action act = std::move(m_expected.front().act);
    // Removed before the action runs, so that a dialog opened by the action meets the next
    // expectation.
    m_expected.pop_front();
    act(dialog);
    if (dialog.IsModalRunning() && dialog.IsWindowVisible()) {
        ADD_FAILURE() << "dialog " << dialog.GetTemplateID() << " still open after its action";
        dialog.EndDialog(IDCANCEL);
    }
}
