#include "widgets/tveskhotlabel.h"

#include <QEnterEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(HotLabel, ClickOpensItsUrlThroughTheOpener)
{
    TVeskHotLabel label;
    label.resize(300, 30);
    label.SetCaption(QStringLiteral("www.example.org"));
    label.SetURL(QStringLiteral("https://www.example.org/"));
    QList<QUrl> opened;
    label.SetUrlOpener([&](const QUrl &u) { opened << u; });
    QTest::mouseClick(&label, Qt::LeftButton);
    QTest::mouseClick(&label, Qt::RightButton);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0], QUrl(QStringLiteral("https://www.example.org/")));
    EXPECT_EQ(label.cursor().shape(), Qt::PointingHandCursor);
}

TEST(HotLabel, HighlightFontWhileHovered)
{
    TVeskHotLabel label;
    label.resize(300, 30);
    label.SetCaption(QStringLiteral("link"));
    label.SetFontColor(0xffffff);
    label.SetHighlightFontColor(0x00ffff);
    const QImage plain = label.grab().toImage();
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(&label, &enter);
    EXPECT_TRUE(label.isHighlighted());
    EXPECT_NE(label.grab().toImage(), plain);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&label, &leave);
    EXPECT_FALSE(label.isHighlighted());
    label.SetHighlightURL(false);
    QCoreApplication::sendEvent(&label, &enter);
    EXPECT_FALSE(label.isHighlighted());
}

} // namespace
