// The window as its description draws it: captions that fit their controls in the mapped fonts,
// the speed buttons' faces, the black Sound box, the border icons, the status bar along the
// bottom edge, the link opened through the platform's browser, wheel steps for the grid.
#include "windowfixture.h"

#include "widgets/tcolorbutton.h"
#include "widgets/tgradlabel.h"
#include "widgets/tspeedbutton.h"
#include "widgets/tveskhotlabel.h"

#include <QApplication>
#include <QCheckBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QWheelEvent>

using namespace zevtest;

namespace {

QString withoutAccessMark(QString caption)
{
    return caption.remove(QLatin1Char('&'));
}

int sum(QRgb c)
{
    return qRed(c) + qGreen(c) + qBlue(c);
}

class LookTest : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        writeNormalFiles();
        start();
    }
    QImage shot() { return form->grab().toImage(); }
    QRgb at(const QImage &image, const QWidget *w, int x, int y)
    {
        return image.pixel(w->mapTo(form.get(), QPoint(x, y)));
    }
};

// Each caption, in the font it is drawn in, fits inside its control.
TEST_F(LookTest, EveryCaptionFitsItsControl)
{
    for (const TSpeedButton *b : form->findChildren<TSpeedButton *>()) {
        const QSize text = b->fontMetrics().size(Qt::TextSingleLine, withoutAccessMark(b->Caption()));
        EXPECT_LE(text.width(), b->width() - 4) << b->objectName().toStdString();
        EXPECT_LE(text.height(), b->height() - 4) << b->objectName().toStdString();
    }
    for (const TColorButton *b : form->findChildren<TColorButton *>()) {
        const QSize text = b->fontMetrics().size(Qt::TextSingleLine, withoutAccessMark(b->Caption()));
        EXPECT_LE(text.width(), b->width() - 2 * b->BevelSize()) << b->objectName().toStdString();
        EXPECT_LE(text.height(), b->height() - 2 * b->BevelSize()) << b->objectName().toStdString();
    }
    for (const TGradLabel *l : form->findChildren<TGradLabel *>()) {
        const QSize text = l->sizeHint(); // the caption and its outline
        EXPECT_LE(text.width(), l->width()) << l->objectName().toStdString();
        EXPECT_LE(text.height(), l->height() + 1) << l->objectName().toStdString();
    }
    const QSize link = form->Linkme->fontMetrics().size(Qt::TextSingleLine, form->Linkme->Caption());
    EXPECT_LE(link.width(), form->Linkme->width());
    EXPECT_LE(link.height(), form->Linkme->height());
    QStyleOptionButton opt;
    opt.initFrom(form->Sound);
    const int mark = form->Sound->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, form->Sound).left();
    EXPECT_LE(mark + form->Sound->fontMetrics().horizontalAdvance(QStringLiteral("Sound")), form->Sound->width());
    EXPECT_LE(form->Label2->fontMetrics().height(), form->Label2->height());
    EXPECT_LE(form->stat->fontMetrics().height(), form->stat->PanelRect(0).height());
    EXPECT_LE(form->Combo->fontMetrics().height(), form->Combo->height() - 4);
}

// The title row's text starts just below the window's top edge (the grid is placed 8 pixels
// above it): its capitals stay whole, none of them cut by the edge.
TEST_F(LookTest, TheTitleRowsTextIsNotCutByTheWindowsTopEdge)
{
    const QImage img = shot();
    const QRect title = form->stringgrid1->CellRect(0, 0).translated(form->stringgrid1->pos());
    ASSERT_LT(title.top(), 0);
    auto darkIn = [&](int y) {
        for (int x = title.left() + 2; x < title.left() + 80; ++x)
            if (sum(img.pixel(x, y)) < 3 * 100)
                return true;
        return false;
    };
    EXPECT_FALSE(darkIn(0)) << "the top row of the window crosses the title's letters";
    bool lettersBelow = false;
    for (int y = 1; y < 12; ++y)
        lettersBelow = lettersBelow || darkIn(y);
    EXPECT_TRUE(lettersBelow);
}

TEST_F(LookTest, SpeedButtonsHaveRaisedFacesOnTheirBlackBandAndTheSoundBoxIsBlack)
{
    const QImage img = shot();
    EXPECT_EQ(at(img, form->Shape4, 4, 3), qRgb(0, 0, 0));
    for (const TSpeedButton *b : form->findChildren<TSpeedButton *>()) {
        EXPECT_FALSE(b->Flat());
        EXPECT_GT(sum(at(img, b, 5, 5)), 3 * 128) << b->objectName().toStdString();
    }
    QCheckBox *sound = form->Sound;
    for (const QPoint p : {QPoint(1, 1), QPoint(sound->width() - 2, sound->height() - 2), QPoint(sound->width() - 10, 3)})
        EXPECT_EQ(at(img, sound, p.x(), p.y()), qRgb(0, 0, 0)) << p.x() << "," << p.y();
}

TEST_F(LookTest, BorderIconsSystemMenuAndMinimiseOnlyAndTheDescriptionsOuterSize)
{
    const Qt::WindowFlags flags = form->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(form->WindowPosition(), TZirivForm::Position::DesktopCenter);
    EXPECT_EQ(form->Width(), 1346);
    EXPECT_EQ(form->Height(), 811);
}

TEST_F(LookTest, TheStatusBarStaysAlongTheBottomEdgeAsTheWindowIsResized)
{
    EXPECT_EQ(form->stat->geometry(), QRect(0, 725, 1330, 48));
    for (const QSize size : {QSize(1500, 900), QSize(1000, 600)}) {
        form->resize(size);
        QApplication::processEvents();
        EXPECT_EQ(form->stat->geometry(), QRect(0, size.height() - 48, size.width(), 48)) << size.width();
        const QRect last = form->stat->PanelRect(form->stat->Panels() - 1);
        EXPECT_EQ(last.right(), size.width() - form->stat->BorderWidth() - 1);
    }
}

TEST_F(LookTest, TheLinkOpensItsAddressWithASchemeThroughThePlatformsBrowser)
{
    form->strut->show();
    QTest::mouseClick(form->Linkme, Qt::LeftButton);
    ASSERT_EQ(platform.fixtureBrowser().opened.size(), 1);
    const QUrl url = platform.fixtureBrowser().opened[0];
    EXPECT_EQ(url, QUrl(QStringLiteral("https://www.zevrolan.example/")));
    EXPECT_EQ(zev::webAddressOf(url), url);
    EXPECT_EQ(url.host(), form->Linkme->Caption());
}

// A wheel step over another control moves the current cell while the grid has the focus.
TEST_F(LookTest, AWheelStepAnywhereInTheWindowMovesTheCellWhileTheGridHasTheFocus)
{
    TStringGrid *g = form->stringgrid1;
    auto wheelOver = [](QWidget *w, int steps = -1) {
        const QPoint pos = w->rect().center();
        QWheelEvent e(pos, w->mapToGlobal(pos), QPoint(), QPoint(0, 120 * steps), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &e);
    };
    g->SetFocus();
    ASSERT_TRUE(g->Focused());
    ASSERT_EQ(g->Row(), 1);
    const QString comboText = form->Combo->Text();
    wheelOver(form->Combo);
    EXPECT_EQ(g->Row(), 2);
    EXPECT_EQ(form->Label1->text().trimmed(), QStringLiteral("Column 1, Row 2")); // the sweep ran
    wheelOver(form->GRAD, 1); // back up, over the list heading
    EXPECT_EQ(g->Row(), 1);
    EXPECT_EQ(form->Combo->Text(), comboText); // the box under the pointer did not scroll
}

} // namespace
