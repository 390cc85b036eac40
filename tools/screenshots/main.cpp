// quillmark-screenshots: renders every dialog template to a PNG file (dialog-<number>.png), and
// the dialogs of the Create Class road as they open (OpeningStates.h), so that anyone can look
// at the layouts without running the program. Usage: quillmark-screenshots FOLDER
//
// Runs on the offscreen platform with the DejaVu fonts, so the pictures come out the same on
// every machine that has them.
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <cstdio>
#include <memory>

#include "OpeningStates.h"
#include "framework/gui/CDialog.h"
#include "framework/gui/DialogColors.h"
#include "framework/gui/ResourceTables.h"
#include "framework/gui/qt/DialogControls.h"
#include "framework/gui/qt/QtNative.h"
#include "resources/ProgramResources.h"
#include "resources/ResourceIds.h"

namespace {

constexpr int kCaptionHeight = 22;

// A form template (a child window without caption) shown on its own.
class CFormPicture : public CWnd {
public:
    explicit CFormPicture(const DialogTemplate& rTemplate)
        : m_pWindow(std::make_unique<QWidget>()) {
        QtAttach(*this, m_pWindow.get());
        SetControls(DialogControls::Build(rTemplate, *this));
    }

private:
    std::unique_ptr<QWidget> m_pWindow;
};

// The window's client area under a plain title bar with its caption.
QImage Picture(QWidget& window, const QString& caption) {
    window.show();
    // An owner-drawn list measures its rows as it first draws them, and lays them out after.
    window.grab();
    QCoreApplication::processEvents();
    const QPixmap client = window.grab();
    const int captionHeight = caption.isEmpty() ? 0 : kCaptionHeight;
    QImage image(client.width(), client.height() + captionHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    if (captionHeight > 0) {
        painter.fillRect(0, 0, image.width(), captionHeight, QColor(0, 0, 128));
        QFont font = window.font();
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(QRect(6, 0, image.width() - 12, captionHeight),
                         Qt::AlignVCenter | Qt::AlignLeft, caption);
    }
    painter.drawPixmap(0, captionHeight, client);
    return image;
}

bool Save(const QImage& image, const QString& path) {
    if (image.save(path)) return true;
    std::fprintf(stderr, "quillmark-screenshots: cannot write %s\n",
                 path.toLocal8Bit().constData());
    return false;
}

QString TemplatePath(const QDir& folder, const DialogTemplate& rTemplate) {
    return folder.filePath(QStringLiteral("dialog-%1.png").arg(rTemplate.nID));
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallProgramResources();
    if (argc != 2) {
        std::fprintf(stderr, "usage: quillmark-screenshots FOLDER\n");
        return 2;
    }
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    AfxSetDialogBkColor(RGB(192, 192, 192), RGB(0, 0, 0));
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "quillmark-screenshots: cannot create %s\n", argv[1]);
        return 1;
    }

    bool bSaved = true;
    for (const DialogTemplate* pTemplate : DialogTemplates()) {
        if (pTemplate->nStyle & WS_CHILD) {
            CFormPicture form(*pTemplate);
            bSaved &= Save(Picture(*QtWidget(form), QString()), TemplatePath(folder, *pTemplate));
            continue;
        }
        CDialog dialog;
        dialog.Create(*pTemplate);
        bSaved &= Save(Picture(*QtWidget(dialog), QString::fromUtf8(pTemplate->pszCaption)),
                       TemplatePath(folder, *pTemplate));
    }
    ForEachOpeningState([&](QWidget& window, const QString& strName) {
        bSaved &= Save(Picture(window, window.windowTitle()),
                       folder.filePath(strName + QStringLiteral(".png")));
    });
    return bSaved ? 0 : 1;
}
