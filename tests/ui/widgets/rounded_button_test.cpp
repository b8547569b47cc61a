#include <QApplication>
#include <QEnterEvent>
#include <QTest>
#include <gtest/gtest.h>

#include "ui/widgets/rounded_button.h"

TEST(RoundedRect, CornersAreQuadraticArcsBetweenStraightEdges)
{
    // A 132 x 34 button with radius 16: top edge straight from x = 9 to 123, sides from y = 9 to 25.
    const QPainterPath path = rounded_rect(1, 1, 131, 33, 16);
    // Qt keeps each quadratic arc as a cubic one: a curve element and two data elements.
    ASSERT_EQ(path.elementCount(), 1 + 4 * (1 + 3));
    EXPECT_EQ(QPointF(path.elementAt(0)), QPointF(9, 1));
    EXPECT_EQ(QPointF(path.elementAt(1)), QPointF(123, 1));
    EXPECT_EQ(QPointF(path.elementAt(4)), QPointF(131, 9));
    EXPECT_EQ(QPointF(path.elementAt(5)), QPointF(131, 25));
    // The arc's middle lies r/8 = 2 pixels in from each edge, at (129, 3).
    EXPECT_TRUE(path.contains(QPointF(128.6, 3.4)));
    EXPECT_FALSE(path.contains(QPointF(129.4, 2.6)));
    EXPECT_TRUE(path.contains(QPointF(66, 17)));
    EXPECT_FALSE(path.contains(QPointF(1.5, 1.5)));
}

TEST(RoundedButton, CommandRunsOnPressNotRelease)
{
    QWidget parent;
    int runs = 0;
    RoundedButton button(&parent, "Go", [&] { ++runs; });
    EXPECT_EQ(button.size(), QSize(130, 34));
    EXPECT_EQ(button.focusPolicy(), Qt::NoFocus);

    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(60, 17));
    EXPECT_EQ(runs, 1);
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(60, 17));
    EXPECT_EQ(runs, 1);
    // The corners outside the rounded shape react too.
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(0, 0));
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(0, 0));
    EXPECT_EQ(runs, 2);
    QTest::mousePress(&button, Qt::RightButton, {}, QPoint(60, 17));
    EXPECT_EQ(runs, 2);
    QTest::keyClick(&button, Qt::Key_Space);
    EXPECT_EQ(runs, 2);
}

TEST(RoundedButton, HoverSwapsTheFill)
{
    QWidget parent;
    RoundedButton button(&parent, "Go", nullptr, 130, 34, 16, QColor("#242428"), QColor("#f4f4f4"), QColor("#303036"),
                         QColor("#303035"));
    EXPECT_EQ(button.current_fill(), QColor("#242428"));
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(&button, &enter);
    EXPECT_EQ(button.current_fill(), QColor("#303036"));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&button, &leave);
    EXPECT_EQ(button.current_fill(), QColor("#242428"));
}

TEST(RoundedButton, ShowsTheParentBackgroundOutsideTheShape)
{
    QWidget parent;
    QPalette palette = parent.palette();
    palette.setColor(QPalette::Window, QColor("#19191b"));
    parent.setPalette(palette);
    RoundedButton button(&parent, "A much longer text than fits", nullptr);
    const QImage image = button.grab().toImage();
    EXPECT_EQ(image.pixelColor(0, 0), QColor("#19191b"));
    EXPECT_EQ(image.pixelColor(65, 4), QColor("#f4f4f4"));
}
