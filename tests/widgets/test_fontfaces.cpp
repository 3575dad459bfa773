// The description's faces map to installed fonts of the same weight.
#include "widgets/fontfaces.h"
#include "widgets/formdescription.h"

#include <QFontInfo>
#include <gtest/gtest.h>

namespace {

// One setting and the font it must give. A setting reads face, pixel size and style letters
// between bars: "Arial|32|bi" is 32 pixels, bold and italic, and the letters may be left out.
struct FaceCase
{
    const char *setting;
    const char *family; ///< the installed family the font resolves to
    // A range, because the heavy face may resolve to any weight from ExtraBold to Black; the Arial
    // cases set both ends alike.
    int minWeight;
    int maxWeight;
    bool italic;
    bool underline;
    int pixels;
};

class FaceMapping : public ::testing::TestWithParam<FaceCase>
{
};

TEST_P(FaceMapping, ResolvesToTheInstalledFamilyAndWeight)
{
    const FaceCase &c = GetParam();
    const QFont f = zev::fontFromSetting(QString::fromLatin1(c.setting));
    // Describes the font actually matched, not the one requested, so the families named in the
    // cases must be installed. Underline alone is read from the request.
    const QFontInfo info(f);
    EXPECT_EQ(info.family(), QString::fromLatin1(c.family));
    EXPECT_GE(info.weight(), c.minWeight);
    EXPECT_LE(info.weight(), c.maxWeight);
    EXPECT_EQ(info.italic(), c.italic);
    EXPECT_EQ(f.underline(), c.underline);
    EXPECT_EQ(info.pixelSize(), c.pixels);
}

INSTANTIATE_TEST_SUITE_P(
    Faces, FaceMapping,
    ::testing::Values(FaceCase{"Arial|19|b", "Liberation Sans", QFont::Bold, QFont::Bold, false, false, 19},
                      FaceCase{"Arial|21|bu", "Liberation Sans", QFont::Bold, QFont::Bold, false, true, 21},
                      FaceCase{"Arial|32|bi", "Liberation Sans", QFont::Bold, QFont::Bold, true, false, 32},
                      FaceCase{"Arial|16|", "Liberation Sans", QFont::Normal, QFont::Normal, false, false, 16},
                      // Arial Black is heavy at its regular style, and bold does not lighten it.
                      FaceCase{"Arial Black|15|", "Open Sans", QFont::ExtraBold, QFont::Black, false, false, 15},
                      FaceCase{"Arial Black|19|b", "Open Sans", QFont::ExtraBold, QFont::Black, false, false, 19},
                      FaceCase{"arial black|21|u", "Open Sans", QFont::ExtraBold, QFont::Black, false, true, 21}));

// The cases above run under the prefix "Faces/", so this plain test can share their suite name
// without mixing fixtures.
TEST(FaceMapping, AFaceWithoutAMappingIsPassedOnAsNamed)
{
    // Only the request is examined, so Courier New need not be installed.
    EXPECT_EQ(zev::faceFont(QStringLiteral("Courier New")).family(), QStringLiteral("Courier New"));
    const QFont bold = zev::faceFont(QStringLiteral("Courier New"), 12, true, false, false);
    EXPECT_EQ(bold.weight(), QFont::Bold);
    EXPECT_EQ(bold.pixelSize(), 12);
}

} // namespace
