#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include "framework/gui/qt/ResourceImages.h"
#include "resources/ResourceIds.h"

namespace {

QImage InstalledIcon(int nSize) {
    const QString path =
        QStringLiteral(QUILLMARK_ICON_THEME "/%1x%1/apps/quillmark.png").arg(nSize);
    QImage image(path);
    EXPECT_FALSE(image.isNull()) << path.toStdString();
    return image.convertToFormat(QImage::Format_ARGB32);
}

// The icon installed for the desktop is the drawing the main window and the About box show:
// at 32 pixels the same pixels, at the larger sizes each pixel a square.
TEST(IconTest, TheInstalledIconIsTheWindowIconsDrawing) {
    const QImage windowIcon =
        ResourceIcon(IDR_MAINFRAME).pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(windowIcon.size(), QSize(32, 32));
    for (const int nSize : {32, 64, 128, 256}) {
        SCOPED_TRACE(nSize);
        EXPECT_EQ(InstalledIcon(nSize),
                  windowIcon.scaled(nSize, nSize, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }
}

}  // namespace
