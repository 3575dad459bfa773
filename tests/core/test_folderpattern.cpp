// Folder patterns, stored entries and the paths built from them; the folder list's name rules;
// the stored-paths order.
#include "core/folderpattern.h"
#include "core/listorder.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;
using zev::LineList;

namespace {

// The paths of these cases are written with "/" and used with the host's separator.
QString native(QString path)
{
    // The path is taken by value, so the replacement changes this copy and not the caller's
    // string.
    return path.replace(u'/', QLatin1Char(zev::kPathSeparator));
}

std::string native(const char *path)
{
    std::string s(path);
    std::replace(s.begin(), s.end(), '/', zev::kPathSeparator);
    return s;
}

TEST(FolderPattern, OfAFolderAndOfAnOpenedFile)
{
    EXPECT_EQ(zev::folderPatternOf(native(u"/home/ann/Desktop"_s)), native(u"/home/ann/Desktop/*.*"_s));
    EXPECT_EQ(zev::folderPatternOf(native(u"/my docs"_s)), native(u"/my docs/*.*"_s));

    const struct
    {
        QString path, name, pattern;
    } files[] = {
        {u"/data/Letter.txt"_s, u"Letter.txt"_s, u"/data/*.*"_s},
        {u"/x.txt"_s, u"x.txt"_s, u"/*.*"_s},
        {u"/my data/a b.txt"_s, u"a b.txt"_s, u"/my data/*.*"_s},
        {u"/data/no.ext/file"_s, u"file"_s, u"/data/no.ext/*.*"_s},
        {u"plain"_s, u"plain"_s, u"*.*"_s},
        {u"/data/"_s, QString(), u"/data/*.*"_s},
    };
    for (const auto &f : files) {
        EXPECT_EQ(zev::fileNameOf(native(f.path)), f.name) << f.path.toStdString();
        EXPECT_EQ(zev::folderPatternOfFile(native(f.path)), native(f.pattern)) << f.path.toStdString();
    }
}

// The blank is written even for an empty computer name, which leaves the entry one byte longer
// than the pattern.
TEST(StoredEntry, IsThePatternABlankAndTheComputer)
{
    EXPECT_EQ(zev::storedFolderEntry("/data/*.*", "OFFICE1"), "/data/*.* OFFICE1");
    EXPECT_EQ(zev::storedFolderEntry("/my data/*.*", "PC 2"), "/my data/*.* PC 2");
    EXPECT_EQ(zev::storedFolderEntry("/data/*.*", ""), "/data/*.* ");
}

TEST(StoredEntry, GivesBackEverythingUpToItsFirstAllFilesMark)
{
    const struct
    {
        const char *entry, *pattern;
    } cases[] = {
        {"/data/*.* OFFICE1", "/data/*.*"},
        {"/my data/*.* PC 2", "/my data/*.*"}, // blanks in the folder stay
        {"/data/*.* ", "/data/*.*"},           // an empty computer name
        {"/a/*.*/b/*.* X", "/a/*.*"},           // the first mark counts
        {"*.* X", "*.*"},
        {"Letters", "Le"},                      // no mark: the first two characters
        {"L", "L"},
        {"", ""},
        {"/data/*.", "/d"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(zev::patternOfEntry(c.entry), c.pattern) << c.entry;
}

TEST(ItemPath, IsTheFolderOfThePatternAndTheItem)
{
    const struct
    {
        const char *pattern, *item, *folder, *path;
    } cases[] = {
        {"/data/*.*", "Notes.txt", "/data", "/data/Notes.txt"},
        {"/*.*", "X", "", "/X"},                          // the root folder
        {"/my data/*.*", "a b.txt", "/my data", "/my data/a b.txt"}, // no quotes added
        {"/data/*.* OFFICE1", "n", "/data", "/data/n"},   // whatever follows the mark is ignored
        {"x/*.*", "y", "x", "x/y"},
        {"*.*", "y", "", "/y"},                          // mark at place 1
        {"a*.*", "y", "", "/y"},                         // mark at place 2
        {"Le", "y", "", "/y"},                           // no mark
        {"", "", "", "/"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(zev::folderOfPattern(native(c.pattern)), native(c.folder)) << c.pattern;
        EXPECT_EQ(zev::itemPath(native(c.pattern), c.item), native(c.path)) << c.pattern;
    }
}

TEST(StoredEntry, EqualMeansTheSameBytes)
{
    const LineList entries = {"/a/*.* PC", "/A/*.* PC", "/b/*.* PC", "/b/*.* PC"};
    EXPECT_EQ(zev::indexOfEntry(entries, "/A/*.* PC"), 1);
    EXPECT_EQ(zev::indexOfEntry(entries, "/b/*.* PC"), 2);
    EXPECT_EQ(zev::indexOfEntry(entries, "/B/*.* PC"), -1);
    EXPECT_EQ(zev::indexOfEntry(entries, "/a/*.* pc"), -1);
    EXPECT_EQ(zev::indexOfEntry(entries, "/a/*.* PC "), -1);
    EXPECT_EQ(zev::indexOfEntry({}, ""), -1);
    EXPECT_EQ(zev::indexOfEntry({"x", ""}, ""), 1);
}

// The entries must already be in order without regard to case. The place is the index the new
// entry gets, past its equals: "/DATA" compares equal to "/data" at 1, so it goes to 2.
TEST(StoredEntry, GoesToItsPlaceIgnoringCaseAfterItsEquals)
{
    const struct
    {
        LineList entries;
        std::string added;
        int place;
    } cases[] = {
        {{}, "/a/*.* PC", 0},
        {{"/b/*.* PC", "/d/*.* PC"}, "/C/*.* PC", 1},
        {{"/b/*.* PC", "/d/*.* PC"}, "/E/*.* PC", 2},
        {{"/b/*.* PC", "/d/*.* PC"}, "/A/*.* PC", 0},
        // Equal but for case: both kept, the new one next to the old.
        {{"/a/*.* PC", "/data/*.* PC", "/z/*.* PC"}, "/DATA/*.* PC", 2},
        {{"/a/*.* PC", "/DATA/*.* PC", "/z/*.* PC"}, "/data/*.* PC", 2},
        {{"", "x"}, "", 1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(zev::sortedInsertPosition(c.entries, c.added), c.place) << c.added;
}

// A name without a dot is cut to nothing, as README shows, but its place in the list stays, so
// indexes keep matching. The cut has to run before the Paint rule; the other way round it would
// turn "Paint.net" back into "Paint".
TEST(ListedNames, CutBeforeTheFirstDotKeepsEveryName)
{
    LineList names = {"Notes.txt", "Paint.NET.lnk", "paint.lnk", "my.report.doc", "README", ".hidden", "", "Paint"};
    zev::cutBeforeFirstDot(names);
    EXPECT_EQ(names, (LineList{"Notes", "Paint", "paint", "my", "", "", "", ""}));
    zev::applyPaintRule(names);
    EXPECT_EQ(names, (LineList{"Notes", "Paint.net", "paint", "my", "", "", "", ""}));
}

// The whole name must match in case and length, and each match is changed, not just the first.
// "Paint.net" no longer matches, so a second pass changes nothing.
TEST(ListedNames, PaintRuleTakesOnlyTheExactName)
{
    LineList names = {"Paint", "paint", "PAINT", "Paint ", "Paint.net", "Paintbrush", "Paint"};
    zev::applyPaintRule(names);
    EXPECT_EQ(names, (LineList{"Paint.net", "paint", "PAINT", "Paint ", "Paint.net", "Paintbrush", "Paint.net"}));
}

} // namespace
