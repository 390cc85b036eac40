/*
 * Lays out template texts on a small in-memory page and checks the division into lines and pages,
 * then the drawing itself. Paginate measures against the device context and fixes the pages; the
 * page count, lines and headings are read, and a page is drawn, only after it. Pages are numbered
 * from 1.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <string>
#include <vector>

#include "framework/gui/qt/QtPaintDC.h"
#include "ui/TemplatePrintout.h"

namespace {

std::vector<CString> LineList(int nCount, const std::string& strStem) {
    std::vector<CString> lines;
    for (int i = 1; i <= nCount; ++i) lines.emplace_back(strStem + std::to_string(i));
    return lines;
}

// The separator goes before each line but the first, so {"a", "b"} with "\r\n" gives "a\r\nb" with
// none at the end.
CString Joined(const std::vector<CString>& lines, const char* pszSeparator) {
    std::string joined;
    for (size_t i = 0; i < lines.size(); ++i) joined += (i ? pszSeparator : "") + lines[i].str();
    return CString(std::move(joined));
}

// A small page, so that a few dozen lines take several pages.
class TemplatePrintoutTest : public ::testing::Test {
protected:
    TemplatePrintoutTest()
        : m_page(480, 320, QImage::Format_RGB32), m_painter(&m_page), m_dc(m_painter) {
        // A new QImage has undefined contents; without the white ground, counting dark pixels
        // would mean nothing.
        m_page.fill(Qt::white);
    }

    QImage m_page;
    QPainter m_painter;
    QtPaintDC m_dc;
};

TEST_F(TemplatePrintoutTest, EachTemplateFollowsItsLabelAcrossFullPages) {
    const std::string strLong(300, 'x');
    TemplatePrintout printout("/home/me/Shape.qmk",
                              {{"H-file Header:", CString("// h\t1\r\n" + strLong)},
                               {"CPP-file Header:", Joined(LineList(40, "// cpp "), "\r\n")}});
    const int nPages = printout.Paginate(m_dc);
    ASSERT_GE(nPages, 3);
    EXPECT_EQ(printout.PageCount(), nPages);

    std::vector<CString> all;
    for (int nPage = 1; nPage <= nPages; ++nPage) {
        SCOPED_TRACE(nPage);
        const std::vector<CString>& lines = printout.PageLines(nPage);
        if (nPage < nPages) {
            // Only the last page may be short; the others hold as many lines as the first.
            EXPECT_EQ(lines.size(), printout.PageLines(1).size());
        }
        EXPECT_LE(lines.size(), printout.PageLines(1).size());
        EXPECT_EQ(
            printout.PageHeading(nPage).str(),
            "/home/me/Shape.qmk - Page " + std::to_string(nPage) + " of " + std::to_string(nPages));
        all.insert(all.end(), lines.begin(), lines.end());
    }
    ASSERT_GT(all.size(), 4u);
    EXPECT_EQ(all[0].str(), "H-file Header:");
    // "// h" fills columns 0 to 3, so the tab adds four blanks and the "1" lands in column 8.
    EXPECT_EQ(all[1].str(), "// h    1") << "tabs stand every eight columns";
    // The long line is cut at the page's width, nothing lost.
    size_t nAt = 2;
    std::string strJoined;
    // Starts at index 2, past the label and the tabbed line, and gathers the pieces of the long
    // line; the empty line after the template starts with no 'x' and ends the loop.
    while (all[nAt].view().starts_with('x')) {
        EXPECT_LT(all[nAt].str().size(), strLong.size());
        strJoined += all[nAt++].str();
    }
    EXPECT_EQ(strJoined, strLong);
    EXPECT_EQ(all[nAt++].str(), "");
    EXPECT_EQ(all[nAt++].str(), "CPP-file Header:");
    EXPECT_EQ(Joined({all.begin() + static_cast<std::ptrdiff_t>(nAt), all.end()}, "\n").str(),
              Joined(LineList(40, "// cpp "), "\n").str());
}

TEST_F(TemplatePrintoutTest, APageIsDrawnInInkAndEmptyTemplatesStillGiveOnePage) {
    TemplatePrintout printout("Quillmark1", {{"H-file Header:", ""}, {"CPP-file Header:", ""}});
    EXPECT_EQ(printout.Paginate(m_dc), 1);
    // An empty template still takes one empty line; the second empty line here parts it from the
    // next label.
    EXPECT_EQ(printout.PageLines(1),
              (std::vector<CString>{"H-file Header:", "", "", "CPP-file Header:", ""}));
    printout.DrawPage(m_dc, 1);
    // Painting on the image has to be finished before its pixels are read.
    m_painter.end();
    int nInk = 0;
    for (int y = 0; y < m_page.height(); ++y) {
        for (int x = 0; x < m_page.width(); ++x) nInk += qGray(m_page.pixel(x, y)) < 128;
    }
    EXPECT_GT(nInk, 200) << "heading and labels are drawn";
}

}  // namespace
