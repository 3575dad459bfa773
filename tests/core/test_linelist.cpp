/*
 * Checks how text becomes a list of lines and how such lists are saved and loaded. The same split
 * table serves twice: first on text in memory, then on files read in pieces, so both ways must
 * agree on line ends and NULs. The file tests share a fixture with a temporary folder and also
 * look at what a failed save leaves behind. The last group covers which paths may be opened at
 * all; some of it is built for one platform only, as file sharing, FIFOs and links differ.
 */
#include "core/lineblock.h"
#include "core/linelist.h"
#include "core/storefile.h"
#include "core/textfile.h"
#include "coretestutil.h"
#include "testsupport.h"

#include <QDir>
#include <QTemporaryDir>

#include <sys/stat.h>

using namespace std::string_literals;
using namespace Qt::StringLiterals;
using zev::LineList;

namespace {

struct SplitCase
{
    std::string text;
    LineList lines;
};

// A line end closes a line and does not open another, so "a" with or without a final CR LF gives
// one line, while a lone CR LF gives one empty line.
const SplitCase kSplitCases[] = {
    {"", {}},
    {"a", {"a"}},
    {"a\r\n", {"a"}},
    {"a\n", {"a"}},
    {"a\r", {"a"}},
    {"a\r\nb", {"a", "b"}},
    {"a\nb\rc\r\nd", {"a", "b", "c", "d"}},
    {"\r\n", {""}},
    {"\r\n\r\n", {"", ""}},
    {"a\n\rb", {"a", "", "b"}},   // LF CR is two line ends
    {"a\r\rb", {"a", "", "b"}},
    {"a\n\nb\n", {"a", "", "b"}},
    {"a\0b\r\nc"s, {"a"}},        // the text ends at the first NUL
    {"\0abc"s, {}},
    {"a\r\n\0\r\nb"s, {"a"}},
    {"a\r\0\nb"s, {"a"}},
    {" x \t\r\n\xC3\xA9\x7f\xff", {" x \t", "\xC3\xA9\x7f\xff"}},
};

TEST(LineList, SplitsAtEveryKindOfLineEnd)
{
    for (const SplitCase &c : kSplitCases)
        EXPECT_EQ(zev::splitLines(c.text), c.lines) << "text: " << testing::PrintToString(c.text);
}

TEST(LineList, ReaderCountsLinesAndStaysLinearOnLoneCarriageReturns)
{
    // The text holds 300,000 bytes and no LF. A reader that looked for the next LF at each line
    // would scan the whole rest every time, and the work would grow with the square of the length.
    std::string text;
    for (int i = 0; i < 100000; ++i)
        text += "ab\r";
    zev::LineReader reader(text);
    std::string_view line;
    int n = 0;
    while (reader.next(line)) {
        ASSERT_EQ(line, "ab");
        ++n;
    }
    EXPECT_EQ(n, 100000);
    EXPECT_EQ(reader.linesRead(), 100000);
}

TEST(LineList, JoinEndsEveryLineWithCrLf)
{
    EXPECT_EQ(zev::joinLines({}), "");
    // One empty line and no lines at all must differ in the file, or loading could not tell them
    // apart.
    EXPECT_EQ(zev::joinLines({""}), "\r\n");
    EXPECT_EQ(zev::joinLines({"a", "", "b c"}), "a\r\n\r\nb c\r\n");
}

class LineListFile : public testing::Test
{
protected:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    // GoogleTest makes a new fixture object for each test, so each starts with an empty folder,
    // which is removed with the object.
    QTemporaryDir m_dir;
};

TEST_F(LineListFile, SaveThenLoadGivesTheLinesBack)
{
    // The last entry holds bytes that are not valid UTF-8; they must pass through saving and
    // loading unchanged.
    const LineList lines = {"C:\\Data\\*.*  OFFICE1", "", "  lead and trail  ", "\xE4\xF6\xFC"};
    zev::saveLineList(lines, path(u"l.txt"_s));
    EXPECT_EQ(zevtest::readFile(path(u"l.txt"_s)),
              QByteArray("C:\\Data\\*.*  OFFICE1\r\n\r\n  lead and trail  \r\n\xE4\xF6\xFC\r\n"));
    EXPECT_EQ(zev::loadLineList(path(u"l.txt"_s)), lines);
}

TEST_F(LineListFile, StoreFileHoldsOneEntryPerLineAndNoEntriesAsAnEmptyFile)
{
    zev::saveStoreFile({}, path(u"store.txt"_s));
    EXPECT_TRUE(QFileInfo::exists(path(u"store.txt"_s)));
    EXPECT_EQ(zevtest::readFile(path(u"store.txt"_s)), QByteArray());
    EXPECT_EQ(zev::loadStoreFile(path(u"store.txt"_s)), LineList{});

    // Loading takes LF and CR LF mixed and a last line without an end. The empty line counts as an
    // entry and the trailing blank of the second one is kept.
    ASSERT_TRUE(zevtest::writeFile(path(u"store.txt"_s), "b\\*.* PC\nA \\*.* \r\n\r\nz"));
    EXPECT_EQ(zev::loadStoreFile(path(u"store.txt"_s)), (LineList{"b\\*.* PC", "A \\*.* ", "", "z"}));
}

TEST_F(LineListFile, LoadFailsWithTheMessageForMissingFilesAndFolders)
{
    const QString missing = path(u"nothing.txt"_s);
    EXPECT_EQ(zevtest::errorOf([&] { zev::loadLineList(missing); }), u"Cannot open file "_s + missing);
    EXPECT_EQ(zevtest::errorOf([&] { zev::loadLineList(m_dir.path()); }),
              u"Cannot open file "_s + m_dir.path());
}

TEST_F(LineListFile, SaveThatCannotCreateTheFileSaysSoAndLeavesNoFile)
{
    // A folder with the target's name makes creating the file fail, and the folder must survive.
    const QString folderInTheWay = path(u"store.txt"_s);
    ASSERT_TRUE(QDir().mkdir(folderInTheWay));
    EXPECT_EQ(zevtest::errorOf([&] { zev::saveLineList({"x"}, folderInTheWay); }),
              u"Cannot create file "_s + folderInTheWay);
    EXPECT_TRUE(QFileInfo(folderInTheWay).isDir());

    const QString inMissingFolder = path(u"no/such/store.txt"_s);
    EXPECT_EQ(zevtest::errorOf([&] { zev::saveLineList({"x"}, inMissingFolder); }),
              u"Cannot create file "_s + inMissingFolder);
    // Only files are listed, hidden ones too, so the folder does not count but a leftover
    // temporary file would.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

TEST_F(LineListFile, FailedWriteLeavesTheFormerFileByteForByte)
{
    // The length is given because the text holds a NUL, where the constructor would otherwise
    // stop: 8 + 16 + 2 = 26 bytes.
    const QByteArray former("former\r\ncontent\0with nul\r\n", 26);
    // The new content is 5 + 7 + 6 = 18 bytes with its line ends, more than any of these values.
    for (const qint64 failAfter : {0, 1, 5, 11}) {
        ASSERT_TRUE(zevtest::writeFile(path(u"colz.txt"_s), former));
        {
            zevtest::WriteFailure failure(failAfter);
            EXPECT_EQ(zevtest::errorOf([&] { zev::saveLineList({"new", "lines", "here"}, path(u"colz.txt"_s)); }),
                      u"Stream write error"_s);
        }
        EXPECT_EQ(zevtest::readFile(path(u"colz.txt"_s)), former) << "fail after " << failAfter;
        EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"colz.txt"_s})
            << "no temporary file left behind";
    }
    // The seam off again, the same save goes through.
    zev::saveLineList({"new"}, path(u"colz.txt"_s));
    EXPECT_EQ(zevtest::readFile(path(u"colz.txt"_s)), QByteArray("new\r\n"));
}

TEST_F(LineListFile, WriterWithoutCommitLeavesTheFormerFile)
{
    ASSERT_TRUE(zevtest::writeFile(path(u"f.txt"_s), "old"));
    {
        // The inner block destroys the writer before the file is read, so the check sees what is
        // left once the uncommitted text is dropped.
        zev::AtomicFileWriter writer(path(u"f.txt"_s));
        writer.write("partial");
    }
    EXPECT_EQ(zevtest::readFile(path(u"f.txt"_s)), QByteArray("old"));
}

} // namespace

namespace {

class OpenedTextFile : public LineListFile
{
protected:
    QString file(const QByteArray &bytes)
    {
        const QString p = path(u"opened.txt"_s);
        // EXPECT and not ASSERT, since ASSERT returns without a value and this method returns a
        // path. The name is fixed, so a second call in a test replaces the first file.
        EXPECT_TRUE(zevtest::writeFile(p, bytes));
        return p;
    }
};

TEST_F(OpenedTextFile, GivesTheSameLinesAsOneTextWhateverThePieceSize)
{
    // Every split case, read in pieces of every small size, so that line ends, CR LF pairs and
    // NULs fall on piece boundaries.
    for (const SplitCase &c : kSplitCases) {
        // The explicit size keeps the bytes after a NUL, which the loader has to ignore by itself.
        const QString p = file(QByteArray(c.text.data(), qsizetype(c.text.size())));
        for (qsizetype piece : {1, 2, 3, 5, 1 << 20})
            EXPECT_EQ(zev::loadTextFileLines(p, piece).toList(), c.lines)
                << "text: " << testing::PrintToString(c.text) << " piece " << piece;
    }
}

TEST_F(OpenedTextFile, BinaryBytesGiveWhateverLinesTheyMake)
{
    QByteArray bytes;
    for (int i = 1; i < 256; ++i)
        bytes += char(i);
    // The values run from 1 to 255, so each sits at its index plus one. LF (10) is at index 9 and
    // CR (13) at index 12, which leaves three lines: 1 to 9, 11 to 12, and 14 to 255. NUL is left
    // out as it would end the text.
    const LineList lines = zev::loadTextFileLines(file(bytes), 7).toList();
    const std::string all(bytes.constData(), std::size_t(bytes.size()));
    EXPECT_EQ(lines, (LineList{all.substr(0, 9), all.substr(10, 2), all.substr(13)}));
}

#ifdef _WIN32 // only Windows lets a reader deny others writing
TEST_F(OpenedTextFile, AFileAnotherProgramHoldsOpenForWritingIsRefusedOneOpenForReadingIsRead)
{
    const QString p = file("a\r\nb\r\n");
    {
        QFile writer(p);
        ASSERT_TRUE(writer.open(QIODevice::ReadWrite));
        EXPECT_EQ(zevtest::errorOf([&] { zev::loadTextFileLines(p); }), u"Cannot open file "_s + p);
        EXPECT_EQ(zevtest::errorOf([&] { zev::loadLineList(p); }), u"Cannot open file "_s + p);
    }
    QFile reader(p);
    ASSERT_TRUE(reader.open(QIODevice::ReadOnly));
    EXPECT_EQ(zev::loadTextFileLines(p).toList(), (LineList{"a", "b"}));
    // While we read, another program cannot start writing.
    QFile held;
    // held must stay open while the second writer tries, as its open handle is what refuses the
    // writer.
    ASSERT_TRUE(zev::openRegularFile(held, p));
    QFile writer(p);
    EXPECT_FALSE(writer.open(QIODevice::WriteOnly | QIODevice::Append));
}
#endif

#ifndef _WIN32 // FIFOs and devices are POSIX's
TEST_F(OpenedTextFile, RefusesWhatIsNotARegularFileWithoutWaiting)
{
    const QString fifo = path(u"pipe"_s);
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString missing = path(u"missing.txt"_s);
    // Opening a FIFO for reading normally waits for a writer, and /dev/zero never ends, so a
    // loader that did not refuse them could hang here.
    for (const QString &p : {fifo, m_dir.path(), u"/dev/zero"_s, u"/dev/null"_s, missing})
        EXPECT_EQ(zevtest::errorOf([&] { zev::loadTextFileLines(p); }), u"Cannot open file "_s + p);
}
#endif

#ifndef _WIN32 // Windows has no symbolic links that every user may make; Qt makes shortcuts there
TEST_F(OpenedTextFile, ALinkToAFileIsReadAsTheFile)
{
    const QString target = file("one\r\ntwo");
    const QString link = path(u"link.txt"_s);
    ASSERT_TRUE(QFile::link(target, link));
    EXPECT_EQ(zev::loadTextFileLines(link).toList(), (LineList{"one", "two"}));
}
#endif

} // namespace
