#pragma once

#include <QStyledItemDelegate>

class CWnd;
class QAbstractItemView;

// The rows of an owner-drawn list box (LBS_OWNERDRAWFIXED): the style draws each row's
// background, selection and focus, and the list's dialog draws its texts (CWnd::OnDrawItem)
// on a QtPaintDC. Every row has the height of a row of text and the width the dialog gives
// (CListBox::SetHorizontalExtent), over which the list scrolls.
class OwnerDrawDelegate final : public QStyledItemDelegate {
public:
    // owner must outlive the delegate; pView owns it.
    OwnerDrawDelegate(CWnd& owner, int nID, QAbstractItemView* pView);

    void paint(QPainter* pPainter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    void SetExtent(int cxExtent);

private:
    CWnd& m_owner;
    int m_nID;
    int m_cxExtent = 0;
    mutable int m_nRowHeight = -1;
};
