#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "ui/TemplatePrintout.h"

namespace {

QString Lines(int nCount, const QString& strStem) {
    QStringList lines;
    for (int i = 1; i <= nCount; ++i) lines.append(strStem + QString::number(i));
    return lines.join(u'\n');
}

// A small page, so that a few dozen lines take several pages.
class TemplatePrintoutTest : public ::testing::Test {
protected:
    TemplatePrintoutTest() : m_page(480, 320, QImage::Format_RGB32), m_painter(&m_page) {
        m_page.fill(Qt::white);
    }

    QImage m_page;
    QPainter m_painter;
};

TEST_F(TemplatePrintoutTest, EachTemplateFollowsItsLabelAcrossFullPages) {
    const QString strLong = QString(300, u'x');
    TemplatePrintout printout(
        QStringLiteral("/home/me/Shape.qmk"),
        {{QStringLiteral("H-file Header:"), QStringLiteral("// h\t1\n") + strLong},
         {QStringLiteral("CPP-file Header:"), Lines(40, QStringLiteral("// cpp "))}});
    const int nPages = printout.Paginate(m_painter);
    ASSERT_GE(nPages, 3);
    EXPECT_EQ(printout.PageCount(), nPages);

    QStringList all;
    for (int nPage = 1; nPage <= nPages; ++nPage) {
        SCOPED_TRACE(nPage);
        const QStringList& lines = printout.PageLines(nPage);
        if (nPage < nPages) {
            EXPECT_EQ(lines.size(), printout.PageLines(1).size());
        }
        EXPECT_LE(lines.size(), printout.PageLines(1).size());
        EXPECT_EQ(printout.PageHeading(nPage),
                  QStringLiteral("/home/me/Shape.qmk - Page %1 of %2").arg(nPage).arg(nPages));
        all += lines;
    }
    ASSERT_GT(all.size(), 4);
    EXPECT_EQ(all[0], QStringLiteral("H-file Header:"));
    EXPECT_EQ(all[1], QStringLiteral("// h    1")) << "tabs stand every eight columns";
    // The long line is cut at the page's width, nothing lost.
    qsizetype nAt = 2;
    QString strJoined;
    while (all[nAt].startsWith(u'x')) {
        EXPECT_LT(all[nAt].size(), strLong.size());
        strJoined += all[nAt++];
    }
    EXPECT_EQ(strJoined, strLong);
    EXPECT_EQ(all[nAt++], QString());
    EXPECT_EQ(all[nAt++], QStringLiteral("CPP-file Header:"));
    EXPECT_EQ(all.mid(nAt).join(u'\n'), Lines(40, QStringLiteral("// cpp ")));
}

TEST_F(TemplatePrintoutTest, APageIsDrawnInInkAndEmptyTemplatesStillGiveOnePage) {
    TemplatePrintout printout(QStringLiteral("Quillmark1"),
                              {{QStringLiteral("H-file Header:"), QString()},
                               {QStringLiteral("CPP-file Header:"), QString()}});
    EXPECT_EQ(printout.Paginate(m_painter), 1);
    EXPECT_EQ(printout.PageLines(1),
              (QStringList{QStringLiteral("H-file Header:"), QString(), QString(),
                           QStringLiteral("CPP-file Header:"), QString()}));
    printout.DrawPage(m_painter, 1);
    m_painter.end();
    int nInk = 0;
    for (int y = 0; y < m_page.height(); ++y) {
        for (int x = 0; x < m_page.width(); ++x) nInk += qGray(m_page.pixel(x, y)) < 128;
    }
    EXPECT_GT(nInk, 200) << "heading and labels are drawn";
}

}  // namespace
