/*
 * Splits labelled UTF-8 texts into pages of fixed-width lines and draws them on a device context.
 * Paginate measures the font, has LaidOutLines split and wrap the texts, and keeps the result in
 * m_pages, which the page count, the headings and DrawPage read. It therefore has to run before
 * them, and again for a page of another size, since drawing does no layout of its own.
 */
#include "ui/TemplatePrintout.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace {

constexpr int kTabColumns = 8;
constexpr int kPrintPointSize = 10;
constexpr int kHeadingLines = 2;  // the heading and a blank line under it
constexpr char kPrintFontFace[] = "DejaVu Sans Mono";

bool IsContinuationByte(char ch) { return (static_cast<unsigned char>(ch) & 0xC0) == 0x80; }

// A line's characters, each as its UTF-8 bytes, with its tabs expanded to the next stop.
std::vector<std::string_view> ExpandedCharacters(std::string_view line) {
    static constexpr std::string_view kBlank = " ";
    std::vector<std::string_view> characters;
    for (size_t i = 0; i < line.size();) {
        size_t nLength = 1;
        while (i + nLength < line.size() && IsContinuationByte(line[i + nLength])) ++nLength;
        if (line[i] == '\t') {
            // The vector's size is the current column, since each entry fills one. A tab at column
            // 3 adds 5 blanks to reach 8, and one at column 8 adds 8 to reach 16.
            do characters.push_back(kBlank);
            while (characters.size() % kTabColumns != 0);
        } else {
            characters.push_back(line.substr(i, nLength));
        }
        i += nLength;
    }
    return characters;
}

// The lines of a text as an edit box shows them: CR LF, a lone CR and a lone LF each end a
// line; the last line may have no line end.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    for (;;) {
        const size_t nEnd = text.find_first_of("\r\n");
        // With no line end left, nEnd is npos and substr takes the whole rest. An empty text so
        // gives one empty line, and a text ending in CR LF gives an empty last line.
        lines.push_back(text.substr(0, nEnd));
        if (nEnd == std::string_view::npos) return lines;
        const bool bCrLf = text.substr(nEnd, 2) == "\r\n";
        text.remove_prefix(nEnd + (bCrLf ? 2 : 1));
    }
}

}  // namespace

TemplatePrintout::TemplatePrintout(CString strFileName, std::vector<Section> sections)
    : m_strFileName(std::move(strFileName)), m_sections(std::move(sections)) {}

CDC::FontSpec TemplatePrintout::PrintFont(BOOL bBold) {
    return {kPrintFontFace, kPrintPointSize, bBold, TRUE};
}

int TemplatePrintout::Paginate(CDC& dc) {
    dc.SelectFont(PrintFont());
    const CDC::FontMetrics metrics = dc.GetFontMetrics();
    const int nColumns = std::max(1, static_cast<int>(dc.GetPageWidth() / metrics.dCharWidth));
    // A page with room for 50 lines holds 48 under its heading. The lower bound of 1 lets a tiny
    // page still take a line.
    const size_t nLinesPerPage = static_cast<size_t>(
        std::max(1, static_cast<int>(dc.GetPageHeight() / metrics.dLineSpacing) - kHeadingLines));
    m_pages.clear();
    for (const Line& line : LaidOutLines(nColumns)) {
        if (m_pages.empty() || m_pages.back().lines.size() >= nLinesPerPage) m_pages.emplace_back();
        m_pages.back().lines.push_back(line.strText);
        m_pages.back().labels.push_back(line.bLabel);
    }
    // Without sections there is still one page, which shows just the heading.
    if (m_pages.empty()) m_pages.emplace_back();
    return PageCount();
}

// Each section: its label, its text's lines cut to the width, and a blank line between them.
std::vector<TemplatePrintout::Line> TemplatePrintout::LaidOutLines(int nColumns) const {
    const auto nWidth = static_cast<size_t>(nColumns);
    std::vector<Line> lines;
    for (const Section& section : m_sections) {
        if (!lines.empty()) lines.push_back({CString(), false});
        lines.push_back({section.strLabel, true});
        for (const std::string_view line : SplitLines(section.strText.view())) {
            const std::vector<std::string_view> characters = ExpandedCharacters(line);
            size_t nAt = 0;
            // Runs once even for an empty line, which so keeps its place on the page. At width 80,
            // 200 characters give pieces of 80, 80 and 40, and exactly 80 give one.
            do {
                std::string piece;
                for (size_t i = nAt; i < std::min(nAt + nWidth, characters.size()); ++i) {
                    piece += characters[i];
                }
                lines.push_back({CString(std::move(piece)), false});
                nAt += nWidth;
            } while (nAt < characters.size());
        }
    }
    return lines;
}

CString TemplatePrintout::PageHeading(int nPage) const {
    return m_strFileName + " - Page " + CString(std::to_string(nPage)) + " of " +
           CString(std::to_string(PageCount()));
}

void TemplatePrintout::DrawPage(CDC& dc, int nPage) const {
    // Before Paginate the count is 0, so every page number is out of range and nothing is drawn.
    if (nPage < 1 || nPage > PageCount()) return;
    const Page& page = m_pages[Index(nPage)];
    dc.SelectFont(PrintFont());
    const CDC::FontMetrics metrics = dc.GetFontMetrics();
    const auto drawLine = [&](size_t nLine, const CString& strText, bool bBold) {
        dc.SelectFont(PrintFont(bBold));
        dc.TextOut(0, metrics.dAscent + static_cast<double>(nLine) * metrics.dLineSpacing, strText);
    };
    drawLine(0, PageHeading(nPage), true);
    for (size_t i = 0; i < page.lines.size(); ++i) {
        drawLine(i + kHeadingLines, page.lines[i], page.labels[i]);
    }
}
