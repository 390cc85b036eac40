/*
 * Exercises the dialog controls through their MFC-style calls and, where the outcome is a size, a
 * palette or pixels, through the Qt widgets that QtWidget gives for them. The ControlsTest cases
 * share the fixture's dialog m_dlg and check return values as closely as effects, since callers
 * detect failure by LB_ERR and CB_ERR. The DialogColorsTest cases set the dialog colours first,
 * then show a dialog of their own and inspect its palette or a grabbed image of it.
 */
#include <gtest/gtest.h>

#include <QAbstractItemDelegate>
#include <QGroupBox>
#include <QImage>
#include <QListWidget>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QStyleOptionViewItem>

#include "TestDialogs.h"
#include "framework/gui/DialogColors.h"
#include "framework/gui/qt/DialogUnits.h"
#include "framework/gui/qt/QtNative.h"

namespace {

using ControlsTest = EveryControlTest;

TEST_F(ControlsTest, ListBoxOperationsReportFailuresAsTheirResults) {
    CListBox& list = m_dlg.m_list;
    EXPECT_EQ(list.AddString("first"), 0);
    EXPECT_EQ(list.AddString("third"), 1);
    EXPECT_EQ(list.InsertString(1, "second"), 1);
    // Index -1 appends, here as row 3, while an index past the end is refused and leaves the count
    // at 4.
    EXPECT_EQ(list.InsertString(-1, "fourth"), 3);
    EXPECT_EQ(list.InsertString(9, "nowhere"), LB_ERR);
    EXPECT_EQ(list.GetCount(), 4);

    EXPECT_EQ(list.GetItemData(2), 0u);  // a new row's number
    EXPECT_EQ(list.SetItemData(2, 3), 0);
    EXPECT_EQ(list.GetItemData(2), 3u);
    EXPECT_EQ(list.SetItemData(4, 1), LB_ERR);
    // GetItemData returns an unsigned DWORD_PTR, so the error value has to be compared in its
    // converted form.
    EXPECT_EQ(list.GetItemData(-1), static_cast<DWORD_PTR>(LB_ERR));

    CString strText;
    // A successful GetText returns the length of the text, 6 for "second", not a row or a success
    // flag.
    EXPECT_EQ(list.GetText(1, strText), 6);
    EXPECT_EQ(strText, "second");
    EXPECT_EQ(list.GetText(4, strText), LB_ERR);

    EXPECT_EQ(list.GetCurSel(), LB_ERR);
    EXPECT_EQ(list.SetCurSel(3), 3);
    EXPECT_EQ(list.DeleteString(1), 3);  // rows left
    EXPECT_EQ(list.GetCurSel(), 2);      // the selected row moved up with its text
    EXPECT_EQ(list.DeleteString(2), 2);
    EXPECT_EQ(list.GetCurSel(), LB_ERR);  // the selected row is gone
    EXPECT_EQ(list.DeleteString(5), LB_ERR);
    // Clearing the selection with -1 returns LB_ERR just as a bad index does, so the result cannot
    // tell the two apart.
    EXPECT_EQ(list.SetCurSel(-1), LB_ERR);
    EXPECT_EQ(list.SetCurSel(7), LB_ERR);

    list.ResetContent();
    EXPECT_EQ(list.GetCount(), 0);
}

TEST_F(ControlsTest, ListBoxExpandsTabsAtEvery32DialogUnits) {
    auto* pList = qobject_cast<QListWidget*>(QtWidget(m_dlg.m_list));
    // The first tab stop lies 32 dialog units from the start of the text, converted to pixels with
    // the dialog's own font.
    const int nTabStop = DialogUnits(QtWidget(m_dlg)->font()).ToPixelsX(32);
    m_dlg.m_list.AddString("a\tb");
    m_dlg.m_list.AddString("ab");
    QStyleOptionViewItem option;
    option.initFrom(pList);
    // The delegate's size hint is the width the row asks for, so the tab expansion can be measured
    // without painting.
    auto width = [&](int nRow) {
        return pList->itemDelegate()->sizeHint(option, pList->model()->index(nRow, 0)).width();
    };
    // In "a\tb" the "b" starts at the tab stop and the row must be wider than it; "ab" without a
    // tab stays short of it.
    EXPECT_GT(width(0), nTabStop);
    EXPECT_LT(width(1), nTabStop);
}

TEST_F(ControlsTest, ComboBoxFindsPrefixesAfterAStartItemWrappingAround) {
    CComboBox& combo = m_dlg.m_comboDropDown;  // "char", "int", "Integer", "long"
    EXPECT_EQ(combo.GetCount(), 4);
    EXPECT_EQ(combo.GetCurSel(), CB_ERR);  // the template's items select nothing
    // The search begins after the given row, and -1 begins at the top. From row 2 it passes
    // "long", wraps to "char" and stops at "int", row 1.
    EXPECT_EQ(combo.FindString(-1, "IN"), 1);
    EXPECT_EQ(combo.FindString(1, "in"), 2);
    EXPECT_EQ(combo.FindString(2, "in"), 1);
    EXPECT_EQ(combo.FindString(-1, "x"), CB_ERR);

    combo.SetCurSel(3);
    // A search that finds nothing must leave the selection where it was, at row 3.
    EXPECT_EQ(combo.SelectString(-1, "x"), CB_ERR);
    EXPECT_EQ(combo.GetCurSel(), 3);
    EXPECT_EQ(combo.SelectString(-1, "ch"), 0);
    CString strItem;
    EXPECT_EQ(combo.GetLBText(0, strItem), 4);
    EXPECT_EQ(strItem, "char");
    EXPECT_EQ(combo.GetLBText(4, strItem), CB_ERR);

    // The refused index 9 leaves row 0 selected, as SelectString set it above.
    EXPECT_EQ(combo.SetCurSel(9), CB_ERR);
    EXPECT_EQ(combo.GetCurSel(), 0);
    EXPECT_EQ(combo.AddString("short"), 4);
    EXPECT_EQ(combo.GetCurSel(), 0);
    combo.ResetContent();
    // QComboBox by itself makes the first item added to an empty box current, which the MFC-style
    // control must not show.
    EXPECT_EQ(combo.AddString("only"), 0);
    EXPECT_EQ(combo.GetCurSel(), CB_ERR);  // adding to an empty box selects nothing
}

TEST_F(ControlsTest, EditLengthsAreInBytesAndPerLine) {
    // The two bytes of "é" count separately: 3 + 2 = 5.
    m_dlg.m_edit.SetWindowText("caf\xC3\xA9");  // "café" in UTF-8
    EXPECT_EQ(m_dlg.m_edit.GetWindowTextLength(), 5);
    EXPECT_EQ(m_dlg.m_edit.GetLineLength(), 5);
    m_dlg.m_edit.SetWindowText("");
    EXPECT_EQ(m_dlg.m_edit.GetLineLength(), 0);

    m_dlg.m_editMultiLine.SetWindowText("one\r\nthree");
    EXPECT_EQ(m_dlg.m_editMultiLine.GetWindowTextLength(), 10);
    EXPECT_EQ(m_dlg.m_editMultiLine.GetLineLength(0), 3);
    EXPECT_EQ(m_dlg.m_editMultiLine.GetLineLength(1), 5);
    EXPECT_EQ(m_dlg.m_editMultiLine.GetLineLength(2), 0);
}

TEST_F(ControlsTest, EnableAndShowReportThePreviousState) {
    CWnd& button = m_dlg.m_btnPush;
    // The two results have opposite senses: EnableWindow returns whether the window was disabled
    // before, ShowWindow whether it was visible before.
    EXPECT_FALSE(button.EnableWindow(FALSE));  // was enabled
    EXPECT_FALSE(button.IsWindowEnabled());
    EXPECT_TRUE(button.EnableWindow(TRUE));   // was disabled
    EXPECT_TRUE(button.ShowWindow(SW_HIDE));  // was visible
    EXPECT_FALSE(button.IsWindowVisible());
    EXPECT_FALSE(button.ShowWindow(SW_SHOW));
    EXPECT_TRUE(button.IsWindowVisible());
}

TEST_F(ControlsTest, TheCaptionIsTheDialogsWindowText) {
    CString strCaption;
    m_dlg.GetWindowText(strCaption);
    EXPECT_EQ(strCaption, "Every Control");
    m_dlg.SetWindowText("Add Data Member");
    EXPECT_EQ(QtWidget(m_dlg)->windowTitle(), QStringLiteral("Add Data Member"));
}

}  // namespace

namespace {

TEST(DialogColorsTest, DialogsTakeTheColoursSetAtStartUpAndEditsKeepTheirBase) {
    // Called before the dialog is created, without arguments: the checks below expect a face of
    // 192 grey and black text.
    AfxSetDialogBkColor();
    CEveryControlDlg dialog;
    ShowModeless(dialog, EveryControlTemplate());
    const QPalette& palette = QtWidget(dialog)->palette();
    EXPECT_EQ(palette.color(QPalette::Window), QColor(192, 192, 192));
    EXPECT_EQ(palette.color(QPalette::WindowText), QColor(0, 0, 0));
    // A check box shows the dialog's face behind its label, whereas an edit's text field must stay
    // distinct from it.
    EXPECT_EQ(QtWidget(dialog.m_chkCheck)->palette().color(QPalette::Window),
              QColor(192, 192, 192));
    EXPECT_NE(QtWidget(dialog.m_edit)->palette().color(QPalette::Base), QColor(192, 192, 192));
    // Disabled controls keep their greyed text.
    EXPECT_NE(palette.color(QPalette::Disabled, QPalette::ButtonText), QColor(0, 0, 0));
}

// Pixels of rect drawn as the classic dialogs draw disabled text: grey, clearly darker than the
// face, with a light copy one pixel down and to the right.
int EmbossedTextPixels(const QImage& image, const QRect& rect) {
    int nPixels = 0;
    // QRect's right() and bottom() are the last pixels inside, so stopping before them keeps the
    // neighbour at x + 1, y + 1 inside the rectangle too.
    for (int y = rect.top(); y < rect.bottom(); ++y) {
        for (int x = rect.left(); x < rect.right(); ++x) {
            const int nGrey = qGray(image.pixel(x, y));
            // The condition adds 0 or 1. The face is 192 grey, so it matches neither the text
            // range of 90 to 160 nor the highlight from 230 up.
            nPixels += nGrey >= 90 && nGrey <= 160 && qGray(image.pixel(x + 1, y + 1)) >= 230;
        }
    }
    return nPixels;
}

// Where a check box or radio button draws its label, in its dialog's coordinates.
QRect LabelRect(QWidget* pButton) {
    QStyleOptionButton option;
    option.initFrom(pButton);
    const QStyle::SubElement element = qobject_cast<QRadioButton*>(pButton)
                                           ? QStyle::SE_RadioButtonContents
                                           : QStyle::SE_CheckBoxContents;
    // The style answers in the button's own coordinates. Adding pos() gives the dialog's
    // coordinates only when the dialog is the button's direct parent.
    return pButton->style()->subElementRect(element, &option, pButton).translated(pButton->pos());
}

TEST(DialogColorsTest, DisabledLabelsAreGreyWithALightEmbossOnTheFaceAndInAGroupBox) {
    AfxSetDialogBkColor();
    CEveryControlDlg dialog;
    ShowModeless(dialog, EveryControlTemplate());
    QWidget* pCheck = QtWidget(dialog.m_chkCheck);  // inside the group box "Frame"
    QWidget* pRadio = QtWidget(*dialog.GetDlgItem(every::kRadioSecond));
    auto* pGroup = QtWidget(dialog)->findChild<QGroupBox*>();
    ASSERT_NE(pGroup, nullptr);
    QStyleOptionGroupBox groupOption;
    groupOption.initFrom(pGroup);
    // initFrom fills in the general widget state but not the title or the subcontrols, and the
    // style needs both to place the label.
    groupOption.text = pGroup->title();
    groupOption.subControls = QStyle::SC_GroupBoxLabel;
    const QRect groupTitle =
        pGroup->style()
            ->subControlRect(QStyle::CC_GroupBox, &groupOption, QStyle::SC_GroupBoxLabel, pGroup)
            .translated(pGroup->pos());

    const QImage enabled = QtWidget(dialog)->grab().toImage();
    // The enabled picture is the control sample: ordinary text may give a stray match or two, but
    // not enough to pass for embossing.
    EXPECT_LT(EmbossedTextPixels(enabled, LabelRect(pCheck)), 3);
    for (QWidget* pWidget : {pCheck, pRadio, static_cast<QWidget*>(pGroup)}) {
        pWidget->setEnabled(false);
    }
    // Grabbed again after the widgets are disabled, since the first image is a copy that does not
    // follow later changes.
    const QImage disabled = QtWidget(dialog)->grab().toImage();
    for (const QRect& rect : {LabelRect(pCheck), LabelRect(pRadio), groupTitle}) {
        EXPECT_GE(EmbossedTextPixels(disabled, rect), 20)
            << rect.x() << "," << rect.y() << " " << rect.width() << "x" << rect.height();
    }
}

}  // namespace
