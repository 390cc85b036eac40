/*
 * Paints list rows in two steps: the style draws the row without its text, then the owner window
 * draws the contents through a QtPaintDC on the same painter. Row sizes combine a width set by
 * SetExtent with a height measured once; changing the width tells the view that its size hints are
 * out of date.
 */
#include "framework/gui/qt/OwnerDrawDelegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>

#include "framework/gui/CWnd.h"
#include "framework/gui/GuardedCall.h"
#include "framework/gui/OwnerDrawItem.h"
#include "framework/gui/qt/QtPaintDC.h"

OwnerDrawDelegate::OwnerDrawDelegate(CWnd& owner, int nID, QAbstractItemView* pView)
    : QStyledItemDelegate(pView), m_owner(owner), m_nID(nID) {}

void OwnerDrawDelegate::paint(QPainter* pPainter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    // The row's text stays the item's, for the keyboard and screen readers; the owner draws
    // what the row shows.
    opt.text.clear();
    const QStyle* pStyle = opt.widget ? opt.widget->style() : QApplication::style();
    pStyle->drawControl(QStyle::CE_ItemViewItem, &opt, pPainter, opt.widget);

    const bool bSelected = opt.state & QStyle::State_Selected;
    // The clip, font and pen set for this row must not carry over to the next, so the painter's
    // state is put back after the owner has drawn.
    pPainter->save();
    pPainter->setClipRect(opt.rect);
    pPainter->setFont(opt.font);
    pPainter->setPen(opt.palette.color(bSelected ? QPalette::HighlightedText : QPalette::Text));
    QtPaintDC dc(*pPainter);
    const QRect rect = opt.rect;
    // QRect's right and bottom are the last pixels inside, while the item takes the edges just
    // past them: a row 100 wide at left 0 has right() 99 and passes 100.
    const OwnerDrawItem item{&dc,
                             index.row(),
                             static_cast<DWORD_PTR>(index.data(Qt::UserRole).toULongLong()),
                             {rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1},
                             bSelected ? TRUE : FALSE};
    GuardedCall([&] { m_owner.OnDrawItem(m_nID, item); });
    pPainter->restore();
}

QSize OwnerDrawDelegate::sizeHint(const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    // -1 means not measured yet; the first row asked about sets the height for all rows.
    if (m_nRowHeight < 0) m_nRowHeight = QStyledItemDelegate::sizeHint(option, index).height();
    return {m_cxExtent, m_nRowHeight};
}

void OwnerDrawDelegate::SetExtent(int cxExtent) {
    if (cxExtent == m_cxExtent) return;
    m_cxExtent = cxExtent;
    // The list lays its rows out again later, so this may come while a row is being drawn.
    const auto* pView = static_cast<const QAbstractItemView*>(parent());
    if (pView->model()->rowCount() > 0) Q_EMIT sizeHintChanged(pView->model()->index(0, 0));
}
