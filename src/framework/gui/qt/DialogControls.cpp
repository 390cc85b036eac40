/*
 * Turns a dialog template into live widgets and routes their signals to the owning window. The
 * static Build sets the window's font before the constructor derives the dialog units from it; the
 * constructor then creates the controls in template order and stores each in m_items with its
 * template entry, its control object and its group number. Label buddies and tab order are set
 * once all controls exist, since they link one control to a later one. Signal handlers and the
 * keyboard filter come back through m_items, by index or by a scan.
 */
#include "framework/gui/qt/DialogControls.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMetaMethod>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <cstdlib>

#include "framework/gui/CButton.h"
#include "framework/gui/CWnd.h"
#include "framework/gui/ControlObjects.h"
#include "framework/gui/DialogTemplate.h"
#include "framework/gui/GuardedCall.h"
#include "framework/gui/qt/AutoRadioButton.h"
#include "framework/gui/qt/ClassicTextStyle.h"
#include "framework/gui/qt/DialogKeyboard.h"
#include "framework/gui/qt/OwnerDrawDelegate.h"
#include "framework/gui/qt/QtDialogColors.h"
#include "framework/gui/qt/QtNative.h"
#include "framework/gui/qt/QtText.h"
#include "framework/gui/qt/ResourceImages.h"
#include "framework/gui/qt/TabStopDelegate.h"

namespace {

constexpr int kListTabStopDialogUnits = 32;
// Between a label widened to its text and the control it pushes aside, and the least room
// between that control and the dialog's edge.
constexpr int kLabelGapDialogUnits = 2;
constexpr int kDialogMarginDialogUnits = 4;

bool Has(const DialogControl& control, UINT nStyle) { return (control.nStyle & nStyle) != 0; }

QAbstractButton* CreatePushButton(const DialogControl& control, QWidget* pParent) {
    auto* pButton = new QPushButton(ToQString(control.pszText), pParent);
    pButton->setAutoDefault(true);
    pButton->setDefault(control.kind == ControlKind::DefPushButton);
    return pButton;
}

QWidget* CreateEdit(const DialogControl& control, QWidget* pParent) {
    if (!Has(control, ES_MULTILINE)) {
        auto* pEdit = new QLineEdit(pParent);
        pEdit->setFrame(Has(control, WS_BORDER));
        return pEdit;
    }
    auto* pEdit = new QPlainTextEdit(pParent);
    pEdit->setTabChangesFocus(true);
    pEdit->setLineWrapMode(Has(control, WS_HSCROLL | ES_AUTOHSCROLL) ? QPlainTextEdit::NoWrap
                                                                     : QPlainTextEdit::WidgetWidth);
    pEdit->setHorizontalScrollBarPolicy(Has(control, WS_HSCROLL) ? Qt::ScrollBarAlwaysOn
                                                                 : Qt::ScrollBarAlwaysOff);
    pEdit->setVerticalScrollBarPolicy(Has(control, WS_VSCROLL) ? Qt::ScrollBarAlwaysOn
                                                               : Qt::ScrollBarAlwaysOff);
    if (!Has(control, WS_BORDER)) pEdit->setFrameShape(QFrame::NoFrame);
    return pEdit;
}

QWidget* CreateComboBox(const DialogControl& control, QWidget* pParent) {
    auto* pCombo = new QComboBox(pParent);
    if (Has(control, CBS_DROPDOWN)) {
        pCombo->setEditable(true);
        pCombo->setInsertPolicy(QComboBox::NoInsert);
        pCombo->setCompleter(nullptr);
        // Qt selects an item whose text the user has typed when the field loses the focus;
        // the platform leaves the selection alone until the user picks from the list.
        QObject::disconnect(pCombo->lineEdit(),
                            QMetaMethod::fromSignal(&QLineEdit::editingFinished), pCombo,
                            QMetaMethod());
    }
    for (const char* pszItem : control.items) pCombo->addItem(ToQString(pszItem));
    // Qt selects the first item added to an empty list; the control is to start with no selection.
    pCombo->setCurrentIndex(-1);
    return pCombo;
}

QWidget* CreateListBox(const DialogControl& control, QWidget* pParent, const DialogUnits& units,
                       CWnd& owner) {
    auto* pList = new QListWidget(pParent);
    pList->setSelectionMode(QAbstractItemView::SingleSelection);
    pList->setHorizontalScrollBarPolicy(Has(control, WS_HSCROLL) ? Qt::ScrollBarAsNeeded
                                                                 : Qt::ScrollBarAlwaysOff);
    pList->setVerticalScrollBarPolicy(Has(control, WS_VSCROLL) ? Qt::ScrollBarAsNeeded
                                                               : Qt::ScrollBarAlwaysOff);
    if (!Has(control, WS_BORDER)) pList->setFrameShape(QFrame::NoFrame);
    if (Has(control, LBS_OWNERDRAWFIXED)) {
        pList->setUniformItemSizes(true);
        // The view does not own its delegate; pList as parent frees it. Owner drawing goes before
        // tab stops when both styles are set.
        pList->setItemDelegate(new OwnerDrawDelegate(owner, control.nID, pList));
    } else if (Has(control, LBS_USETABSTOPS)) {
        pList->setItemDelegate(
            new TabStopDelegate(units.ToPixelsX(kListTabStopDialogUnits), pList));
    }
    return pList;
}

QWidget* CreateStatic(const DialogControl& control, QWidget* pParent) {
    auto* pLabel = new QLabel(ToQString(control.pszText), pParent);
    // Qt would otherwise guess the format and could read a text with tags as rich text.
    pLabel->setTextFormat(Qt::PlainText);
    pLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return pLabel;
}

QWidget* CreateGroupBox(const DialogControl& control, QWidget* pParent) {
    auto* pGroup = new QGroupBox(ToQString(control.pszText), pParent);
    // The frame is drawn around sibling controls; clicks go through to them.
    pGroup->setAttribute(Qt::WA_TransparentForMouseEvents);
    return pGroup;
}

// The control's text names the icon resource, as the main frame's title bar shows it.
QWidget* CreateIcon(const DialogControl& control, QWidget* pParent) {
    auto* pLabel = new QLabel(pParent);
    pLabel->setPixmap(ResourceIcon(static_cast<UINT>(std::atoi(control.pszText))).pixmap(32, 32));
    pLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return pLabel;
}

// Build uses the result untested, so a new ControlKind needs a case here.
QWidget* CreateWidget(const DialogControl& control, QWidget* pParent, const DialogUnits& units,
                      CWnd& owner) {
    switch (control.kind) {
        case ControlKind::PushButton:
        case ControlKind::DefPushButton:
            return CreatePushButton(control, pParent);
        case ControlKind::AutoCheckBox:
            return new QCheckBox(ToQString(control.pszText), pParent);
        case ControlKind::AutoRadioButton: {
            auto* pRadio = new AutoRadioButton(ToQString(control.pszText), pParent);
            // Qt would treat all radio buttons of the window as one exclusive set; here a group
            // follows WS_GROUP, and CheckRadioInGroup clears the others on a click.
            pRadio->setAutoExclusive(false);
            return pRadio;
        }
        case ControlKind::Edit:
            return CreateEdit(control, pParent);
        case ControlKind::ComboBox:
            return CreateComboBox(control, pParent);
        case ControlKind::ListBox:
            return CreateListBox(control, pParent, units, owner);
        case ControlKind::Static:
            return CreateStatic(control, pParent);
        case ControlKind::GroupBox:
            return CreateGroupBox(control, pParent);
        case ControlKind::Icon:
            return CreateIcon(control, pParent);
    }
    return nullptr;
}

// Labels, check boxes and radio buttons whose text is wider in the desktop's font than in
// the font the template was laid out for.
bool WidensToItsText(ControlKind kind) {
    return kind == ControlKind::Static || kind == ControlKind::AutoCheckBox ||
           kind == ControlKind::AutoRadioButton;
}

// The controls whose labels the classic dialogs grey with an emboss when disabled.
bool HasClassicLabel(ControlKind kind) {
    return kind != ControlKind::Edit && kind != ControlKind::ComboBox &&
           kind != ControlKind::ListBox && kind != ControlKind::Icon;
}

bool TakesFocus(ControlKind kind) {
    return kind != ControlKind::Static && kind != ControlKind::GroupBox &&
           kind != ControlKind::Icon;
}

}  // namespace

std::unique_ptr<DialogControls> DialogControls::Build(const DialogTemplate& rTemplate, CWnd& wnd) {
    QWidget* pWindow = QtWidget(wnd);
    pWindow->setFont(DialogUnits::TemplateFont(rTemplate));
    ApplyDialogColors(pWindow);
    auto pControls = std::make_unique<DialogControls>(rTemplate, pWindow, &wnd);
    pWindow->resize(pControls->Units().ToPixels(rTemplate.cx, rTemplate.cy));
    return pControls;
}

DialogControls::DialogControls(const DialogTemplate& rTemplate, QWidget* pWindow, CWnd* pWnd)
    : m_rTemplate(rTemplate),
      m_units(pWindow->font()),
      m_pKeyboard(std::make_unique<DialogKeyboard>([this] { return TabOrder(); })) {
    Build(pWindow, pWnd);
    LinkLabelsToBuddies();
    SetTabOrder();
}

DialogControls::~DialogControls() {
    // Runs while m_items and the keyboard filter still exist, which the widgets' handlers refer
    // to. A widget its parent has already destroyed reads as null here, and deleting null does
    // nothing.
    for (Item& item : m_items) delete item.pWidget.data();
}

void DialogControls::Build(QWidget* pWindow, CWnd* pWnd) {
    size_t nGroup = 0;
    m_items.reserve(m_rTemplate.controls.size());
    for (const DialogControl& control : m_rTemplate.controls) {
        // The first control opens group 0 whether or not it has WS_GROUP: with the style on the
        // first and third of four controls the groups are 0, 0, 1, 1.
        if (Has(control, WS_GROUP) && !m_items.empty()) ++nGroup;
        QWidget* pWidget = CreateWidget(control, pWindow, m_units, *pWnd);
        if (HasClassicLabel(control.kind)) pWidget->setStyle(ClassicTextStyle::Instance());
        pWidget->setGeometry(m_units.ToPixels(control.x, control.y, control.cx, control.cy));
        if (control.kind == ControlKind::ComboBox) {
            // The template's height includes the dropped-down list.
            const int fieldHeight = pWidget->sizeHint().height();
            pWidget->resize(pWidget->width(), fieldHeight);
            const int rowHeight = pWidget->fontMetrics().height();
            // With a template height of 120 pixels, a field of 24 and rows of 16, the list shows
            // (120 - 24) / 16 = 6 rows. A template that leaves no room for a list still gets one
            // row.
            static_cast<QComboBox*>(pWidget)->setMaxVisibleItems(
                std::max(1, (m_units.ToPixelsY(control.cy) - fieldHeight) / rowHeight));
        }
        const bool bTabStop = Has(control, WS_TABSTOP);
        // A control that takes the focus but is no tab stop can still be reached by a click;
        // labels, group boxes and icons get no focus at all.
        pWidget->setFocusPolicy(!TakesFocus(control.kind) ? Qt::NoFocus
                                : bTabStop                ? Qt::StrongFocus
                                                          : Qt::ClickFocus);
        pWidget->setEnabled(!Has(control, WS_DISABLED));
        pWidget->setVisible(!Has(control, WS_HIDDEN));
        pWidget->installEventFilter(m_pKeyboard.get());
        // The field inside an editable combo box is a widget of its own, whose events a filter on
        // the combo box does not see.
        if (auto* pCombo = qobject_cast<QComboBox*>(pWidget); pCombo && pCombo->lineEdit()) {
            pCombo->lineEdit()->installEventFilter(m_pKeyboard.get());
        }

        std::unique_ptr<CWnd> pObject = CreateControlObject(control.kind);
        QtAttach(*pObject, pWidget);
        pObject->SetOwner(pWnd);
        m_items.push_back({&control, pWidget, std::move(pObject), nGroup});
        ConnectNotifications(m_items.size() - 1, pWnd);
    }
    // Later siblings lie above earlier ones, so a group box listed after its contents would cover
    // them. Lowering waits until all widgets exist.
    for (Item& item : m_items) {
        if (item.pControl->kind == ControlKind::GroupBox) item.pWidget->lower();
    }
    WidenClippedTexts();
}

// A text stays in the template's font: its control takes the room to its right, and when
// that is not enough, the control beside it (a combo box after its label) moves right, as far
// as the room on its own right (up to the next control, or the dialog's margin) allows.
void DialogControls::WidenClippedTexts() {
    // Example in pixels: a label at x 10 is 50 wide and needs 80; a combo box stands at 64, 60
    // wide; the dialog is 200 wide, with a margin of 8 and a gap of 4. The label may grow to 54;
    // the combo box has 200 - 8 - 124 = 68 to spare and moves by 80 + 4 - 54 = 30 to 94. The label
    // becomes 80 wide and ends 4 before it.
    for (Item& item : m_items) {
        if (!WidensToItsText(item.pControl->kind)) continue;
        QWidget* pWidget = item.pWidget;
        const int templateWidth = pWidget->width();
        const int needed = pWidget->sizeHint().width();
        if (needed <= templateWidth) continue;
        const int edge = m_units.ToPixelsX(m_rTemplate.cx);
        Item* pNeighbour = NeighbourToTheRight(item);
        // Never less than the template's width: a neighbour may start on the control's last pixel,
        // and the clamp below needs its bounds in order.
        int widest =
            std::max(templateWidth, (pNeighbour ? pNeighbour->pWidget->x() : edge) - pWidget->x());
        if (needed > widest && pNeighbour) {
            QWidget* pBeside = pNeighbour->pWidget;
            const Item* pFurther = NeighbourToTheRight(*pNeighbour);
            // right() is the last pixel inside the rectangle, hence the + 1. A negative room
            // counts as none in the clamp.
            const int room = (pFurther ? pFurther->pWidget->x()
                                       : edge - m_units.ToPixelsX(kDialogMarginDialogUnits)) -
                             (pBeside->geometry().right() + 1);
            const int shift = std::clamp(needed + m_units.ToPixelsX(kLabelGapDialogUnits) - widest,
                                         0, std::max(0, room));
            pBeside->move(pBeside->x() + shift, pBeside->y());
            widest += shift;
        }
        pWidget->resize(std::clamp(needed, templateWidth, widest), pWidget->height());
    }
}

// Finds the control with the smallest left edge among those that start at or beyond this one's
// right edge and share at least one pixel row with it. It reads the live geometry, so earlier
// shifts count. Group boxes are skipped because they surround controls; hidden controls do count.
// Returns null when nothing stands there.
DialogControls::Item* DialogControls::NeighbourToTheRight(const Item& item) {
    const QRect rect = item.pWidget->geometry();
    Item* pNearest = nullptr;
    for (Item& other : m_items) {
        const QRect otherRect = other.pWidget->geometry();
        if (&other == &item || other.pControl->kind == ControlKind::GroupBox) continue;
        if (otherRect.left() >= rect.right() && otherRect.top() <= rect.bottom() &&
            otherRect.bottom() >= rect.top() &&
            (!pNearest || otherRect.left() < pNearest->pWidget->x())) {
            pNearest = &other;
        }
    }
    return pNearest;
}

void DialogControls::ConnectNotifications(size_t nIndex, CWnd* pWnd) {
    const Item& item = m_items[nIndex];
    const DialogControl& control = *item.pControl;
    QWidget* pWidget = item.pWidget;
    const int nID = control.nID;
    auto notify = [pWnd, nID](UINT nCode) {
        GuardedCall([&] { pWnd->OnControlNotify(nID, nCode); });
    };

    if (control.kind == ControlKind::AutoRadioButton) {
        static_cast<AutoRadioButton*>(pWidget)->m_onArrow = [this, nIndex](int nStep) {
            MoveInRadioGroup(nIndex, nStep);
        };
    }
    if (auto* pButton = qobject_cast<QAbstractButton*>(pWidget)) {
        const bool bRadio = control.kind == ControlKind::AutoRadioButton;
        // clicked comes from the user or from click(), not from setChecked, so a check set by the
        // program raises no notification. The button is also the connection's context, which ends
        // the connection with it.
        QObject::connect(pButton, &QAbstractButton::clicked, pButton,
                         [this, nIndex, bRadio, notify] {
                             // The group is put in order first, so that the window's handler finds
                             // the other buttons already cleared.
                             if (bRadio) CheckRadioInGroup(m_items[nIndex]);
                             notify(BN_CLICKED);
                         });
    } else if (auto* pLine = qobject_cast<QLineEdit*>(pWidget)) {
        // textChanged also reports setText, so a program's change of a single-line edit reaches
        // the window as EN_CHANGE, unlike a multi-line one.
        QObject::connect(pLine, &QLineEdit::textChanged, pLine, [notify] { notify(EN_CHANGE); });
    } else if (auto* pText = qobject_cast<QPlainTextEdit*>(pWidget)) {
        // The program's changes are made with the widget's signals blocked: only the user's
        // edits reach here.
        QObject::connect(pText, &QPlainTextEdit::textChanged, pText,
                         [notify] { notify(EN_CHANGE); });
    } else if (auto* pCombo = qobject_cast<QComboBox*>(pWidget)) {
        // activated reports the user's choice, even of the item already selected, and not
        // setCurrentIndex.
        QObject::connect(pCombo, &QComboBox::activated, pCombo,
                         [notify] { notify(CBN_SELCHANGE); });
        if (QLineEdit* pField = pCombo->lineEdit()) {
            QObject::connect(pField, &QLineEdit::textEdited, pCombo,
                             [notify] { notify(CBN_EDITCHANGE); });
        }
    } else if (auto* pList = qobject_cast<QListWidget*>(pWidget);
               pList && Has(control, LBS_NOTIFY)) {
        QObject::connect(pList, &QListWidget::itemSelectionChanged, pList,
                         [notify] { notify(LBN_SELCHANGE); });
        QObject::connect(pList, &QListWidget::itemDoubleClicked, pList,
                         [notify] { notify(LBN_DBLCLK); });
    }
}

void DialogControls::LinkLabelsToBuddies() {
    for (size_t i = 0; i < m_items.size(); ++i) {
        auto* pLabel = qobject_cast<QLabel*>(m_items[i].pWidget.data());
        // An icon is a QLabel too; its kind keeps it out.
        if (!pLabel || m_items[i].pControl->kind != ControlKind::Static) continue;
        // A label's mnemonic moves the focus to the next tab stop after it.
        QWidget* pBuddy = nullptr;
        // The search passes over controls without WS_TABSTOP and takes the first with it, even if
        // that one is disabled or hidden at the moment; a label after the last tab stop finds
        // none.
        for (size_t j = i + 1; j < m_items.size() && !pBuddy; ++j) {
            if (Has(*m_items[j].pControl, WS_TABSTOP)) pBuddy = m_items[j].pWidget;
        }
        if (pBuddy && pLabel->text().contains(u'&')) {
            pLabel->setBuddy(pBuddy);
        } else {
            // A label without a buddy shows its text without the markers.
            pLabel->setText(WithoutMnemonics(pLabel->text()));
        }
    }
}

void DialogControls::SetTabOrder() {
    QWidget* pPrevious = nullptr;
    for (const Item& item : m_items) {
        if (item.pWidget->focusPolicy() == Qt::NoFocus) continue;
        // Each call places one widget after the one before, so the pairs must come in template
        // order: B after A, then C after B.
        if (pPrevious) QWidget::setTabOrder(pPrevious, item.pWidget);
        pPrevious = item.pWidget;
    }
}

// Includes labels and other controls that take no focus, because DialogKeyboard also looks for a
// shared mnemonic on labels.
std::vector<QWidget*> DialogControls::TabOrder() const {
    std::vector<QWidget*> widgets;
    for (const Item& item : m_items) {
        if (item.pWidget) widgets.push_back(item.pWidget);
    }
    return widgets;
}

// When several controls share an ID, the first in template order is found; null when none has it.
// The item keeps ownership of the object.
CWnd* DialogControls::Find(int nID) const {
    for (const Item& item : m_items) {
        if (item.pControl->nID == nID) return item.pObject.get();
    }
    return nullptr;
}

CWnd* DialogControls::FirstTabStop() const {
    for (const Item& item : m_items) {
        QWidget* pWidget = item.pWidget;
        // isHidden instead of isVisible, because no control is visible before the window is shown
        // and the first focus may be wanted by then.
        if (Has(*item.pControl, WS_TABSTOP) && pWidget && pWidget->isEnabled() &&
            !pWidget->isHidden()) {
            return item.pObject.get();
        }
    }
    return nullptr;
}
