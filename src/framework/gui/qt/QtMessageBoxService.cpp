#include "framework/gui/qt/QtMessageBoxService.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <vector>

#include "framework/gui/CDialog.h"
#include "framework/gui/CommandIds.h"
#include "framework/gui/qt/QtDialogColors.h"
#include "framework/gui/qt/QtNative.h"
#include "framework/gui/qt/QtText.h"

namespace {

struct Answer {
    QMessageBox::StandardButton button;
    int nResult;
};

struct ButtonSet {
    UINT nType;
    QMessageBox::Icon icon;
    std::vector<Answer> answers;  // the first is the default button
};

const ButtonSet kButtonSets[] = {
    {MB_OK, QMessageBox::Warning, {{QMessageBox::Ok, IDOK}}},
    {MB_YESNO, QMessageBox::Question, {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}}},
    {MB_YESNOCANCEL,
     QMessageBox::Question,
     {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}}},
};

const ButtonSet& ButtonSetFor(UINT nType) {
    for (const ButtonSet& set : kButtonSets) {
        if (set.nType == nType) return set;
    }
    return kButtonSets[0];
}

// Room in a window manager's title bar beside the title: the window's icon and its caption
// buttons, each about as wide as the bar is high.
constexpr int kTitleBarBoxes = 5;

// Keeps the box at least as wide as its title needs, so that the title bar shows it whole.
void FitTitle(QMessageBox& box) {
    QFont titleFont = box.font();
    titleFont.setBold(true);
    const QFontMetrics metrics(titleFont);
    const int titleBarHeight = metrics.height() + metrics.height() / 2;
    const int width =
        metrics.horizontalAdvance(box.windowTitle()) + kTitleBarBoxes * titleBarHeight;
    auto* pGrid = qobject_cast<QGridLayout*>(box.layout());
    if (!pGrid) return;
    pGrid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                   pGrid->rowCount(), 0, 1, pGrid->columnCount());
}

QWidget* ActiveWindowWidget() {
    if (QWidget* pModal = QApplication::activeModalWidget()) return pModal;
    CWnd* pMain = CDialog::GetMainWnd();
    return pMain ? QtWidget(*pMain) : nullptr;
}

}  // namespace

int QtMessageBoxService::Show(const CString& strText, UINT nType) {
    const ButtonSet& set = ButtonSetFor(nType);
    CString strTitle;
    strTitle.LoadString(AFX_IDS_APP_TITLE);

    QMessageBox box(set.icon, ToQString(strTitle), ToQString(strText), QMessageBox::NoButton,
                    ActiveWindowWidget());
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    ApplyDialogColors(&box);
    for (const Answer& answer : set.answers) {
        // Plain text buttons, as the classic message box has, whatever the desktop theme.
        box.addButton(answer.button)->setIcon(QIcon());
    }
    FitTitle(box);
    box.setDefaultButton(set.answers.front().button);
    box.exec();

    const QMessageBox::StandardButton chosen = box.standardButton(box.clickedButton());
    for (const Answer& answer : set.answers) {
        if (answer.button == chosen) return answer.nResult;
    }
    // Closed without a button (only possible where Escape has no button to press).
    return set.answers.back().nResult;
}

void QtMessageBoxService::Beep() { QApplication::beep(); }
