#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "framework/gui/CButton.h"
#include "framework/gui/CDialog.h"
#include "model/DataMember.h"
#include "resources/ResourceIds.h"
#include "support/ModalScript.h"

class ClassDescription;

// Helpers for the tests of the program's dialogs.

// The member editor's answer to a name another member of the list has.
inline constexpr char kDuplicateName[] =
    "This class has already the member\nwith the same name.\nThink again!";

// A data member as the member editor would store it.
DataMember Member(const char* pszName, const char* pszType = "int", const char* pszInit = "0",
                  int nProtection = kProtectionProtected);

// Control nID of a running dialog, as the control class it is.
template <class Control = CButton>
Control& Item(const CDialog& dialog, int nID) {
    CWnd* pItem = dialog.GetDlgItem(nID);
    EXPECT_NE(pItem, nullptr) << "no control " << nID;
    return static_cast<Control&>(*pItem);
}

// The window text of a control (or a dialog's caption), as a std::string for readable
// failures.
std::string Text(const CWnd& wnd);

// Every field of a description, one "key=value" line each, so that two descriptions compare
// whole and a difference shows by name.
std::string Dump(const ClassDescription& desc);

inline bool IsChecked(const CButton& button) { return button.GetCheck() == BST_CHECKED; }

// Runs dialog modally with act as the user, from inside its event loop; act ends it (the
// script fails the test otherwise). Returns DoModal's result.
template <class Dialog>
INT_PTR RunModal(Dialog& dialog, std::function<void(Dialog&)> act) {
    ModalScript script;
    script.Expect(dialog.GetTemplateID(), [&](CDialog&) { act(dialog); });
    return dialog.DoModal();
}
