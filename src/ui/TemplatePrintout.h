#pragma once

#include <vector>

#include "framework/core/CString.h"
#include "framework/gui/CDC.h"

// The printed pages of a document window: each header template under its label, in a
// fixed-width font, every page headed by the document's file name and its page number. Long
// lines wrap at the page's width; tabs stand every eight columns, as in the edit boxes.
// Texts are UTF-8.
class TemplatePrintout {
public:
    struct Section {
        CString strLabel;
        CString strText;  // lines ended by CR LF (or LF), as an edit box gives them
    };

    TemplatePrintout(CString strFileName, std::vector<Section> sections);

    // Lays the sections out for the pages of dc and returns how many there are.
    int Paginate(CDC& dc);
    int PageCount() const { return static_cast<int>(m_pages.size()); }

    // The lines of page nPage (from 1), after its heading; labels are drawn bold.
    const std::vector<CString>& PageLines(int nPage) const { return m_pages[Index(nPage)].lines; }
    CString PageHeading(int nPage) const;

    void DrawPage(CDC& dc, int nPage) const;

    // The font of the pages: fixed-width, 10 points.
    static CDC::FontSpec PrintFont(BOOL bBold = FALSE);

private:
    struct Line {
        CString strText;
        bool bLabel;
    };
    struct Page {
        std::vector<CString> lines;
        std::vector<bool> labels;
    };

    std::vector<Line> LaidOutLines(int nColumns) const;
    static size_t Index(int nPage) { return static_cast<size_t>(nPage - 1); }

    CString m_strFileName;
    std::vector<Section> m_sections;
    std::vector<Page> m_pages;
};
