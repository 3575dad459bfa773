// The folder readers, the host's special folders, the DOS-style wildcard and the folder listing.
#include "platform/fixtureplatform.h"
#include "platform/folderlisting.h"
#include "platform/linux/hostfolders.h"
#include "platform/specialfolders.h"

#include "platformtestutil.h"

#include <QDirIterator>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace zev;
using namespace Qt::StringLiterals;
using zevtest::errorOf;
using zevtest::putFile;

namespace {

using Reader = void (*)(SpecialFolders &, QString &);

// The readers with the folder each must ask for, used both with the fixture and on the real host.
const struct
{
    const char *name;
    Reader reader;
    SpecialFolder folder;
} kReaders[] = {
    {"desktop", GetDesktopFolder, SpecialFolder::Desktop},
    {"documents", GetDocumentsFolder, SpecialFolder::Personal},
    {"fonts", GetFontsFolder, SpecialFolder::Fonts},
    {"favourites", GetFavoritesFolder, SpecialFolder::Favorites},
    {"start-up", GetStartupFolder, SpecialFolder::Startup},
};

} // namespace

TEST(SpecialFolders, EachReaderAsksForItsFolderOrRaises)
{
    for (const auto &r : kReaders) {
        SCOPED_TRACE(r.name);
        // A new fixture for each row, so that requests() holds this row's request and nothing from
        // earlier ones.
        FixtureSpecialFolders folders;
        const QString path = u"/home/u/"_s + QString::fromLatin1(r.name);
        folders.setFolder(r.folder, path);
        QString out;
        r.reader(folders, out);
        EXPECT_EQ(out, path);
        EXPECT_EQ(folders.requests(), QList<SpecialFolder>{r.folder});

        folders.removeFolder(r.folder);
        // A marker value: a reader that raises must leave the caller's string untouched, not clear
        // it or fill it in part.
        out = u"as passed"_s;
        EXPECT_EQ(errorOf([&] { r.reader(folders, out); }), u"SHGetPathFromIDList failed : invalid pidl"_s);
        EXPECT_EQ(out, u"as passed"_s);
    }
}

TEST(HostSpecialFolders, FollowsTheUserDirsAndConventions)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString home = tmp.path() + u"/home"_s;
    const QString config = tmp.path() + u"/config"_s;
    const QString data = tmp.path() + u"/data"_s;
    // The desktop line tests that $HOME is replaced and the space is kept. The file has no
    // documents line, so that folder must come from the default, and the music line belongs to
    // none of the readers.
    putFile(config + u"/user-dirs.dirs"_s, "# written by xdg-user-dirs-update\n"
                                           "XDG_DESKTOP_DIR=\"$HOME/Schreib tisch\"\n"
                                           "XDG_MUSIC_DIR=\"$HOME/Music\"\n");
    // The home folder starts empty, so the fonts and favourites folders can be added one at a time
    // below.
    ASSERT_TRUE(QDir().mkpath(home));
    // The object needs a name: an unnamed temporary would put the variables back at the end of
    // this statement.
    const zevtest::ScopedEnv env{{"HOME", QFile::encodeName(home)},
                                 {"XDG_CONFIG_HOME", QFile::encodeName(config)},
                                 {"XDG_DATA_HOME", QFile::encodeName(data + u'/')}}; // a trailing "/" is not carried on
    HostSpecialFolders folders;

    // None of these folders has been made yet. A path is expected all the same, except for the
    // favourites, which need an existing folder.
    const struct
    {
        SpecialFolder folder;
        std::optional<QString> path;
    } expected[] = {
        {SpecialFolder::Desktop, home + u"/Schreib tisch"_s},
        {SpecialFolder::Personal, home + u"/Documents"_s}, // not in the file: the default
        {SpecialFolder::Fonts, data + u"/fonts"_s},
        {SpecialFolder::Favorites, std::nullopt}, // no favourites folder by convention
        {SpecialFolder::Startup, config + u"/autostart"_s},
    };
    for (const auto &e : expected) {
        SCOPED_TRACE(int(e.folder));
        EXPECT_EQ(folders.folderPath(e.folder), e.path);
    }

    // ~/.fonts serves only where the data folder has no fonts folder; a Favourites folder counts.
    ASSERT_TRUE(QDir().mkpath(home + u"/.fonts"_s));
    // The British spelling is accepted while it is alone. Once "Favorites" exists as well, that
    // one is preferred, although the other is still there.
    ASSERT_TRUE(QDir().mkpath(home + u"/Favourites"_s));
    EXPECT_EQ(folders.folderPath(SpecialFolder::Fonts), home + u"/.fonts"_s);
    EXPECT_EQ(folders.folderPath(SpecialFolder::Favorites), home + u"/Favourites"_s);
    // The third state of the fonts rule: with neither folder the data folder's path is given, with
    // only ~/.fonts that one, and with both the data folder's again.
    ASSERT_TRUE(QDir().mkpath(data + u"/fonts"_s));
    ASSERT_TRUE(QDir().mkpath(home + u"/Favorites"_s));
    EXPECT_EQ(folders.folderPath(SpecialFolder::Fonts), data + u"/fonts"_s);
    EXPECT_EQ(folders.folderPath(SpecialFolder::Favorites), home + u"/Favorites"_s);

    // The folders follow the user's files at every call; without XDG_CONFIG_HOME, ~/.config.
    putFile(home + u"/.config/user-dirs.dirs"_s, "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");
    // The empty value unsets the variable. This object goes before env, so the test's own value
    // returns first and the original environment after it; the other order would leave the test's
    // folder set.
    const zevtest::ScopedEnv noConfig{{"XDG_CONFIG_HOME", QByteArray()}};
    EXPECT_EQ(folders.folderPath(SpecialFolder::Personal), home + u"/Dokumente"_s);
    // The new file does not name the desktop, so the default returns. "Schreib tisch" stood in the
    // file that is no longer read.
    EXPECT_EQ(folders.folderPath(SpecialFolder::Desktop), home + u"/Desktop"_s);
    EXPECT_EQ(folders.folderPath(SpecialFolder::Startup), home + u"/.config/autostart"_s);
}

TEST(HostSpecialFolders, AnswerOnThisComputer)
{
    HostSpecialFolders folders;
    for (const auto &r : kReaders) {
        SCOPED_TRACE(r.name);
        QString out;
        // What this computer answers is not known beforehand, so only the form is checked: an
        // absolute path without a trailing slash, unless it is the root itself.
        try {
            r.reader(folders, out);
            EXPECT_TRUE(out.startsWith(u'/')) << out.toStdString();
            EXPECT_TRUE(out == u"/"_s || !out.endsWith(u'/')) << out.toStdString();
        } catch (const Error &e) {
            EXPECT_EQ(e.message(), u"SHGetPathFromIDList failed : invalid pidl"_s);
            EXPECT_EQ(r.folder, SpecialFolder::Favorites); // the one folder that may have no path
        }
    }
}

TEST(FolderPattern, SplitsAtTheLastSlash)
{
    // The slash belongs to neither part, except at the root: "/x" gives "/", because an empty
    // folder already stands for a pattern without any slash, such as "*.*". A pattern ending in a
    // slash gives an empty wildcard, which matches nothing.
    const struct
    {
        const char *pattern, *folder, *wildcard;
    } cases[] = {
        {"/home/u/Docs/*.*", "/home/u/Docs", "*.*"},
        {"/x", "/", "x"},
        {"*.*", "", "*.*"},
        {"/a b/c/", "/a b/c", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pattern);
        const FolderPattern p = splitFolderPattern(QString::fromLatin1(c.pattern));
        EXPECT_EQ(p.folder, QString::fromLatin1(c.folder));
        EXPECT_EQ(p.wildcard, QString::fromLatin1(c.wildcard));
    }
}

TEST(FolderPattern, DosWildcardMatching)
{
    // The pairs to note are those where a final ".*" or "." is special: "a.*" takes "a" and "a.b"
    // but not "ab", since something after the "a" must begin with a dot. For "abcabcabd" and
    // "*abd", the tries at positions 0 and 3 fail at the third letter and the one at 6 fits, so a
    // matcher that gives up after its first partial match fails here.
    const struct
    {
        const char16_t *name, *wildcard;
        bool matches;
    } cases[] = {
        {u"Notes.txt", u"*.*", true},
        {u"README", u"*.*", true}, // "*.*" matches names without a dot too
        {u"my.report.doc", u"*.*", true},
        {u".hidden", u"*.*", true},
        {u"a.", u"*.*", true},
        {u"x", u"*", true},
        {u"Notes.TXT", u"*.txt", true}, // case is ignored
        {u"ÄRGER.txt", u"ärger.*", true},
        {u"Notes.txt", u"*.doc", false},
        {u"Notes.txtx", u"*.txt", false},
        {u"a", u"a.*", true},
        {u"a.b", u"a.*", true},
        {u"ab", u"a.*", false},
        {u"x.txt", u"*.txt.*", true}, // the final ".*" matches nothing, dot included
        {u"x.txt.bak", u"*.txt.*", true},
        {u"x.doc", u"*.txt.*", false},
        {u"README", u"*.", true}, // only names without a dot
        {u"a.txt", u"*.", false},
        {u"abc", u"a?c", true},
        {u"ac", u"a?c", false},
        {u"abbc", u"a?c", false},
        {u"abcabcabd", u"*abd", true}, // needs a backtrack
        {u"abcabcabe", u"*ab*d", false},
        {u"a.b.c", u"*.c", true},
        {u"Notes.txt", u"Notes.txt", true},
        {u"Notes.txt", u"", false}, // the empty wildcard matches nothing
        {u"", u"*", false},
        {u"[a]", u"[a]", true}, // brackets are ordinary characters
        {u"b", u"[ab]", false},
    };
    for (const auto &c : cases) {
        const QString name = QString::fromUtf16(c.name), wildcard = QString::fromUtf16(c.wildcard);
        EXPECT_EQ(matchesDosWildcard(name, wildcard), c.matches)
            << name.toStdString() << " ~ " << wildcard.toStdString();
    }
    // A hostile pattern stays quick (no exponential backtracking).
    EXPECT_FALSE(matchesDosWildcard(QString(5000, u'a'), QString(QString(200, u'*') + u'b')));
}

// Each test gets a new folder with ordinary files and one of each kind that a listing must leave
// out: a hidden file, a subfolder, a link to a folder, a broken link and a FIFO. The tests then
// compare listings of it by wildcard, order and kind.
class Listing : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failed ASSERT here keeps the test body from running on a half-built folder.
        ASSERT_TRUE(m_tmp.isValid());
        m_dir = m_tmp.path() + u"/Desk top"_s;
        for (const char *name : {"Notes.txt", "Paint.NET.lnk", "paint.lnk", "my.report.doc", "README", "Read Only.txt"})
            putFile(m_dir + u'/' + QString::fromLatin1(name), "x");
        putFile(m_dir + u"/.hidden"_s, "x");
        putFile(m_dir + u"/Photos/inside.jpg"_s, "x");
        putFile(m_tmp.path() + u"/target.txt"_s, "x");
        // Lack of write permission does not make a file special; it is still expected in the
        // listing.
        ASSERT_TRUE(QFile::setPermissions(m_dir + u"/Read Only.txt"_s, QFileDevice::ReadOwner));
        // A link is judged by its target: this one counts as a file and is listed under its own
        // name, while the two after it are left out.
        ASSERT_TRUE(QFile::link(m_tmp.path() + u"/target.txt"_s, m_dir + u"/link to file.txt"_s));
        ASSERT_TRUE(QFile::link(m_dir + u"/Photos"_s, m_dir + u"/link to folder"_s));
        ASSERT_TRUE(QFile::link(m_tmp.path() + u"/gone"_s, m_dir + u"/broken link"_s));
        // Opening a FIFO for reading blocks until something writes to it, so a listing that opened
        // its entries could hang here.
        ASSERT_EQ(::mkfifo(QFile::encodeName(m_dir + u"/pipe"_s).constData(), 0600), 0);
    }

    /// The folder's entries in the system's own order, through an independent reader.
    QStringList systemOrder(const QStringList &wanted) const
    {
        QStringList order;
        // Hidden and System are asked for so that the iterator itself holds nothing back; on Unix
        // the latter brings in broken links and FIFOs. No sorting is requested, so the order is
        // the one the system gives.
        QDirIterator it(m_dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        while (it.hasNext()) {
            const QString name = it.nextFileInfo().fileName();
            // A wanted name that is not on disk is dropped silently, so callers must check for
            // completeness themselves.
            if (wanted.contains(name))
                order << name;
        }
        return order;
    }

    QTemporaryDir m_tmp;
    QString m_dir;
};

TEST_F(Listing, OrdinaryFilesOnlyInTheSystemsOrder)
{
    const QStringList ordinary{u"Notes.txt"_s, u"Paint.NET.lnk"_s, u"paint.lnk"_s, u"my.report.doc"_s,
                               u"README"_s,    u"Read Only.txt"_s, u"link to file.txt"_s};
    auto listing = createHostFolderListing();
    const QStringList names = listing->listFiles(m_dir + u"/*.*"_s);
    EXPECT_EQ(names, systemOrder(ordinary));
    // The comparison above checks the order, but systemOrder() would also drop a name missing on
    // disk. The sets make sure that all the ordinary files are there.
    EXPECT_EQ(QSet<QString>(names.cbegin(), names.cend()), QSet<QString>(ordinary.cbegin(), ordinary.cend()));

    EXPECT_EQ(listing->listFiles(m_dir + u"/*.lnk"_s), systemOrder({u"Paint.NET.lnk"_s, u"paint.lnk"_s}));
    // "pipe", "broken link" and "link to folder" have no dot either, but they are not ordinary
    // files.
    EXPECT_EQ(listing->listFiles(m_dir + u"/*."_s), QStringList{u"README"_s});
    EXPECT_EQ(listing->listFiles(m_dir + u"/"_s), QStringList()); // no wildcard: nothing
    // The subfolder's file appears only when its own folder is asked for; the listings above do
    // not descend.
    EXPECT_EQ(listing->listFiles(m_dir + u"/Photos/*.*"_s), QStringList{u"inside.jpg"_s});
}

TEST_F(Listing, MissingOrUnreadableFoldersGiveNothing)
{
    auto listing = createHostFolderListing();
    EXPECT_EQ(listing->listFiles(m_tmp.path() + u"/none/*.*"_s), QStringList());
    EXPECT_EQ(listing->listFiles(m_dir + u"/Notes.txt/*.*"_s), QStringList()); // a file, not a folder
    EXPECT_EQ(listing->listFiles(m_dir + u"/broken link/*.*"_s), QStringList());
    if (::geteuid() != 0) { // the superuser reads every folder
        // Without read and search permission the folder cannot be opened, which must give an empty
        // list and no error.
        ASSERT_TRUE(QFile::setPermissions(m_dir, QFileDevice::WriteOwner));
        EXPECT_EQ(listing->listFiles(m_dir + u"/*.*"_s), QStringList());
        // Put back so that the temporary folder can be removed afterwards. The check before it is
        // an EXPECT for this reason: it lets the test go on to this line.
        ASSERT_TRUE(QFile::setPermissions(m_dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    }
}

TEST_F(Listing, SocketsAreNotListedAndTheFixtureRecordsPatterns)
{
    // A one-letter name keeps the path short, since a socket address has room for only a limited
    // number of bytes.
    const QString socketPath = m_dir + u"/s"_s;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const QByteArray encoded = QFile::encodeName(socketPath);
    // Strictly smaller, so that at least one zero byte of the cleared structure remains to end the
    // path. With a longer temporary path no socket is made and the other checks still run.
    if (size_t(encoded.size()) < sizeof addr.sun_path) {
        std::memcpy(addr.sun_path, encoded.constData(), size_t(encoded.size()));
        ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr *>(&addr), sizeof addr), 0);
    }
    FixtureFolderListing listing;
    const QStringList names = listing.listFiles(m_dir + u"/*.*"_s);
    ::close(fd);
    EXPECT_FALSE(names.contains(u"s"_s));
    EXPECT_FALSE(names.contains(u"pipe"_s));
    // The same seven ordinary files that the host listing gives, so the fixture reads the real
    // folder besides recording the pattern.
    EXPECT_EQ(names.size(), 7);
    EXPECT_EQ(listing.patterns(), QStringList{m_dir + u"/*.*"_s});
}
