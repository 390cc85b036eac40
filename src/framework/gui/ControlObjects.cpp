/*
 * Turns a template's control kind into a new control object that the caller owns, with several
 * kinds sharing one class.
 */
#include "framework/gui/ControlObjects.h"

#include "framework/gui/CComboBox.h"
#include "framework/gui/CEdit.h"
#include "framework/gui/CListBox.h"
#include "framework/gui/CStatic.h"

std::unique_ptr<CWnd> CreateControlObject(ControlKind kind) {
    switch (kind) {
        case ControlKind::PushButton:
        case ControlKind::DefPushButton:
        case ControlKind::AutoCheckBox:
        case ControlKind::AutoRadioButton:
            // RadioGroupOf casts the objects of radio buttons to CButton without a check, so that
            // kind must keep creating one.
            return std::make_unique<CButton>();
        case ControlKind::Edit:
            return std::make_unique<CEdit>();
        case ControlKind::ComboBox:
            return std::make_unique<CComboBox>();
        case ControlKind::ListBox:
            return std::make_unique<CListBox>();
        case ControlKind::Static:
        case ControlKind::GroupBox:
        case ControlKind::Icon:
            return std::make_unique<CStatic>();
    }
    // Reached only for a value that is none of the listed kinds.
    return nullptr;
}
