/*
 * Opens the real QMessageBox behind QtMessageBoxService and inspects it from within. Show blocks
 * until the box is closed, so each test first queues a callback through WhenShown and then calls
 * Show; the box's own event loop runs the callback, whose click on a button closes the box and
 * decides what Show returns. Queuing after Show would be too late, as nothing would be there to
 * close the box.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <functional>

#include "framework/gui/DialogColors.h"
#include "framework/gui/qt/QtMessageBoxService.h"

namespace {

// Runs look on the message box from inside its event loop, once it is shown.
void WhenShown(std::function<void(QMessageBox&)> look) {
    // The queued connection holds the callback back until an event loop runs, which here is the
    // one inside Show. The lambda keeps its own copy of look because WhenShown has returned by
    // then.
    QMetaObject::invokeMethod(
        qApp,
        [look] {
            auto* pBox = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // A failed assertion leaves only this lambda, so look is never run on a null box.
            ASSERT_NE(pBox, nullptr);
            look(*pBox);
            // Closes a box that look left open; otherwise Show would go on waiting and the test
            // would hang.
            if (pBox->isVisible()) pBox->done(0);
        },
        Qt::QueuedConnection);
}

TEST(MessageBoxTest, ShowsTheTextUnderTheProgramsTitleWithTheButtonsAskedFor) {
    struct Case {
        UINT nType;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton press;
        int nAnswer;
    };
    // MB_YESNO is listed twice so that both of its answers are checked, not just the default one.
    const Case cases[] = {
        {MB_OK, QMessageBox::Ok, QMessageBox::Ok, IDOK},
        {MB_YESNO, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, IDYES},
        {MB_YESNO, QMessageBox::Yes | QMessageBox::No, QMessageBox::No, IDNO},
        {MB_YESNOCANCEL, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
         QMessageBox::Cancel, IDCANCEL},
    };
    QtMessageBoxService service;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nAnswer);
        WhenShown([&](QMessageBox& box) {
            EXPECT_EQ(box.windowTitle(), QStringLiteral("C++ Quillmark"));
            EXPECT_EQ(box.text(), QStringLiteral("\nThis file exist.\nReplace it?"));
            // Qt's default is to guess from the content whether a text is rich text; plain text
            // shows markup characters and line breaks as they are.
            EXPECT_EQ(box.textFormat(), Qt::PlainText);
            EXPECT_EQ(box.windowModality(), Qt::ApplicationModal);
            EXPECT_EQ(box.standardButtons(), c.buttons);
            box.button(c.press)->click();
        });
        EXPECT_EQ(service.Show("\nThis file exist.\nReplace it?", c.nType), c.nAnswer);
    }
}

TEST(MessageBoxTest, TheFirstButtonIsTheDefaultAndTheDialogColoursApply) {
    // The colours are set before Show because the box is created and shown inside that call.
    AfxSetDialogBkColor(RGB(192, 192, 192), RGB(0, 0, 0));
    QtMessageBoxService service;
    WhenShown([](QMessageBox& box) {
        EXPECT_EQ(box.defaultButton(), box.button(QMessageBox::Yes));
        EXPECT_EQ(box.palette().color(QPalette::Window), QColor(192, 192, 192));
        EXPECT_EQ(box.palette().color(QPalette::WindowText), QColor(0, 0, 0));
        box.defaultButton()->click();
    });
    EXPECT_EQ(service.Show("Do you want to think again?", MB_YESNO), IDYES);
}

// A desktop theme that puts icons on the standard buttons of a dialog.
class ButtonIconsStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    // Answers one hint itself and leaves the others to the wrapped style, so the standard buttons
    // get icons whatever the desktop's own setting is.
    int styleHint(StyleHint hint, const QStyleOption* pOption, const QWidget* pWidget,
                  QStyleHintReturn* pReturn) const override {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 1;
        return QProxyStyle::styleHint(hint, pOption, pWidget, pReturn);
    }
};

TEST(MessageBoxTest, AShortBoxIsWideEnoughForItsTitleAndItsButtonsArePlainText) {
    const QString strStyle = QApplication::style()->name();
    // The name is read first because setStyle deletes the style it replaces. The application takes
    // ownership of the new style, and the proxy owns the one it wraps.
    QApplication::setStyle(new ButtonIconsStyle(QStyleFactory::create(strStyle)));
    QtMessageBoxService service;
    for (const UINT nType : {MB_OK, MB_YESNOCANCEL}) {
        SCOPED_TRACE(nType);
        WhenShown([](QMessageBox& box) {
            // The title in a bold caption font beside an icon and three caption buttons, each
            // about as wide as a caption bar is high.
            QFont caption = box.font();
            caption.setBold(true);
            const QFontMetrics metrics(caption);
            EXPECT_GE(box.width(),
                      metrics.horizontalAdvance(box.windowTitle()) + 4 * metrics.height());
            for (QAbstractButton* pButton : box.buttons()) {
                EXPECT_TRUE(pButton->icon().isNull()) << pButton->text().toStdString();
            }
            box.buttons().front()->click();
        });
        // The one-letter text needs hardly any room, so the width checked above has to come from
        // the title.
        service.Show("x", nType);
    }
    // Puts the former style back by name, as the application's style is shared with the tests that
    // run later in this process.
    QApplication::setStyle(strStyle);
}

}  // namespace
