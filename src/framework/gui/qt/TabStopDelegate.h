#pragma once

#include <QFont>
#include <QHash>
#include <QStyledItemDelegate>
#include <vector>

class QAbstractItemView;
class QFontMetrics;

// Draws the rows of a list with their tabs expanded at tab stops nTabStop pixels apart. The
// texts between the tabs form columns, and each column starts at the same stop in every row:
// the first stop past the widest text of the column before it in any row. So the columns line
// up whatever the widths of their texts in the font the list shows them in.
class TabStopDelegate final : public QStyledItemDelegate {
public:
    // Follows the rows of pView's model, measured in pView's font as it is now; pView owns the
    // delegate. The model is held on its own: a list clears it while being destroyed.
    TabStopDelegate(int nTabStop, QAbstractItemView* pView);

    void paint(QPainter* pPainter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Where column nColumn starts, in pixels from the text's left edge.
    int ColumnStart(size_t nColumn) const;

private:
    void OnRowsChanged(int nFirst, int nLast);
    void MeasureAllRows();
    bool Widen(const QString& text);  // TRUE when a column got wider
    QList<qreal> TabPositions() const;
    int TabbedWidth(const QFontMetrics& metrics, const QString& text) const;
    int Advance(const QFontMetrics& metrics, const QString& segment) const;

    static constexpr qsizetype kMaxRememberedAdvances = 4096;
    QAbstractItemModel* m_pModel;
    QFont m_font;
    int m_nTabStop;
    std::vector<int> m_columnWidths;  // the widest text of each column, over all rows
    std::vector<int> m_columnStarts;  // from m_columnWidths
    mutable int m_nRowHeight = -1;
    mutable QHash<QString, int> m_advances;
};
