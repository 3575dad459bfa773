// The data files at the edges of the file system: saves that run out of room, and paths that are
// not regular files. Each case runs in a child process, so a file-size limit stays there and a
// read that blocks is ended by an alarm instead of hanging the tests.
#include "core/colzfile.h"
#include "core/gridfile.h"
#include "core/lineblock.h"
#include "core/linelist.h"
#include "core/storefile.h"
#include "core/textfile.h"
#include "coretestutil.h"
#include "testsupport.h"

#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>

#include <csignal>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// What a child that ran `f` reports: "ok", the message of the zev::Error it threw, or how it died.
std::string inChild(const std::function<void()> &f, rlim_t fileSizeLimit = RLIM_INFINITY)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return "no pipe";
    const pid_t pid = ::fork();
    if (pid < 0)
        return "no fork";
    if (pid == 0) {
        ::close(fds[0]);
        ::alarm(20); // a blocked open or read dies instead of hanging the run
        ::signal(SIGXFSZ, SIG_IGN); // over the limit, write() then fails with EFBIG
        const rlimit limit{fileSizeLimit, fileSizeLimit};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        std::string result = "ok";
        try {
            f();
        } catch (const zev::Error &e) {
            result = e.message().toStdString();
        }
        const ssize_t n = ::write(fds[1], result.data(), result.size());
        ::_exit(n == static_cast<ssize_t>(result.size()) ? 0 : 1);
    }
    ::close(fds[1]);
    std::string out;
    char buffer[256];
    ssize_t n;
    while ((n = ::read(fds[0], buffer, sizeof buffer)) > 0)
        out.append(buffer, static_cast<std::size_t>(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (WIFSIGNALED(status))
        return "killed by signal " + std::to_string(WTERMSIG(status));
    return out;
}

zev::GridData filledGrid(int cols, int rows)
{
    zev::GridData grid(cols, rows, 1);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            grid.setCell(c, r, "cell " + std::to_string(c) + "," + std::to_string(r));
    return grid;
}

// A grid of three pieces: a small head, one row of 2 MB, a small tail; the head and the tail are
// each under the write buffer.
zev::GridData headBigRowTail()
{
    zev::GridData grid = filledGrid(8, 50);
    grid.setCell(3, 1, std::string(2 << 20, 'x'));
    return grid;
}

struct SaveCase
{
    const char *name;
    const char *file;
    std::function<QByteArray()> newBytes;           // what the save writes in full
    std::function<void(const QString &path)> save;
    qint64 shortBy; // the file-size limit is the new text's size less this; 0: the save fits
};

const zev::LineList kAppearance = {"16777215", "0", "9502719", "Computer", "Software", "Version",
                                   "d", "e", "f", "g", "h"};
const zev::LineList kStore = {"/home/u/Documents/*.* pc1", "/tmp/*.txt pc1"};

const SaveCase kSaveCases[] = {
    // A text under the write buffer: the whole of it is written by the last flush.
    {"small grid", "progrid.txt", [] { return zev::gridFileBytes(filledGrid(8, 50)); },
     [](const QString &p) { zev::saveGridFile(filledGrid(8, 50), p); }, 100},
    {"small grid one byte short", "progrid.txt", [] { return zev::gridFileBytes(filledGrid(8, 50)); },
     [](const QString &p) { zev::saveGridFile(filledGrid(8, 50), p); }, 1},
    {"small grid that fits", "progrid.txt", [] { return zev::gridFileBytes(filledGrid(8, 50)); },
     [](const QString &p) { zev::saveGridFile(filledGrid(8, 50), p); }, 0},
    // Several chunks; the limit falls in the first, or in the last few bytes.
    {"large grid", "progrid.txt", [] { return zev::gridFileBytes(filledGrid(8, 120000)); },
     [](const QString &p) { zev::saveGridFile(filledGrid(8, 120000), p); }, 3 << 20},
    {"large grid short in its small last piece", "progrid.txt", [] { return zev::gridFileBytes(headBigRowTail()); },
     [](const QString &p) { zev::saveGridFile(headBigRowTail(), p); }, 7},
    {"large grid that fits", "progrid.txt", [] { return zev::gridFileBytes(filledGrid(8, 120000)); },
     [](const QString &p) { zev::saveGridFile(filledGrid(8, 120000), p); }, 0},
    {"colz.txt", "colz.txt", [] { return QByteArray::fromStdString(zev::joinLines(kAppearance)); },
     [](const QString &p) { zev::saveAppearanceFile(kAppearance, p); }, 20},
    {"colz.txt that fits", "colz.txt", [] { return QByteArray::fromStdString(zev::joinLines(kAppearance)); },
     [](const QString &p) { zev::saveAppearanceFile(kAppearance, p); }, 0},
    {"store.txt", "store.txt", [] { return QByteArray::fromStdString(zev::joinLines(kStore)); },
     [](const QString &p) { zev::saveStoreFile(kStore, p); }, 3},
    {"store.txt that fits", "store.txt", [] { return QByteArray::fromStdString(zev::joinLines(kStore)); },
     [](const QString &p) { zev::saveStoreFile(kStore, p); }, 0},
};

void PrintTo(const SaveCase &c, std::ostream *os)
{
    *os << c.name;
}

class SaveOverTheFileSizeLimit : public testing::TestWithParam<SaveCase>
{
protected:
    QTemporaryDir m_dir;
};

TEST_P(SaveOverTheFileSizeLimit, FailsWithTheWriteErrorAndKeepsTheFormerFile)
{
    const SaveCase &c = GetParam();
    const QString path = m_dir.filePath(QString::fromLatin1(c.file));
    const QByteArray former("former\r\ncontent\r\n");
    ASSERT_TRUE(zevtest::writeFile(path, former));
    const QByteArray bytes = c.newBytes();
    ASSERT_GT(bytes.size(), c.shortBy);

    const std::string result = inChild([&] { c.save(path); }, static_cast<rlim_t>(bytes.size() - c.shortBy));
    if (c.shortBy == 0) {
        EXPECT_EQ(result, "ok");
        EXPECT_TRUE(zevtest::readFile(path) == bytes);
    } else {
        EXPECT_EQ(result, "Stream write error");
        EXPECT_EQ(zevtest::readFile(path), former);
    }
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QString::fromLatin1(c.file)})
        << "no temporary file left behind";
}

INSTANTIATE_TEST_SUITE_P(Saves, SaveOverTheFileSizeLimit, testing::ValuesIn(kSaveCases),
                         [](const testing::TestParamInfo<SaveCase> &info) {
                             std::string name = info.param.name;
                             for (char &ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

// Every reader of a data file or an opened text file, as the program calls it.
struct Reader
{
    const char *name;
    std::function<void(const QString &path)> read;
};

const Reader kReaders[] = {
    {"file bytes", [](const QString &p) { zev::readFileBytes(p); }},
    {"line list", [](const QString &p) { zev::loadLineList(p); }},
    {"text file in pieces", [](const QString &p) { zev::loadTextFileLines(p); }},
    {"store file", [](const QString &p) { zev::loadStoreFile(p); }},
    {"appearance file", [](const QString &p) { zev::loadAppearanceFile(p); }},
    {"grid file", [](const QString &p) {
         zev::GridData grid(8, 50, 1);
         zev::loadGridFile(grid, p);
     }},
    {"regular file or nothing", [](const QString &p) {
         if (zev::readRegularFile(p, 1024))
             throw zev::Error(u"read"_s);
         throw zev::Error(u"Cannot open file "_s + p);
     }},
};

void PrintTo(const Reader &r, std::ostream *os)
{
    *os << r.name;
}

class NotARegularFile : public testing::TestWithParam<Reader>
{
};

TEST_P(NotARegularFile, IsRefusedAtOnceWithTheOpenMessage)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(u"progrid.txt"_s);
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString folder = dir.filePath(u"colz.txt"_s);
    ASSERT_TRUE(QDir().mkdir(folder));
    // A FIFO with no writer blocks an ordinary open; /dev/zero never ends; a folder is no file.
    for (const QString &path : {fifo, u"/dev/zero"_s, u"/dev/null"_s, folder})
        EXPECT_EQ(inChild([&] { GetParam().read(path); }), QString(u"Cannot open file "_s + path).toStdString());

}

INSTANTIATE_TEST_SUITE_P(Readers, NotARegularFile, testing::ValuesIn(kReaders),
                         [](const testing::TestParamInfo<Reader> &info) {
                             std::string name = info.param.name;
                             for (char &ch : name)
                                 if (ch == ' ')
                                     ch = '_';
                             return name;
                         });

TEST(RegularFile, ReadsAtMostTheBytesAskedFor)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"os-release"_s);
    ASSERT_TRUE(zevtest::writeFile(path, "ID=debian\nVERSION_ID=\"12\"\n"));
    EXPECT_EQ(zev::readRegularFile(path, 9), QByteArray("ID=debian"));
    EXPECT_EQ(zev::readRegularFile(path, 1 << 20), QByteArray("ID=debian\nVERSION_ID=\"12\"\n"));
    EXPECT_EQ(zev::readRegularFile(dir.filePath(u"missing"_s), 10), std::nullopt);
    // Through a symbolic link the target is what counts.
    const QString link = dir.filePath(u"link"_s);
    ASSERT_TRUE(QFile::link(path, link));
    EXPECT_EQ(zev::readFileBytes(link), QByteArray("ID=debian\nVERSION_ID=\"12\"\n"));
}

struct LeftOver
{
    const char *name;
    bool removed;
};

const LeftOver kLeftOvers[] = {
    {"progrid.txt.zFKpUz", true},  // as an interrupted save leaves them
    {"colz.txt.a1B2c3", true},   // digits are taken too
    {"store.txt.Q9x0Zk", true},
    {"progrid.txt.backup", false}, // what a person names a copy
    {"progrid.txt.Backup", false},
    {"colz.txt.BACKUP", false},
    {"store.txt.202612", false},
    {"progrid.txt.zFKpU", false},  // not six
    {"progrid.txt.zFKpUzz", false},
    {"progrid.txt.zF-pUz", false},
    {"Progrid.txt.zFKpUz", false}, // not a data file's name
    {"other.txt.zFKpUz", false},
    {"progrid.txtazFKpUz", false},
    {"progrid.txt", false},
    {"notes.txt", false},
};

TEST(StaleSaveFiles, OnlyTheProgramsOwnOldTemporaryFilesAreRemoved)
{
    QTemporaryDir dir;
    const QDateTime old = QDateTime::currentDateTime().addSecs(-3600);
    for (const LeftOver &f : kLeftOvers) {
        QFile file(dir.filePath(QString::fromLatin1(f.name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("3\r\n");
        ASSERT_TRUE(file.flush());
        ASSERT_TRUE(file.setFileTime(old, QFileDevice::FileModificationTime));
    }
    // Fresh: a save another instance is writing right now.
    ASSERT_TRUE(zevtest::writeFile(dir.filePath(u"progrid.txt.Fresh1"_s), "3\r\n"));
    // Not regular files, though named so.
    ASSERT_TRUE(QDir(dir.path()).mkdir(u"colz.txt.Dir9ab"_s));
    ASSERT_TRUE(QFile::link(dir.filePath(u"notes.txt"_s), dir.filePath(u"store.txt.Lnk4cd"_s)));

    const QStringList removed = zev::removeStaleSaveFiles(dir.path(), {u"progrid.txt"_s, u"colz.txt"_s, u"store.txt"_s});
    QStringList expectRemoved;
    for (const LeftOver &f : kLeftOvers) {
        EXPECT_EQ(QFileInfo::exists(dir.filePath(QString::fromLatin1(f.name))), !f.removed) << f.name;
        if (f.removed)
            expectRemoved.append(QString::fromLatin1(f.name));
    }
    expectRemoved.sort();
    QStringList got = removed;
    got.sort();
    EXPECT_EQ(got, expectRemoved);
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(u"progrid.txt.Fresh1"_s)));
    EXPECT_TRUE(QFileInfo(dir.filePath(u"colz.txt.Dir9ab"_s)).isDir());
    EXPECT_TRUE(QFileInfo(dir.filePath(u"store.txt.Lnk4cd"_s)).isSymLink());
}

} // namespace
