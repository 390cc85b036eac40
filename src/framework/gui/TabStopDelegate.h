#pragma once

#include <QHash>
#include <QString>
#include <QStyledItemDelegate>

class QFontMetrics;

// Draws list rows with their tabs expanded at fixed tab stops, nTabStop pixels apart (a list
// box with LBS_USETABSTOPS).
class TabStopDelegate final : public QStyledItemDelegate {
public:
    TabStopDelegate(int nTabStop, QObject* pParent);

    void paint(QPainter* pPainter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int TabbedWidth(const QFontMetrics& metrics, const QString& text) const;
    int Advance(const QFontMetrics& metrics, const QString& segment) const;

    static constexpr qsizetype kMaxRememberedAdvances = 4096;
    int m_nTabStop;
    mutable int m_nRowHeight = -1;
    mutable QHash<QString, int> m_advances;
};
