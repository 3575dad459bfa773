// What the window's own components tell assistive technology, read through Qt's accessibility
// API on the real window, and the change events a screen reader hears.
#include "windowfixture.h"

#include "widgets/accessibility.h"
#include "widgets/talstatusbar.h"
#include "widgets/tcolorbutton.h"
#include "widgets/tgradlabel.h"
#include "widgets/tnewpanel.h"
#include "widgets/tscrollingcredits.h"
#include "widgets/tveskhotlabel.h"

#include <QAccessible>
#include <QTest>

#include <vector>

namespace zevtest {
namespace {

/// The change events the components sent while a test listened: the event, and the name
/// of what it is about as it was at that moment.
struct HeardEvent
{
    QAccessible::Event type;
    QObject *object;
    QAccessibleInterface *iface;
    QString name;
};
std::vector<HeardEvent> g_heard;

void listen(QAccessibleEvent *event)
{
    QAccessibleInterface *iface = event->accessibleInterface();
    g_heard.push_back({event->type(), event->object(), iface, iface ? iface->text(QAccessible::Name) : QString()});
}

class AccessibilityTest : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        writeNormalFiles();
        platform.fixtureRegistry().load(QStringLiteral(
            "[HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\{A1}]\n\"DisplayName\"=sz:Zeta\n"
            "[HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\alpha]\n\"DisplayName\"=sz:alpha\n"));
        start();
        g_heard.clear();
        zev::setAccessibleEventListener(listen);
    }
    void TearDown() override
    {
        zev::setAccessibleEventListener(nullptr);
        g_heard.clear();
        WindowTest::TearDown();
    }

    static QAccessibleInterface *of(QObject *object)
    {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
        EXPECT_NE(iface, nullptr) << object->objectName().toStdString();
        return iface;
    }

    /// The names heard in events of `type` about the interface `iface`.
    static std::vector<QString> heardNames(QAccessible::Event type, QAccessibleInterface *iface)
    {
        std::vector<QString> names;
        for (const HeardEvent &e : g_heard) {
            if (e.type == type && e.iface == iface)
                names.push_back(e.name);
        }
        return names;
    }
};

TEST_F(AccessibilityTest, EveryPaintedComponentHasItsRoleAndName)
{
    const struct
    {
        QWidget *widget;
        QAccessible::Role role;
        const char *name;
    } cases[] = {
        {form->button2, QAccessible::Button, "Add Row"},
        {form->button1, QAccessible::Button, "Search "},
        {form->button3, QAccessible::Button, "Home"},
        {form->button4, QAccessible::Button, "End"},
        {form->disp, QAccessible::Button, "Browse"},
        {form->openbutt, QAccessible::Button, "Open"},
        {form->erase, QAccessible::Button, "Clear"},
        {form->helpbutt, QAccessible::Button, "Help"},
        {form->speaker, QAccessible::Button, "N"},
        {form->dismiss, QAccessible::Button, "X"},
        {form->GRAD, QAccessible::StaticText, "Information"},
        {form->GradLabel4, QAccessible::StaticText, "NetWork Address"},
        {form->label5, QAccessible::StaticText, "[10]"},
        {form->Linkme, QAccessible::Link, "www.zevrolan.example"},
        {form->stat, QAccessible::StatusBar, ""},
        {form->Newpie, QAccessible::Grouping, ""},
        {form->HelpPan, QAccessible::Grouping, ""},
        {form->strut, QAccessible::Grouping, ""},
        {form->NewPanel1, QAccessible::Grouping, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.widget->objectName().toStdString());
        QAccessibleInterface *iface = of(c.widget);
        ASSERT_NE(iface, nullptr);
        EXPECT_TRUE(iface->isValid());
        EXPECT_EQ(iface->role(), c.role);
        EXPECT_EQ(iface->text(QAccessible::Name), QString::fromUtf8(c.name));
    }
    // The information values carry what the platform reported.
    EXPECT_EQ(of(form->usernom)->text(QAccessible::Name), form->usernom->Caption());
    EXPECT_EQ(of(form->netname)->text(QAccessible::Name), form->netname->Caption());
    EXPECT_FALSE(form->usernom->Caption().isEmpty());
}

TEST_F(AccessibilityTest, ButtonsDescribeThemselvesWithTheirHintAndAccessKey)
{
    QAccessibleInterface *browse = of(form->disp);
    EXPECT_EQ(browse->text(QAccessible::Description), QStringLiteral("Browse for Zevrolan"));
    EXPECT_EQ(browse->text(QAccessible::Accelerator), QKeySequence(QStringLiteral("Alt+B")).toString(QKeySequence::NativeText));
    ASSERT_NE(browse->actionInterface(), nullptr);
    EXPECT_TRUE(browse->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
}

TEST_F(AccessibilityTest, ThePressActionOfBrowseRunsBrowse)
{
    ASSERT_FALSE(form->Newpie->isVisible());
    of(form->disp)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The press runs once the call has returned, as a click would.
    EXPECT_FALSE(form->Newpie->isVisible());
    QTRY_VERIFY(form->Newpie->isVisible());
    EXPECT_EQ(form->displist->Items(), (std::vector<std::string>{"alpha", "Zeta"}));
    QAccessibleInterface *heading = of(form->GRAD);
    EXPECT_EQ(heading->text(QAccessible::Name), form->GRAD->Caption());
    EXPECT_TRUE(heading->text(QAccessible::Name).endsWith(QStringLiteral(" 2")));
    const std::vector<QString> heard = heardNames(QAccessible::NameChanged, heading);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back(), form->GRAD->Caption());
}

TEST_F(AccessibilityTest, ADisabledButtonSaysSoAndCannotBePressed)
{
    QAccessibleInterface *speaker = of(form->speaker);
    EXPECT_FALSE(speaker->state().disabled);
    // The toolkit itself tells a screen reader of the change of state.
    form->speaker->setEnabled(false);
    EXPECT_TRUE(speaker->state().disabled);

    int clicks = 0;
    form->speaker->OnClick = [&clicks](QObject *) { ++clicks; };
    speaker->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTest::qWait(20);
    EXPECT_EQ(clicks, 0);
    form->speaker->setEnabled(true);
    speaker->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(clicks, 1);
}

TEST_F(AccessibilityTest, TheStatusBarsPanelsAreChildrenWithTheirTexts)
{
    QAccessibleInterface *bar = of(form->stat);
    ASSERT_GE(bar->childCount(), form->stat->Panels());
    for (int i = 0; i < form->stat->Panels(); ++i) {
        QAccessibleInterface *panel = bar->child(i);
        ASSERT_NE(panel, nullptr) << i;
        EXPECT_EQ(panel->role(), QAccessible::StaticText);
        EXPECT_EQ(panel->text(QAccessible::Name), form->stat->PanelText(i));
        EXPECT_EQ(bar->indexOfChild(panel), i);
        EXPECT_EQ(panel->parent(), bar);
        EXPECT_EQ(panel, bar->child(i)) << "one interface a panel";
        const QRect r = form->stat->PanelRect(i);
        EXPECT_EQ(panel->rect(), QRect(form->stat->mapToGlobal(r.topLeft()), r.size()));
    }

    // A move to another column puts its title in panel 0, and a screen reader hears it.
    form->stringgrid1->SetCol(1);
    form->stringgrid1->SetRow(1);
    form->stringgrid1Click(form->stringgrid1);
    QAccessibleInterface *panel0 = bar->child(0);
    EXPECT_EQ(panel0->text(QAccessible::Name), QStringLiteral("Release"));
    EXPECT_EQ(heardNames(QAccessible::NameChanged, panel0), std::vector<QString>{QStringLiteral("Release")});
}

TEST_F(AccessibilityTest, ATickIsHeardInTheLockAndSystemPanelsAndTheSpeechButtonsState)
{
    platform.fixtureKeys().setToggled(zev::LockKey::NumLock, true);
    platform.fixtureRegistry().load(QStringLiteral("[HKLM\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion]\n"
                                                   "\"ProductName\"=sz:Windows 7 Professional\n\"CurrentVersion\"=sz:6.1\n"));
    g_heard.clear();
    form->Timer2Timer(form->Timer2);
    QAccessibleInterface *bar = of(form->stat);
    EXPECT_EQ(bar->child(1)->text(QAccessible::Name), QStringLiteral(" NumLock On"));
    EXPECT_EQ(bar->child(3)->text(QAccessible::Name), QStringLiteral("Windows 7 Professional 6.1 Version"));
    EXPECT_EQ(heardNames(QAccessible::NameChanged, bar->child(1)), std::vector<QString>{QStringLiteral(" NumLock On")});
    EXPECT_EQ(heardNames(QAccessible::NameChanged, bar->child(3)),
              std::vector<QString>{QStringLiteral("Windows 7 Professional 6.1 Version")});
    // The speech button is disabled on these systems, and says so.
    EXPECT_TRUE(of(form->speaker)->state().disabled);

    // A tick that changes nothing is not heard again.
    g_heard.clear();
    form->Timer2Timer(form->Timer2);
    EXPECT_TRUE(heardNames(QAccessible::NameChanged, bar->child(1)).empty());
    EXPECT_TRUE(heardNames(QAccessible::NameChanged, bar->child(3)).empty());
}

TEST_F(AccessibilityTest, TheLinkOpensItsAddressWhenActivated)
{
    std::vector<QUrl> opened;
    form->Linkme->SetUrlOpener([&opened](const QUrl &url) { opened.push_back(url); });
    QAccessibleInterface *link = of(form->Linkme);
    EXPECT_EQ(link->text(QAccessible::Value), form->Linkme->URL());
    link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(opened.size(), std::size_t(1));
    EXPECT_EQ(opened[0], QUrl(form->Linkme->URL(), QUrl::TolerantMode));
}

TEST_F(AccessibilityTest, TheHelpTextIsReadableAsText)
{
    QAccessibleInterface *help = of(form->helper);
    EXPECT_EQ(help->role(), QAccessible::StaticText);
    QAccessibleTextInterface *text = help->textInterface();
    ASSERT_NE(text, nullptr);
    const QString whole = text->text(0, text->characterCount());
    EXPECT_EQ(whole, form->helper->PlainText());
    EXPECT_TRUE(whole.contains(QStringLiteral("Zevrolan")));
    EXPECT_FALSE(whole.contains(QStringLiteral("&s22;"))) << "format codes are not read out";
    int start = -1, end = -1;
    const QString firstLine = text->textAtOffset(0, QAccessible::LineBoundary, &start, &end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(firstLine, whole.left(end));
    EXPECT_TRUE(firstLine.endsWith(QLatin1Char('\n')) || end == whole.size());
}

} // namespace
} // namespace zevtest
