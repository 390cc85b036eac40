#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <QWindow>

#include "framework/gui/CComboBox.h"
#include "framework/gui/CDialog.h"
#include "framework/gui/CListBox.h"
#include "framework/gui/qt/QtNative.h"
#include "support/QtUserInput.h"
#include "support/UserInput.h"

namespace {

QWidget* Activated(const CWnd& wnd) {
    QWidget* pWidget = QtWidget(wnd);
    EXPECT_NE(pWidget, nullptr) << "the control has no window";
    if (pWidget) QApplication::setActiveWindow(pWidget->window());
    return pWidget;
}

// Where a key goes: the widget with the focus in the dialog's window.
QWidget* KeyTarget(CDialog& dialog) {
    QWidget* pWindow = Activated(dialog);
    if (!pWindow) return nullptr;
    QWidget* pFocus = pWindow->focusWidget();
    return pFocus ? pFocus : pWindow;
}

// The field that takes keys: a combo box's line edit, else the control itself.
QWidget* TextField(CWnd& edit) {
    QWidget* pWidget = Activated(edit);
    if (auto* pCombo = qobject_cast<QComboBox*>(pWidget); pCombo && pCombo->lineEdit()) {
        return pCombo->lineEdit();
    }
    return pWidget;
}

// Where a person clicks row nRow: scrolled into view first, on the part of the row that shows
// (a row wider than the list shows its beginning).
QPoint RowPoint(QListWidget* pList, int nRow) {
    QListWidgetItem* pItem = pList->item(nRow);
    pList->scrollToItem(pItem);
    return pList->visualItemRect(pItem).intersected(pList->viewport()->rect()).center();
}

// Input goes through the window system's path, as a person's does: so a window that a modal
// dialog blocks gets none of it, and keys reach the window's focus widget.
QWindow* WindowOf(QWidget* pWidget) {
    QWindow* pWindow = pWidget->window()->windowHandle();
    EXPECT_NE(pWindow, nullptr) << "the window is not shown";
    return pWindow;
}

void Mouse(QWidget* pWidget, QPoint at, bool bDouble,
           Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWindow* pWindow = WindowOf(pWidget);
    if (!pWindow) return;
    const QPoint inWindow = pWidget->mapTo(pWidget->window(), at);
    if (bDouble) {
        QTest::mouseDClick(pWindow, Qt::LeftButton, modifiers, inWindow);
    } else {
        QTest::mouseClick(pWindow, Qt::LeftButton, modifiers, inWindow);
    }
}

void Key(QWidget* pWidget, int nKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    if (QWindow* pWindow = WindowOf(pWidget)) {
        QTest::keyClick(pWindow, static_cast<Qt::Key>(nKey), modifiers);
    }
}

}  // namespace

void ClickButton(CWnd& button) {
    QWidget* pWidget = Activated(button);
    if (!pWidget) return;
    // Check boxes and radio buttons take clicks on their box and label only.
    const bool bBox = qobject_cast<QCheckBox*>(pWidget) || qobject_cast<QRadioButton*>(pWidget);
    const QPoint at =
        bBox ? QPoint(pWidget->height() / 2, pWidget->height() / 2) : pWidget->rect().center();
    Mouse(pWidget, at, false);
}

void PressSpace(CWnd& button) {
    if (QWidget* pWidget = Activated(button)) {
        pWidget->setFocus(Qt::TabFocusReason);
        Key(pWidget, Qt::Key_Space);
    }
}

void TypeText(CWnd& edit, const char* szText) {
    if (QWidget* pField = TextField(edit)) {
        pField->setFocus(Qt::MouseFocusReason);
        for (QChar ch : QString::fromUtf8(szText)) {
            if (QWindow* pWindow = WindowOf(pField)) QTest::keyClick(pWindow, ch.toLatin1());
        }
    }
}

void TypeCharacters(CWnd& edit, const QString& strText) {
    QWidget* pField = TextField(edit);
    if (!pField) return;
    pField->setFocus(Qt::MouseFocusReason);
    for (qsizetype i = 0; i < strText.size(); ++i) {
        // A character outside the basic plane is one key event of two halves.
        const qsizetype nLength = strText[i].isHighSurrogate() && i + 1 < strText.size() ? 2 : 1;
        if (QWindow* pWindow = WindowOf(pField)) {
            QTest::sendKeyEvent(QTest::Click, pWindow, Qt::Key_unknown, strText.mid(i, nLength),
                                Qt::NoModifier);
        }
        i += nLength - 1;
    }
}

void CommitText(CWnd& edit, const QString& strText) {
    QWidget* pField = TextField(edit);
    if (!pField) return;
    pField->setFocus(Qt::MouseFocusReason);
    if (QWindow* pWindow = WindowOf(pField)) {
        QTest::sendKeyEvent(QTest::Click, pWindow, Qt::Key_unknown, strText, Qt::NoModifier);
    }
}

void ClearText(CWnd& edit) {
    if (QWidget* pField = TextField(edit)) {
        pField->setFocus(Qt::MouseFocusReason);
        Key(pField, Qt::Key_A, Qt::ControlModifier);
        Key(pField, Qt::Key_Backspace);
    }
}

void PickComboItem(CComboBox& combo, int nIndex) {
    auto* pCombo = qobject_cast<QComboBox*>(Activated(combo));
    ASSERT_NE(pCombo, nullptr);
    ASSERT_TRUE(nIndex >= 0 && nIndex < pCombo->count());
    pCombo->showPopup();
    QAbstractItemView* pView = pCombo->view();
    // A person scrolls the list to an item below its visible rows first.
    const QModelIndex index = pCombo->model()->index(nIndex, 0);
    pView->scrollTo(index);
    const QRect item = pView->visualRect(index);
    Mouse(pView->viewport(), item.center(), false);
}

void ClickListRow(CListBox& list, int nRow, int nModifiers) {
    auto* pList = qobject_cast<QListWidget*>(Activated(list));
    ASSERT_NE(pList, nullptr);
    Mouse(pList->viewport(), RowPoint(pList, nRow), false,
          static_cast<Qt::KeyboardModifiers>(nModifiers));
}

void DoubleClickListRow(CListBox& list, int nRow) {
    auto* pList = qobject_cast<QListWidget*>(Activated(list));
    ASSERT_NE(pList, nullptr);
    Mouse(pList->viewport(), RowPoint(pList, nRow), true);
}

void PressEnter(CDialog& dialog) {
    if (QWidget* pTarget = KeyTarget(dialog)) Key(pTarget, Qt::Key_Return);
}

void PressEscape(CDialog& dialog) {
    if (QWidget* pTarget = KeyTarget(dialog)) Key(pTarget, Qt::Key_Escape);
}

void PressTab(CDialog& dialog) {
    if (QWidget* pTarget = KeyTarget(dialog)) Key(pTarget, Qt::Key_Tab);
}

void PressKey(CDialog& dialog, ArrowKey key) {
    constexpr Qt::Key kKeys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right};
    if (QWidget* pTarget = KeyTarget(dialog)) Key(pTarget, kKeys[key]);
}

void PressKeys(CWnd& wnd, int nKey, int nModifiers) {
    if (QWidget* pWidget = Activated(wnd)) {
        Key(pWidget, nKey, static_cast<Qt::KeyboardModifiers>(nModifiers));
    }
}

void PressMnemonic(CDialog& dialog, char chLetter, int nModifiers) {
    if (QWidget* pTarget = KeyTarget(dialog)) {
        if (QWindow* pWindow = WindowOf(pTarget)) {
            QTest::keyClick(pWindow, chLetter,
                            Qt::AltModifier | static_cast<Qt::KeyboardModifiers>(nModifiers));
        }
    }
}

void ClickCloseBox(CDialog& dialog) {
    // The window manager's close box asks the window to close, as QWidget::close does.
    if (QWidget* pWindow = Activated(dialog)) pWindow->close();
}

bool HasFocus(const CWnd& control) {
    const QWidget* pWidget = QtWidget(control);
    return pWidget && pWidget->window()->focusWidget() == pWidget;
}

void ChooseFile(CDialog& fileDialog, const char* szPath) {
    auto* pDialog = qobject_cast<QFileDialog*>(QtWidget(fileDialog));
    ASSERT_NE(pDialog, nullptr) << "not a file dialog";
    ChooseFile(*pDialog, szPath);
}

void ChooseFile(QFileDialog& dialog, const char* szPath) {
    // The file name field, as a person types into it: with the focus, so that a file the
    // dialog had selected (the name it offered) is no longer chosen.
    auto* pName = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(pName, nullptr);
    QApplication::setActiveWindow(&dialog);
    pName->setFocus(Qt::OtherFocusReason);
    pName->setText(QString::fromUtf8(szPath));
    auto* pButtons = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(pButtons, nullptr);
    for (QAbstractButton* pButton : pButtons->buttons()) {
        if (pButtons->buttonRole(pButton) == QDialogButtonBox::AcceptRole) {
            pButton->click();
            return;
        }
    }
    ADD_FAILURE() << "the file dialog has no accept button";
}

bool IsSameWindow(const CWnd& a, const CWnd& b) {
    return QtWidget(a) && QtWidget(a) == QtWidget(b);
}
