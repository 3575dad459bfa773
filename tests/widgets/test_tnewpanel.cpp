/*
 * Drives a framed panel inside a parent widget with simulated mouse events and checks its frame
 * geometry, its painted colours and its dragging. A press reaches the panel's OnMouseDown handler,
 * which calls BeginDrag; later moves shift the panel within its parent until a release or a hide
 * ends the drag. The tests share one fixture, whose sizes and press counter the expected numbers
 * are built on.
 */
#include "widgets/tnewpanel.h"
#include "widgets/widgetcolour.h"

#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A 600 x 400 parent with a 200 x 150 panel at (100, 50) whose press starts a drag, as the
// list panel's handler does.
struct PanelFixture : ::testing::Test
{
    QWidget parent;
    TNewPanel *panel = new TNewPanel(&parent);
    QWidget *child = new QWidget(panel);
    int downs = 0;

    void SetUp() override
    {
        parent.resize(600, 400);
        panel->setGeometry(100, 50, 200, 150);
        panel->SetBevelWidth(6);
        panel->SetBorderWidth(4);
        panel->SetBevelInner(TNewPanel::Bevel::Lowered);
        // Has to follow the bevel and border calls, because ClientRect depends on them. The child
        // then covers everything but the frame, so (5, 5) hits the panel itself and (20, 20) hits
        // the child.
        child->setGeometry(panel->ClientRect());
        panel->OnMouseDown = [this](QObject *sender, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
            EXPECT_EQ(sender, panel);
            ++downs;
            panel->BeginDrag();
        };
        parent.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    }

    // Moves the held pointer to a point of the parent, as the panel (which has the mouse) sees it.
    void moveTo(QPoint inParent)
    {
        // The panel shifts during a drag, so the same parent point has different panel coordinates
        // after each move. Converting at the moment of sending keeps the parent point exact.
        QTest::mouseMove(panel, panel->mapFromParent(inParent));
    }
};

TEST_F(PanelFixture, FrameIsOuterBevelBorderAndInnerBevel)
{
    // Outer bevel 6 + border 4 + inner bevel 6 = 16 on each side, which leaves 200 - 32 = 168 by
    // 150 - 32 = 118 for the client area. Without the inner bevel the frame is 6 + 4 = 10.
    EXPECT_EQ(panel->FrameWidth(), 16);
    EXPECT_EQ(panel->ClientRect(), QRect(16, 16, 168, 118));
    EXPECT_EQ(panel->contentsRect(), panel->ClientRect());
    panel->SetBevelInner(TNewPanel::Bevel::None);
    EXPECT_EQ(panel->FrameWidth(), 10);
}

TEST_F(PanelFixture, BevelsAreDrawnInTheirOwnColours)
{
    panel->SetColor(0x102030);
    panel->SetBevelHighlightColor(0x0000ff); // red
    panel->SetBevelShadowColor(0xff0000);    // blue
    const QImage img = panel->grab().toImage();
    // Outer raised bevel: highlight top-left, shadow bottom-right; inner lowered: the reverse.
    EXPECT_EQ(img.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(img.pixelColor(199, 149), QColor(Qt::blue));
    // From the left edge, x 0 to 5 is the outer bevel, 6 to 9 the border and 10 to 15 the inner
    // bevel. On the right the inner bevel covers 184 to 189.
    EXPECT_EQ(img.pixelColor(7, 50), zev::qColorOf(0x102030)); // border
    EXPECT_EQ(img.pixelColor(11, 50), QColor(Qt::blue));        // inner bevel, left side
    EXPECT_EQ(img.pixelColor(188, 50), QColor(Qt::red));        // inner bevel, right side
}

TEST_F(PanelFixture, PressOnFrameDragsPanelUntilRelease)
{
    QTest::mousePress(panel, Qt::LeftButton, {}, QPoint(5, 5)); // parent point (105, 55)
    EXPECT_EQ(downs, 1);
    EXPECT_TRUE(panel->isDragging());
    moveTo(QPoint(135, 95));
    // The panel keeps the grab offset of (5, 5) under the pointer: (135, 95) - (5, 5) = (130, 90).
    EXPECT_EQ(panel->pos(), QPoint(130, 90));
    moveTo(QPoint(205, 155));
    EXPECT_EQ(panel->pos(), QPoint(200, 150));
    QTest::mouseRelease(panel, Qt::LeftButton, {}, panel->mapFromParent(QPoint(205, 155)));
    EXPECT_FALSE(panel->isDragging());
    EXPECT_EQ(panel->pos(), QPoint(200, 150));
    // After the release the panel no longer follows the pointer.
    QTest::mouseMove(panel, QPoint(50, 50));
    EXPECT_EQ(panel->pos(), QPoint(200, 150));
}

TEST_F(PanelFixture, DragKeepsPanelInsideItsParent)
{
    QTest::mousePress(panel, Qt::LeftButton, {}, QPoint(5, 5));
    // The top-left corner may range from (0, 0) to (600 - 200, 400 - 150) = (400, 250), each axis
    // limited separately. The last row returns to free space and gives 300 - 5 = 295, so earlier
    // clamping must not alter the grab offset.
    const struct
    {
        QPoint to;
        QPoint expected;
    } cases[] = {
        {{-300, -300}, {0, 0}},
        {{900, 700}, {400, 250}},
        {{-50, 300}, {0, 250}},
        {{300, 100}, {295, 95}},
    };
    for (const auto &c : cases) {
        moveTo(c.to);
        EXPECT_EQ(panel->pos(), c.expected) << c.to.x() << "," << c.to.y();
    }
    QTest::mouseRelease(panel, Qt::LeftButton, {}, panel->mapFromParent(QPoint(300, 100)));
}

TEST_F(PanelFixture, HidingMidDragEndsTheDragWhereThePanelGotTo)
{
    QTest::mousePress(panel, Qt::LeftButton, {}, QPoint(5, 5));
    moveTo(QPoint(125, 75));
    panel->hide();
    EXPECT_FALSE(panel->isDragging());
    // A grab left on a hidden panel would keep taking the mouse input of the other widgets.
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    EXPECT_EQ(panel->pos(), QPoint(120, 70));
}

TEST_F(PanelFixture, EventsOverAChildAreNotThePanels)
{
    int moves = 0;
    panel->OnMouseMove = [&](QObject *, Qt::KeyboardModifiers, int, int) { ++moves; };
    // Built by hand and sent straight to the child, so that a move with no button held is certain
    // to be delivered there.
    QMouseEvent hover(QEvent::MouseMove, QPointF(20, 20), child->mapToGlobal(QPointF(20, 20)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(child, &hover);
    QTest::mousePress(child, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseMove(child, QPoint(60, 60));
    QTest::mouseRelease(child, Qt::LeftButton, {}, QPoint(60, 60));
    EXPECT_EQ(downs, 0);
    EXPECT_EQ(moves, 0);
    EXPECT_EQ(panel->pos(), QPoint(100, 50));
}

TEST_F(PanelFixture, MoveWithoutButtonIsReportedButBeginDragThenDoesNothing)
{
    int moves = 0;
    panel->OnMouseMove = [&](QObject *, Qt::KeyboardModifiers, int x, int y) {
        ++moves;
        EXPECT_EQ(QPoint(x, y), QPoint(3, 4));
        // Called with no button down, so there is no press to drag from and the panel must stay
        // undragged.
        panel->BeginDrag();
    };
    QMouseEvent move(QEvent::MouseMove, QPointF(3, 4), panel->mapToGlobal(QPointF(3, 4)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(panel, &move);
    EXPECT_EQ(moves, 1);
    EXPECT_FALSE(panel->isDragging());
}

} // namespace
