#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <vector>

class QPainter;

// The printed pages of a document window: each header template under its label, in a
// fixed-width font, every page headed by the document's file name and its page number. Long
// lines wrap at the page's width; tabs stand every eight columns, as in the edit boxes.
class TemplatePrintout {
public:
    struct Section {
        QString strLabel;
        QString strText;  // lines joined by LF
    };

    TemplatePrintout(QString strFileName, std::vector<Section> sections);

    // Lays the sections out for the pages of pPainter's device and returns how many there are.
    int Paginate(QPainter& painter);
    int PageCount() const { return static_cast<int>(m_pages.size()); }

    // The lines of page nPage (from 1), after its heading; labels are drawn bold.
    const QStringList& PageLines(int nPage) const { return m_pages[Index(nPage)].lines; }
    QString PageHeading(int nPage) const;

    void DrawPage(QPainter& painter, int nPage) const;

    static QFont PrintFont();

private:
    struct Line {
        QString strText;
        bool bLabel;
    };
    struct Page {
        QStringList lines;
        std::vector<bool> labels;
    };

    std::vector<Line> LaidOutLines(int nColumns) const;
    static size_t Index(int nPage) { return static_cast<size_t>(nPage - 1); }

    QString m_strFileName;
    std::vector<Section> m_sections;
    std::vector<Page> m_pages;
};
