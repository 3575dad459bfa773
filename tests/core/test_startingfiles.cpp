/*
 * Checks the files written into a data folder that lacks them. writeStartingFiles returns the
 * names it wrote, and the tests compare that list as well as the bytes on disk. One test starts
 * from an empty folder; the other fills every name first, then frees one.
 */
#include "core/startingfiles.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

QByteArray emptyGridFile()
{
    // Seven commas part eight empty cells, which matches the 8 in the second line, as the 50 rows
    // match the first.
    QByteArray bytes("50\r\n8\r\n");
    for (int r = 0; r < 50; ++r)
        bytes += ",,,,,,,\r\n";
    return bytes;
}

const QByteArray kStartingColz("16777215\r\n0\r\n9502719\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n");

TEST(StartingFiles, AnEmptyFolderGetsTheThreeFiles)
{
    QTemporaryDir dir;
    EXPECT_EQ(zev::writeStartingFiles(dir.path()), (QStringList{u"store.txt"_s, u"colz.txt"_s, u"progrid.txt"_s}));
    EXPECT_EQ(zevtest::readFile(dir.filePath(u"store.txt"_s)), QByteArray());
    EXPECT_TRUE(QFileInfo(dir.filePath(u"store.txt"_s)).isFile());
    EXPECT_EQ(zevtest::readFile(dir.filePath(u"colz.txt"_s)), kStartingColz);
    EXPECT_EQ(zevtest::readFile(dir.filePath(u"progrid.txt"_s)), emptyGridFile());
    // Hidden files count too, so a leftover temporary file would show.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 3);
}

#ifndef _WIN32 // Windows has no symbolic links that every user may make; Qt makes shortcuts there
TEST(StartingFiles, AnythingAlreadyUnderADataFilesNameIsLeftAlone)
{
    QTemporaryDir dir;
    ASSERT_TRUE(zevtest::writeFile(dir.filePath(u"progrid.txt"_s), "1\r\n1\r\nmine\r\n"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(u"store.txt"_s));
    // The link's target does not exist, so QFileInfo::exists would say false for it. The name is
    // still taken and must count as such.
    ASSERT_TRUE(QFile::link(dir.filePath(u"elsewhere/colz.txt"_s), dir.filePath(u"colz.txt"_s))); // broken
    EXPECT_EQ(zev::writeStartingFiles(dir.path()), QStringList());
    EXPECT_EQ(zevtest::readFile(dir.filePath(u"progrid.txt"_s)), QByteArray("1\r\n1\r\nmine\r\n"));
    EXPECT_TRUE(QFileInfo(dir.filePath(u"store.txt"_s)).isDir());
    EXPECT_TRUE(QFileInfo(dir.filePath(u"colz.txt"_s)).isSymLink());

    // Each name is judged by itself: with the link gone, only colz.txt is written.
    ASSERT_TRUE(QFile::remove(dir.filePath(u"colz.txt"_s)));
    EXPECT_EQ(zev::writeStartingFiles(dir.path()), QStringList{u"colz.txt"_s});
    EXPECT_EQ(zevtest::readFile(dir.filePath(u"progrid.txt"_s)), QByteArray("1\r\n1\r\nmine\r\n"));
}
#endif

} // namespace
