#include "framework/gui/qt/TabStopDelegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QTextOption>
#include <algorithm>

TabStopDelegate::TabStopDelegate(int nTabStop, QAbstractItemView* pView)
    : QStyledItemDelegate(pView),
      m_pModel(pView->model()),
      m_font(pView->font()),
      m_nTabStop(std::max(1, nTabStop)) {
    connect(m_pModel, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int nFirst, int nLast) { OnRowsChanged(nFirst, nLast); });
    connect(m_pModel, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& first, const QModelIndex& last) {
                OnRowsChanged(first.row(), last.row());
            });
    connect(m_pModel, &QAbstractItemModel::rowsRemoved, this, [this] { MeasureAllRows(); });
    connect(m_pModel, &QAbstractItemModel::modelReset, this, [this] { MeasureAllRows(); });
    MeasureAllRows();
}

void TabStopDelegate::paint(QPainter* pPainter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    const QString text = opt.text;
    opt.text.clear();
    const QStyle* pStyle = opt.widget ? opt.widget->style() : QApplication::style();
    pStyle->drawControl(QStyle::CE_ItemViewItem, &opt, pPainter, opt.widget);

    const QRect textRect = pStyle->subElementRect(QStyle::SE_ItemViewItemText, &opt, opt.widget);
    QTextOption textOption(Qt::AlignLeft | Qt::AlignVCenter);
    textOption.setTabArray(TabPositions());
    textOption.setTabStopDistance(m_nTabStop);
    textOption.setWrapMode(QTextOption::NoWrap);
    pPainter->save();
    pPainter->setPen(opt.palette.color(
        opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    pPainter->drawText(textRect, text, textOption);
    pPainter->restore();
}

QSize TabStopDelegate::sizeHint(const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    // Every row has the height of the first; widths are measured segment by segment, far
    // cheaper than laying each row out (the list measures every row it holds).
    if (m_nRowHeight < 0) m_nRowHeight = QStyledItemDelegate::sizeHint(option, index).height();
    const QString text = index.data(Qt::DisplayRole).toString();
    return {TabbedWidth(option.fontMetrics, text) + 2 * option.fontMetrics.averageCharWidth(),
            m_nRowHeight};
}

int TabStopDelegate::ColumnStart(size_t nColumn) const {
    if (nColumn < m_columnStarts.size()) return m_columnStarts[nColumn];
    // Past the columns every row has: plain stops after the last of them.
    const size_t nKnown = m_columnStarts.size();
    const int nLast = nKnown == 0 ? 0 : m_columnStarts.back();
    return nLast + static_cast<int>(nColumn - (nKnown == 0 ? 0 : nKnown - 1)) * m_nTabStop;
}

void TabStopDelegate::OnRowsChanged(int nFirst, int nLast) {
    bool bWider = false;
    for (int nRow = nFirst; nRow <= nLast; ++nRow) {
        bWider |= Widen(m_pModel->index(nRow, 0).data(Qt::DisplayRole).toString());
    }
    // The rows drawn so far move to the new stops, and the list's width follows.
    if (bWider) Q_EMIT sizeHintChanged(m_pModel->index(nFirst, 0));
}

void TabStopDelegate::MeasureAllRows() {
    m_columnWidths.clear();
    m_columnStarts.clear();
    OnRowsChanged(0, m_pModel->rowCount() - 1);
}

bool TabStopDelegate::Widen(const QString& text) {
    const QFontMetrics metrics(m_font);
    const QStringList segments = text.split(u'\t');
    // The last text of a row ends it: no column stands behind it.
    const size_t nColumns = static_cast<size_t>(segments.size()) - 1;
    bool bWider = m_columnWidths.size() < nColumns;
    if (bWider) m_columnWidths.resize(nColumns, 0);
    for (size_t i = 0; i < nColumns; ++i) {
        const int nWidth = Advance(metrics, segments[static_cast<qsizetype>(i)]);
        if (nWidth <= m_columnWidths[i]) continue;
        m_columnWidths[i] = nWidth;
        bWider = true;
    }
    if (!bWider) return false;
    // As the classic list does, a text that ends right on a stop moves on to the next one.
    m_columnStarts.assign(1, 0);
    for (const int nWidth : m_columnWidths) {
        m_columnStarts.push_back(((m_columnStarts.back() + nWidth) / m_nTabStop + 1) * m_nTabStop);
    }
    return true;
}

QList<qreal> TabStopDelegate::TabPositions() const {
    QList<qreal> positions;
    for (size_t i = 1; i < m_columnStarts.size(); ++i) positions.append(m_columnStarts[i]);
    return positions;
}

int TabStopDelegate::TabbedWidth(const QFontMetrics& metrics, const QString& text) const {
    const QStringList segments = text.split(u'\t');
    return ColumnStart(static_cast<size_t>(segments.size()) - 1) +
           Advance(metrics, segments.back());
}

// Rows repeat most of their columns (protections, kinds, types): measure each text once.
int TabStopDelegate::Advance(const QFontMetrics& metrics, const QString& segment) const {
    if (m_advances.size() > kMaxRememberedAdvances) m_advances.clear();
    auto found = m_advances.constFind(segment);
    if (found == m_advances.constEnd()) {
        found = m_advances.insert(segment, metrics.horizontalAdvance(segment));
    }
    return *found;
}
