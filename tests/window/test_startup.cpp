// Start-up and shut-down of the real window.
#include "windowfixture.h"

namespace zevtest {
namespace {

using StartupTest = WindowTest;

TEST_F(StartupTest, NormalStartTakesTitlesFromAppearanceAndSavesOnYes)
{
    writeNormalFiles();
    start();
    EXPECT_TRUE(boxTexts().empty());
    EXPECT_EQ(form->stringgrid1->RowCount(), 3);
    EXPECT_EQ(rowText(0), "Program|Release");
    EXPECT_EQ(rowText(1), "Word 97|8.0");
    EXPECT_TRUE(form->Sound->isChecked());
    EXPECT_EQ(form->usernom->Caption(), QStringLiteral("fixtureuser"));

    dialogs.answers = {zev::ModalResult::Yes};
    EXPECT_TRUE(requestClose());
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("Do you wish to Save the Grid ? "));
    finish();
    EXPECT_EQ(read("progrid.txt"), QByteArray("3\r\n2\r\nProgram,Release\r\n\"Word 97\",8.0\r\nNotepad,\r\n"));
    EXPECT_EQ(read("store.txt"), QByteArray(kNormalStore));
    EXPECT_EQ(read("colz.txt"), QByteArray(kNormalColz));
}

} // namespace
} // namespace zevtest
