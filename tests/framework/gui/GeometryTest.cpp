#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QWidget>
#include <cmath>

#include "TestDialogs.h"
#include "framework/gui/DialogUnits.h"
#include "resources/DialogTemplate.h"
#include "resources/DialogTemplates.h"

namespace {

struct Units {
    double cx;
    double cy;
};

// The base units measured independently of the framework.
Units Measure(const QFont& font) {
    const QFontMetrics metrics(font);
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    return {std::round(metrics.horizontalAdvance(letters) / 52.0),
            static_cast<double>(metrics.height())};
}

QRect Expected(const Units& units, const DialogControl& control) {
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
        const Units units = Measure(dialog.GetWidget()->font());
        EXPECT_EQ(dialog.GetWidget()->size(),
                  QSize(static_cast<int>(std::lround(tmpl.cx * units.cx / 4)),
                        static_cast<int>(std::lround(tmpl.cy * units.cy / 8))));
        for (const DialogControl& control : tmpl.controls) {
            if (control.nID == IDC_STATIC || control.kind == ControlKind::ComboBox) continue;
            EXPECT_EQ(dialog.GetDlgItem(control.nID)->GetWidget()->geometry(),
                      Expected(units, control))
                << control.pszText;
        }
    }
}

TEST(GeometryTest, TheSerifTemplateFontIsLargerThanTheSansSerifOne) {
    const QFont serif = DialogUnits::TemplateFont(*FindDialogTemplate(100));
    const QFont sans = DialogUnits::TemplateFont(*FindDialogTemplate(102));
    EXPECT_EQ(serif.pointSize(), 12);
    EXPECT_EQ(serif.styleHint(), QFont::Serif);
    EXPECT_GT(DialogUnits(serif).BaseHeight(), DialogUnits(sans).BaseHeight());
}

TEST(GeometryTest, ComboBoxesKeepTheirFieldHeightAndTemplateWidth) {
    CEveryControlDlg dialog;
    ASSERT_TRUE(dialog.Create(EveryControlTemplate()));
    const QWidget* pCombo = dialog.GetDlgItem(every::kDropDown)->GetWidget();
    const Units units = Measure(dialog.GetWidget()->font());
    EXPECT_EQ(pCombo->width(), std::lround(80 * units.cx / 4));
    EXPECT_EQ(pCombo->height(), pCombo->sizeHint().height());
    EXPECT_LT(pCombo->height(), std::lround(60 * units.cy / 8));
}

}  // namespace
