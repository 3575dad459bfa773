// What the user typed or kept survives the window: typed text is in its cell at once, cells of
// any length and of Windows computers keep their bytes, system colours are kept.
#include "windowfixture.h"

#include "core/text8.h"
#include "widgets/widgetcolour.h"

#include <QApplication>
#include <QGuiApplication>
#include <QListView>
#include <QPalette>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include <string>

namespace zevtest {
namespace {

class TextKeptTest : public WindowTest
{
protected:
    void startWith(const QByteArray &grid, const QByteArray &colz)
    {
        startFocused(grid, colz);
        g = form->stringgrid1;
    }

    void click(int c, int r)
    {
        QWidget *area = r < g->FixedRows() ? g->TitleArea() : g->CellArea();
        const QRect rect = g->CellRect(c, r);
        ASSERT_FALSE(rect.isNull()) << c << "," << r << " is off screen";
        QTest::mouseClick(area, Qt::LeftButton, {}, area->mapFrom(g, rect.center()));
    }
    QLineEdit *editor() const { return g->InplaceEditor(); }
    /// Types `text` into the editor as key presses.
    void typeKeys(const QString &text)
    {
        for (const QChar ch : text) {
            QKeyEvent down(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(editor(), &down);
        }
    }
    /// Types `text` after the editor's text.
    void typeAtEnd(const QString &text)
    {
        editor()->end(false);
        typeKeys(text);
    }
    /// Types `text` over the editor's whole text, as the user does over the selected text.
    void typeOver(const QString &text)
    {
        editor()->selectAll();
        typeKeys(text);
    }
    void press(TColorButton *button) { QTest::mouseClick(button, Qt::LeftButton); }
    bool closeAnswering(zev::ModalResult answer)
    {
        dialogs.answers = {answer};
        const bool closed = requestClose();
        finish();
        return closed;
    }

    TStringGrid *g = nullptr;
};

constexpr char kColz[] = "16777215\r\n0\r\n9502719\r\nProgram\r\nRelease\r\nPublisher\r\nKey\r\nDate\r\nSize\r\nPlace\r\nNotes\r\n";

TEST_F(TextKeptTest, ATitleTypedAndNotLeftIsWrittenAtACloseAnsweredNo)
{
    startWith(kNormalGrid, kNormalColz);
    press(form->button3); // Home: the editor is on the first title
    typeOver(QStringLiteral("Renamed"));
    EXPECT_TRUE(closeAnswering(zev::ModalResult::No));
    EXPECT_EQ(read("progrid.txt"), QByteArray(kNormalGrid));
    EXPECT_EQ(read("colz.txt"), QByteArray(kNormalColz).replace("Program", "Renamed"));
}

TEST_F(TextKeptTest, AListClickRightAfterTypingATitleKeepsTheTypedTitle)
{
    startWith(kNormalGrid, kNormalColz);
    form->displist->SetItems({"Picked"});
    form->Newpie->show();
    form->displist->BringToFront();
    press(form->button3);
    typeOver(QStringLiteral("Renamed"));
    QTest::mouseClick(form->displist->view()->viewport(), Qt::LeftButton, {},
                      form->displist->view()->visualRect(form->displist->view()->model()->index(0, 0)).center());
    ASSERT_EQ(form->FProgramPickPending, 1);
    EXPECT_EQ(form->FSavedFirstTitle, "Renamed");
    click(1, 2); // the pick into (0,0) is cancelled by the title saved at the list click
    EXPECT_EQ(g->Cells(0, 0), "Renamed");
    EXPECT_TRUE(closeAnswering(zev::ModalResult::No));
}

struct KeptCase
{
    const char *name;
    std::string cell; ///< the text of cell (0,1), as the writer writes it
};

void PrintTo(const KeptCase &c, std::ostream *os)
{
    *os << c.name;
}

class CellShownOnly : public TextKeptTest, public ::testing::WithParamInterface<KeptCase>
{
};

TEST_P(CellShownOnly, KeepsItsBytesThroughShowingLeavingAndSaving)
{
    const QByteArray grid = "3\r\n2\r\nProgram,Release\r\n" + QByteArray::fromStdString(GetParam().cell)
                            + ",8.0\r\nNotepad,\r\n";
    startWith(grid, kColz);
    click(1, 2);
    click(0, 1); // made current: the editor shows it
    EXPECT_EQ(g->EditorText(), zev::fromText8(GetParam().cell));
    click(1, 1); // and left
    EXPECT_EQ(g->Cells(0, 1), GetParam().cell);
    EXPECT_TRUE(closeAnswering(zev::ModalResult::Yes));
    EXPECT_EQ(read("progrid.txt"), grid);
}

INSTANTIATE_TEST_SUITE_P(Cells, CellShownOnly,
                         ::testing::Values(KeptCase{"Long100000", std::string(100000, 'x')},
                                           KeptCase{"Long40000Utf8", [] {
                                                        std::string s;
                                                        for (int i = 0; i < 40000; ++i)
                                                            s += "\xC3\xA9";
                                                        return s;
                                                    }()},
                                           KeptCase{"Cp1252", "Caf\xE9"},
                                           KeptCase{"Cp1252Long", std::string(50000, '\xE9')},
                                           KeptCase{"NotText", "\xFF\xFE\x81\x8D"}),
                         [](const ::testing::TestParamInfo<KeptCase> &info) { return std::string(info.param.name); });

TEST_F(TextKeptTest, TextOfWindowsComputersIsShownRightAndUntouchedBytesStay)
{
    const QByteArray grid = "4\r\n3\r\nProgram,Release,Pa\xEDs\r\n"
                            "Caf\xE9,Se\xF1or,\"\x80 Euro\"\r\n"
                            "Caf\xC3\xA9,Se\xC3\xB1or,\"\xE2\x82\xAC Euro\"\r\n"
                            "\"edit me\",x,y\r\n";
    QByteArray colz = kColz;
    colz.replace("Publisher", "Pa\xEDs");
    startWith(grid, colz);

    const auto shown = [&](int c, int r) { return g->Model()->index(r, c).data().toString(); };
    EXPECT_EQ(shown(0, 1), QString::fromUtf8("Café"));
    EXPECT_EQ(shown(1, 1), QString::fromUtf8("Señor"));
    EXPECT_EQ(shown(2, 1), QString::fromUtf8("€ Euro"));
    EXPECT_EQ(shown(0, 2), QString::fromUtf8("Café"));
    EXPECT_EQ(shown(2, 2), QString::fromUtf8("€ Euro"));
    EXPECT_EQ(g->Model()->headerData(2, Qt::Horizontal).toString(), QString::fromUtf8("País"));
    click(2, 1);
    EXPECT_EQ(form->Label2->Caption(), QString::fromUtf8(" € Euro"));
    EXPECT_EQ(form->stat->PanelText(0), QString::fromUtf8("País"));
    EXPECT_EQ(g->EditorText(), QString::fromUtf8("€ Euro"));

    // An edit of a Windows-1252 cell stays Windows-1252; a new text over plain ASCII is in the
    // system's code page (UTF-8 here, Windows-1252 on Windows).
    click(1, 1);
    typeAtEnd(QString::fromUtf8("a"));
    click(0, 3);
    typeOver(QString::fromUtf8("ñ"));
    click(1, 3);
    EXPECT_TRUE(closeAnswering(zev::ModalResult::Yes));

    QByteArray expected = grid;
#ifdef _WIN32
    const char *const newText = "\xF1,";
#else
    const char *const newText = "\xC3\xB1,";
#endif
    expected.replace("Se\xF1or,", "Se\xF1ora,").replace("\"edit me\",", newText);
    EXPECT_EQ(read("progrid.txt").toHex(' ').toStdString(), expected.toHex(' ').toStdString());
    EXPECT_EQ(read("colz.txt"), colz);
}

struct SystemColourCase
{
    const char *name;
    zev::Colour value;
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

void PrintTo(const SystemColourCase &c, std::ostream *os)
{
    *os << c.name;
}

class SystemColour : public ::testing::TestWithParam<SystemColourCase>
{
};

TEST_P(SystemColour, IsThePaletteColourOfItsIndex)
{
    const SystemColourCase &c = GetParam();
    QColor expected = c.role == QPalette::NoRole ? QColor(0, 0, 0) : QGuiApplication::palette().color(c.group, c.role);
    expected.setAlpha(255);
    EXPECT_EQ(zev::qColorOf(c.value), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Values, SystemColour,
    ::testing::Values(
        SystemColourCase{"ButtonFace", -2147483633, QPalette::Active, QPalette::Button},
        SystemColourCase{"ButtonFaceNewForm", -16777201, QPalette::Active, QPalette::Button},
        SystemColourCase{"Window", static_cast<zev::Colour>(0x80000005u), QPalette::Active, QPalette::Base},
        SystemColourCase{"WindowText", static_cast<zev::Colour>(0x80000008u), QPalette::Active, QPalette::Text},
        SystemColourCase{"Highlight", static_cast<zev::Colour>(0x8000000Du), QPalette::Active, QPalette::Highlight},
        SystemColourCase{"GreyText", static_cast<zev::Colour>(0x80000011u), QPalette::Disabled, QPalette::Text},
        SystemColourCase{"InfoBackground", static_cast<zev::Colour>(0xFF000018u), QPalette::Active,
                         QPalette::ToolTipBase},
        SystemColourCase{"NoSuchIndex", static_cast<zev::Colour>(0x80000019u), QPalette::Active, QPalette::NoRole},
        SystemColourCase{"PastTheLast", static_cast<zev::Colour>(0x800000FFu), QPalette::Active, QPalette::NoRole}),
    [](const ::testing::TestParamInfo<SystemColourCase> &info) { return std::string(info.param.name); });

TEST_F(TextKeptTest, SystemColoursAreShownFromThePaletteAndWrittenBackUnchanged)
{
    QByteArray colz = kColz;
    colz.replace("16777215\r\n0\r\n9502719\r\n", "-2147483633\r\n-2147483640\r\n-16777192\r\n");
    startWith(kNormalGrid, colz);
    EXPECT_EQ(g->Color(), -2147483633);
    EXPECT_EQ(g->FontColor(), -2147483640);
    EXPECT_EQ(g->FixedColor(), -16777192);
    // An empty cell of the grid is painted in the palette's button face.
    const QImage shot = g->CellArea()->grab().toImage();
    const QRect empty = g->CellRect(1, 2).translated(-g->CellArea()->mapTo(g, QPoint(0, 0)));
    QColor face = QGuiApplication::palette().color(QPalette::Active, QPalette::Button);
    EXPECT_EQ(QColor(shot.pixel(empty.center())), face);
    EXPECT_TRUE(closeAnswering(zev::ModalResult::No));
    EXPECT_EQ(read("colz.txt"), colz);
}

} // namespace
} // namespace zevtest
