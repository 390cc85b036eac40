/*
 * Turns XPM data from the resource tables into Qt icons and pixmaps, with an empty entry becoming
 * a null picture.
 */
#include "framework/gui/qt/ResourceImages.h"

#include <QImage>

#include "framework/gui/ResourceTables.h"

namespace {

QPixmap FromXpm(XpmImage image) {
    if (image.empty()) return QPixmap();
    return QPixmap(image.data());
}

}  // namespace

QIcon ResourceIcon(UINT nID) {
    const QPixmap pixmap = FromXpm(IconImage(nID));
    return pixmap.isNull() ? QIcon() : QIcon(pixmap);
}

std::vector<QPixmap> ToolbarImages(UINT nID) {
    const QPixmap strip = FromXpm(ToolbarBitmap(nID));
    std::vector<QPixmap> images;
    // A null strip has width 0, so the list stays empty; a remainder narrower than one image is
    // dropped.
    for (int x = 0; x + kToolbarImageWidth <= strip.width(); x += kToolbarImageWidth) {
        images.push_back(strip.copy(x, 0, kToolbarImageWidth, kToolbarImageHeight));
    }
    return images;
}
