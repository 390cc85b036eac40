/*
 * Checks that dialogs created from templates turn dialog units into pixels correctly for their
 * font. Measure and Expected redo the conversion here from font metrics, so an error in
 * DialogUnits does not cancel itself out. The tests compare the widgets' real geometry with that,
 * and cover the exceptions: labels that may widen to fit their text, and combo boxes that choose
 * their own height.
 */
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QWidget>
#include <cmath>

#include "TestDialogs.h"
#include "framework/gui/DialogTemplate.h"
#include "framework/gui/ResourceTables.h"
#include "framework/gui/qt/DialogUnits.h"
#include "framework/gui/qt/QtNative.h"
#include "resources/ResourceIds.h"

namespace {

// Base units of a font in pixels: a horizontal dialog unit is a quarter of cx, a vertical one an
// eighth of cy.
struct Units {
    double cx;
    double cy;
};

// The base units measured independently of the framework.
Units Measure(const QFont& font) {
    const QFontMetrics metrics(font);
    // The average width is taken over the 52 letters and rounded to whole pixels before it is
    // used, as rounding later would shift wide dialogs.
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    return {std::round(metrics.horizontalAdvance(letters) / 52.0),
            static_cast<double>(metrics.height())};
}

bool WidensToItsText(ControlKind kind) {
    return kind == ControlKind::Static || kind == ControlKind::AutoCheckBox ||
           kind == ControlKind::AutoRadioButton;
}

QRect Expected(const Units& units, const DialogControl& control) {
    // With a base width of 7, 70 units give 70 * 7 / 4 = 122.5, rounded to 123. Position and size
    // are rounded separately, so a right edge is the sum of two rounded values.
    auto px = [](int n, double base, int per) {
        return static_cast<int>(std::lround(n * base / per));
    };
    return {px(control.x, units.cx, 4), px(control.y, units.cy, 8), px(control.cx, units.cx, 4),
            px(control.cy, units.cy, 8)};
}

TEST(GeometryTest, ControlsSitAtTheirTemplateRectanglesInTheDialogFont) {
    for (UINT nID : {100u, 102u, 109u}) {  // a serif 12 and two sans-serif 8 templates
        SCOPED_TRACE(nID);
        const DialogTemplate& tmpl = *FindDialogTemplate(nID);
        CDialog dialog(nID);
        ASSERT_TRUE(dialog.Create(nID));
        const Units units = Measure(QtWidget(dialog)->font());
        EXPECT_EQ(QtWidget(dialog)->size(),
                  QSize(static_cast<int>(std::lround(tmpl.cx * units.cx / 4)),
                        static_cast<int>(std::lround(tmpl.cy * units.cy / 8))));
        for (const DialogControl& control : tmpl.controls) {
            // IDC_STATIC is shared and cannot be looked up by number; combo boxes do not take the
            // template's height and have a test of their own below.
            if (control.nID == IDC_STATIC || control.kind == ControlKind::ComboBox) continue;
            const QRect actual = QtWidget(*dialog.GetDlgItem(control.nID))->geometry();
            const QRect expected = Expected(units, control);
            if (!WidensToItsText(control.kind)) {
                EXPECT_EQ(actual, expected) << control.pszText;
                continue;
            }
            // A label may grow to the right only: its corner and height stay exact, its width is a
            // minimum, and it must end within the dialog.
            EXPECT_EQ(actual.topLeft(), expected.topLeft()) << control.pszText;
            EXPECT_EQ(actual.height(), expected.height()) << control.pszText;
            EXPECT_GE(actual.width(), expected.width()) << control.pszText;
            EXPECT_LE(actual.right(), QtWidget(dialog)->width()) << control.pszText;
        }
    }
}

TEST(GeometryTest, ALabelTooWideForItsRectangleFitsWithoutReachingTheNextControl) {
    CDialog dialog(IDD_MEMBER);
    ASSERT_TRUE(dialog.Create(IDD_MEMBER));
    QWidget* pLabel = nullptr;  // "Member's &Protection:", 70 units wide at 4,92
    for (QWidget* pChild : QtWidget(dialog)->findChildren<QWidget*>()) {
        // The label is found by its text, in which the "&" that marks the mnemonic is still
        // present.
        if (pChild->property("text").toString() == QStringLiteral("Member's &Protection:"))
            pLabel = pChild;
    }
    ASSERT_NE(pLabel, nullptr);
    const QWidget* pCombo = QtWidget(*dialog.GetDlgItem(IDC_PROTECTION));  // at 76,92
    EXPECT_LE(pLabel->geometry().right(), pCombo->geometry().left());
    // In DejaVu Sans the text needs more than the 70 units the label has in the template: the
    // label widens into the room before the combo box, and takes a condensed cut when that
    // is not enough.
    const QFontMetrics dialogFont(QtWidget(dialog)->font());
    // Confirms that the text really is too wide in the dialog font; otherwise the fit checked next
    // would prove nothing. The "&" is left out because it is not drawn.
    EXPECT_GT(dialogFont.horizontalAdvance(QStringLiteral("Member's Protection:")),
              DialogUnits(QtWidget(dialog)->font()).ToPixelsX(70) - 4);
    EXPECT_LE(pLabel->sizeHint().width(), pLabel->width());
}

TEST(GeometryTest, TheSerifTemplateFontIsLargerThanTheSansSerifOne) {
    const QFont serif = DialogUnits::TemplateFont(*FindDialogTemplate(IDD_ABOUTBOX));
    const QFont sans = DialogUnits::TemplateFont(*FindDialogTemplate(IDD_CREATE_CLASS));
    EXPECT_EQ(serif.pointSize(), 12);
    EXPECT_EQ(serif.styleHint(), QFont::Serif);
    EXPECT_GT(DialogUnits(serif).BaseHeight(), DialogUnits(sans).BaseHeight());
}

TEST(GeometryTest, ComboBoxesKeepTheirFieldHeightAndTemplateWidth) {
    CEveryControlDlg dialog;
    ASSERT_TRUE(dialog.Create(EveryControlTemplate()));
    const QWidget* pCombo = QtWidget(*dialog.GetDlgItem(every::kDropDown));
    const Units units = Measure(QtWidget(dialog)->font());
    EXPECT_EQ(pCombo->width(), std::lround(80 * units.cx / 4));
    // The template height of a drop-down combo box includes its opened list, so the closed field
    // takes the widget's preferred height and must be lower than those 60 units.
    EXPECT_EQ(pCombo->height(), pCombo->sizeHint().height());
    EXPECT_LT(pCombo->height(), std::lround(60 * units.cy / 8));
}

}  // namespace
