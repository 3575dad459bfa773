/*
 * Checks a named list of sound buffers: items go in from memory or from a file, are addressed by
 * zero-based index, and reach a player callback as their raw bytes.
 */
#include "core/error.h"
#include "widgets/tlmdwavelist.h"

#include <gtest/gtest.h>

namespace {

TEST(WaveList, PlayHandsTheItemsImageToThePlayer)
{
    TLMDWaveList list;
    list.Add(QStringLiteral("PickSound"), QByteArray("RIFF-pick"));
    list.Add(QStringLiteral("ButtonSound"), QByteArray("RIFF-button"));
    list.Add(QStringLiteral("AlertSound"), QByteArray("RIFF-alert"));
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Name(2), QStringLiteral("AlertSound"));

    // Passes only because no player is set yet; the valid index 1 must be accepted without a
    // callback.
    list.Play(1); // no player: nothing plays, nothing fails
    QList<QByteArray> played;
    list.SetPlayer([&](const QByteArray &w) { played << w; });
    list.Play(1);
    list.Play(0);
    EXPECT_EQ(played, (QList<QByteArray>{"RIFF-button", "RIFF-pick"}));
    // Just outside both ends of 0..2 for three items.
    for (int bad : {-1, 3})
        EXPECT_THROW(list.Play(bad), zev::Error) << bad;
    EXPECT_EQ(played.size(), 2);
}

TEST(WaveList, AddFromFileReadsTheWholeFileAndReportsAMissingOne)
{
    TLMDWaveList list;
    const QString resources = QStringLiteral(ZEV_SOURCE_DIR "/resources/");
    list.AddFromFile(QStringLiteral("ButtonSound"), resources + QStringLiteral("buttonsound.wav"));
    EXPECT_EQ(list.Item(0).size(), 44 + 5480);
    EXPECT_THROW(list.AddFromFile(QStringLiteral("x"), resources + QStringLiteral("no-such.wav")), zev::Error);
    // The failed load must not leave an empty "x" entry behind.
    EXPECT_EQ(list.Count(), 1);
}

} // namespace
