#include "ui/TemplatePrintout.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

constexpr int kTabColumns = 8;
constexpr int kPrintPointSize = 10;
constexpr int kHeadingLines = 2;  // the heading and a blank line under it

QString ExpandTabs(const QString& strLine) {
    QString expanded;
    for (const QChar ch : strLine) {
        if (ch != u'\t') {
            expanded.append(ch);
            continue;
        }
        expanded.append(QString(kTabColumns - expanded.size() % kTabColumns, u' '));
    }
    return expanded;
}

}  // namespace

TemplatePrintout::TemplatePrintout(QString strFileName, std::vector<Section> sections)
    : m_strFileName(std::move(strFileName)), m_sections(std::move(sections)) {}

QFont TemplatePrintout::PrintFont() {
    QFont font(QStringLiteral("DejaVu Sans Mono"), kPrintPointSize);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}

int TemplatePrintout::Paginate(QPainter& painter) {
    const QFontMetricsF metrics(PrintFont(), painter.device());
    const QPaintDevice& device = *painter.device();
    const int nColumns =
        std::max(1, static_cast<int>(device.width() / metrics.horizontalAdvance(u'M')));
    const int nLinesPerPage =
        std::max(1, static_cast<int>(device.height() / metrics.lineSpacing()) - kHeadingLines);
    m_pages.clear();
    for (const Line& line : LaidOutLines(nColumns)) {
        if (m_pages.empty() || m_pages.back().lines.size() >= nLinesPerPage) m_pages.emplace_back();
        m_pages.back().lines.append(line.strText);
        m_pages.back().labels.push_back(line.bLabel);
    }
    if (m_pages.empty()) m_pages.emplace_back();
    return PageCount();
}

// Each section: its label, its text's lines cut to the width, and a blank line between them.
std::vector<TemplatePrintout::Line> TemplatePrintout::LaidOutLines(int nColumns) const {
    std::vector<Line> lines;
    for (const Section& section : m_sections) {
        if (!lines.empty()) lines.push_back({QString(), false});
        lines.push_back({section.strLabel, true});
        for (const QString& strLine : section.strText.split(u'\n')) {
            const QString expanded = ExpandTabs(strLine);
            qsizetype nAt = 0;
            do {
                lines.push_back({expanded.mid(nAt, nColumns), false});
                nAt += nColumns;
            } while (nAt < expanded.size());
        }
    }
    return lines;
}

QString TemplatePrintout::PageHeading(int nPage) const {
    return QStringLiteral("%1 - Page %2 of %3").arg(m_strFileName).arg(nPage).arg(PageCount());
}

void TemplatePrintout::DrawPage(QPainter& painter, int nPage) const {
    if (nPage < 1 || nPage > PageCount()) return;
    const Page& page = m_pages[Index(nPage)];
    QFont font = PrintFont();
    const QFontMetricsF metrics(font, painter.device());
    const double lineSpacing = metrics.lineSpacing();
    const auto drawLine = [&](int nLine, const QString& strText, bool bBold) {
        font.setBold(bBold);
        painter.setFont(font);
        painter.drawText(QPointF(0, metrics.ascent() + nLine * lineSpacing), strText);
    };
    painter.save();
    painter.setPen(Qt::black);
    drawLine(0, PageHeading(nPage), true);
    for (qsizetype i = 0; i < page.lines.size(); ++i) {
        drawLine(static_cast<int>(i) + kHeadingLines, page.lines[i],
                 page.labels[static_cast<size_t>(i)]);
    }
    painter.restore();
}
