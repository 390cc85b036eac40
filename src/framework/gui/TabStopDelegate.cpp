/*
 * Draws and measures list rows whose text contains tabs. Painting lets the style draw the row
 * without its text and then lays the text over it with the tab stops set. Measuring adds up the
 * widths of the segments between tabs, using a row height and text widths remembered across calls.
 * Both are kept without regard to the font, so one delegate serves one font.
 */
#include "framework/gui/TabStopDelegate.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QStringList>
#include <QStyle>
#include <QTextOption>

TabStopDelegate::TabStopDelegate(int nTabStop, QObject* pParent)
    : QStyledItemDelegate(pParent), m_nTabStop(nTabStop) {}

void TabStopDelegate::paint(QPainter* pPainter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    const QString text = opt.text;
    // With the text gone, the style draws only the rest of the row, such as the selection
    // background; otherwise the text would appear twice.
    opt.text.clear();
    const QStyle* pStyle = opt.widget ? opt.widget->style() : QApplication::style();
    pStyle->drawControl(QStyle::CE_ItemViewItem, &opt, pPainter, opt.widget);

    const QRect textRect = pStyle->subElementRect(QStyle::SE_ItemViewItemText, &opt, opt.widget);
    QTextOption textOption(Qt::AlignLeft | Qt::AlignVCenter);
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
    // Two average character widths are added as room around the text.
    return {TabbedWidth(option.fontMetrics, text) + 2 * option.fontMetrics.averageCharWidth(),
            m_nRowHeight};
}

int TabStopDelegate::TabbedWidth(const QFontMetrics& metrics, const QString& text) const {
    int x = 0;
    const QStringList segments = text.split(u'\t');
    for (qsizetype i = 0; i < segments.size(); ++i) {
        x += Advance(metrics, segments[i]);
        // Moves to the next stop strictly to the right. With stops 50 apart, x = 30 goes to 50 and
        // x = 50 goes to 100. The last segment has no tab after it. The distance must not be 0, as
        // it is the divisor.
        if (i + 1 < segments.size()) x = (x / m_nTabStop + 1) * m_nTabStop;
    }
    return x;
}

// Rows repeat most of their columns (protections, kinds, types): measure each text once.
int TabStopDelegate::Advance(const QFontMetrics& metrics, const QString& segment) const {
    // Bounds the memory for lists with many distinct texts. Clearing comes before the lookup,
    // because it would invalidate the iterator found there.
    if (m_advances.size() > kMaxRememberedAdvances) m_advances.clear();
    auto found = m_advances.constFind(segment);
    if (found == m_advances.constEnd()) {
        found = m_advances.insert(segment, metrics.horizontalAdvance(segment));
    }
    return *found;
}
