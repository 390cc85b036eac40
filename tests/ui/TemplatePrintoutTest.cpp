#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QString>
#include <algorithm>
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
    EXPECT_EQ(all[1].str(), "// h    1") << "tabs stand every eight columns";
    // The long line is cut at the page's width, nothing lost.
    size_t nAt = 2;
    std::string strJoined;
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
    EXPECT_EQ(printout.PageLines(1),
              (std::vector<CString>{"H-file Header:", "", "", "CPP-file Header:", ""}));
    printout.DrawPage(m_dc, 1);
    m_painter.end();
    int nInk = 0;
    for (int y = 0; y < m_page.height(); ++y) {
        for (int x = 0; x < m_page.width(); ++x) nInk += qGray(m_page.pixel(x, y)) < 128;
    }
    EXPECT_GT(nInk, 200) << "heading and labels are drawn";
}

// Whatever the length of the first template, the second template's label never ends a page:
// it goes to the next page with its text, and no line is lost.
TEST_F(TemplatePrintoutTest, ALabelNeverEndsAPage) {
    const size_t nLinesPerPage = [&] {
        TemplatePrintout full("d", {{"H-file Header:", Joined(LineList(200, "h"), "\r\n")}});
        full.Paginate(m_dc);
        return full.PageLines(1).size();
    }();
    ASSERT_GT(nLinesPerPage, 3u);
    for (int nLines = 1; nLines <= static_cast<int>(2 * nLinesPerPage); ++nLines) {
        SCOPED_TRACE(nLines);
        TemplatePrintout printout("d", {{"H-file Header:", Joined(LineList(nLines, "h"), "\r\n")},
                                        {"CPP-file Header:", "// cpp"}});
        size_t nAll = 0;
        for (int nPage = 1; nPage <= printout.Paginate(m_dc); ++nPage) {
            const std::vector<CString>& lines = printout.PageLines(nPage);
            ASSERT_FALSE(lines.empty());
            EXPECT_LE(lines.size(), nLinesPerPage);
            EXPECT_NE(lines.back(), CString("CPP-file Header:")) << nPage;
            nAll += lines.size();
        }
        EXPECT_EQ(nAll, static_cast<size_t>(nLines) + 4);  // two labels, a blank, "// cpp"
    }
}

// A name too long for the heading loses its beginning, never the page count, and is cut
// between characters.
TEST_F(TemplatePrintoutTest, ALongNameIsShortenedSoThatThePageCountStays) {
    m_dc.SelectFont(TemplatePrintout::PrintFont());
    const auto nColumns =
        static_cast<size_t>(m_dc.GetPageWidth() / m_dc.GetFontMetrics().dCharWidth);
    const std::string strShort = "/home/me/Shape";
    const std::string strLong =
        "/home/me/" + std::string(40, 'd') + "/\xC3\xA9" + std::string(80, 'e') + "/Shape";
    const struct {
        std::string strName;
        bool bShortened;
    } kRows[] = {{strShort, false}, {strLong, true}};
    for (const auto& row : kRows) {
        SCOPED_TRACE(row.strName);
        TemplatePrintout printout(CString(row.strName), {{"H-file Header:", "// h"}});
        printout.Paginate(m_dc);
        const std::string strHeading = printout.PageHeading(1).str();
        EXPECT_TRUE(strHeading.ends_with("/Shape - Page 1 of 1")) << strHeading;
        const size_t nCharacters = static_cast<size_t>(std::count_if(
            strHeading.begin(), strHeading.end(), [](char ch) { return (ch & 0xC0) != 0x80; }));
        EXPECT_LE(nCharacters, nColumns);
        EXPECT_EQ(strHeading.starts_with("..."), row.bShortened);
        if (row.bShortened) {
            EXPECT_EQ(nCharacters, nColumns) << "as much of the name as fits";
            EXPECT_FALSE(QString::fromStdString(strHeading).contains(QChar::ReplacementCharacter));
        }
    }
}

}  // namespace
