// The host's registry: installed applications from desktop entries, the version from os-release.
#include "platform/linux/desktopentry.h"
#include "platform/linux/hostregistry.h"
#include "platform/linux/osrelease.h"
#include "platform/registryaccess.h"

#include "platformtestutil.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <gio/gdesktopappinfo.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace zev;
using namespace Qt::StringLiterals;
using zevtest::putFile;

namespace {

// Both the key that lists the applications and, with a backslash and a name added, the start of
// each application's own key.
const QString kUninstall = u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall"_s;

/// A desktop entry whose Exec program (the shell) is installed.
QByteArray entry(const QByteArray &lines)
{
    // The caller's lines come last in the same group, so they can add TryExec, Hidden or a name in
    // any language. Without lines the entry is valid but has no name.
    return "[Desktop Entry]\nType=Application\nExec=sh\n" + lines;
}

/// The Uninstall key's programs as Browse reads them: sub-key name -> display name.
QList<std::pair<QString, QString>> programs(Registry &registry)
{
    QList<std::pair<QString, QString>> out;
    RegistryAccess reg(registry);
    // A key that cannot be opened gives an empty list, the same as a key without applications.
    if (!reg.openKeyReadOnly(kUninstall))
        return out;
    QStringList names;
    reg.getKeyNames(names);
    for (const QString &name : names) {
        // A second accessor for the sub-key, so that reg keeps its own key. The check is an EXPECT
        // because an ASSERT cannot be used in a function that returns a value.
        RegistryAccess sub(registry);
        EXPECT_TRUE(sub.openKeyReadOnly(kUninstall + u'\\' + name)) << name.toStdString();
        out.append({name, sub.readString(u"DisplayName"_s)});
    }
    return out;
}

} // namespace

TEST(HostRegistry, UninstallKeyHoldsTheInstalledApplications)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString home = tmp.path() + u"/home"_s, system = tmp.path() + u"/system"_s;
    const QString apps = system + u"/applications/"_s;
    // For de_DE the entry has no line of its own, so the plain German one is taken: Alfa. The
    // Austrian line is for another country and must not be used.
    putFile(apps + u"org.example.Alpha.desktop"_s, entry("Name=Alpha\nName[de]=Alfa\nName[de_AT]=Alfa AT\nName[fr]=Alphe\n"));
    // A subfolder becomes part of the id with a hyphen: kde/writer.desktop is listed as
    // kde-writer.desktop.
    putFile(apps + u"kde/writer.desktop"_s, entry("Name=Writer\n"));
    // The file holds a backslash and an "s", the desktop entry escape for a space, so the name
    // reads "beta one".
    putFile(apps + u"beta.desktop"_s, entry("Name=beta\\sone\n"));
    putFile(apps + u"hidden.desktop"_s, entry("Name=Hidden\nHidden=true\n"));
    putFile(apps + u"nodisplay.desktop"_s, entry("Name=No Display\nNoDisplay=true\n"));
    putFile(apps + u"link.desktop"_s, "[Desktop Entry]\nType=Link\nName=Link\nURL=https://example.org/\n");
    // Unlike the entries around it, this one is listed, with an empty display name.
    putFile(apps + u"noname.desktop"_s, entry(""));
    putFile(apps + u"shadowed.desktop"_s, entry("Name=Shadowed\n"));
    putFile(apps + u"dup.desktop"_s, entry("Name=Theirs\n"));
    putFile(apps + u"notes.txt"_s, entry("Name=Not an entry\n"));
    // Left out because its file name starts with a dot; the content is a valid entry.
    putFile(apps + u".dot.desktop"_s, entry("Name=Dot\n"));
    // All the needed keys are here but in another group, so they do not count.
    putFile(apps + u"other.desktop"_s, "[Other Group]\nType=Application\nExec=sh\nName=Other\n");
    // The program a TryExec or Exec line names must be installed.
    putFile(apps + u"tryexec.desktop"_s, entry("Name=Try Exec\nTryExec=sh\n"));
    putFile(apps + u"vim.desktop"_s, entry("Name=Vim\nTryExec=zev-no-such-program\n"));
    putFile(apps + u"noexec.desktop"_s, "[Desktop Entry]\nType=Application\nName=No Exec\nExec=zev-no-such-program %F\n");
    // Ids are keys of their own, whatever their letter case or characters.
    putFile(apps + u"Case.desktop"_s, entry("Name=Upper\n"));
    putFile(apps + u"case.desktop"_s, entry("Name=Lower\n"));
    putFile(apps + u"CASE.desktop"_s, entry("Name=Capitals\n"));
    // The file name holds a single backslash. As this separates registry keys, the id shows a
    // slash in its place, and the sub-key can still be opened by its name.
    putFile(apps + u"back\\slash.desktop"_s, entry("Name=Backslash\n"));
    // Named like an entry, but a read of it would block; it must be passed over without being
    // opened for reading.
    ASSERT_EQ(::mkfifo(QFile::encodeName(apps + u"pipe.desktop"_s).constData(), 0600), 0);
    putFile(home + u"/applications/shadowed.desktop"_s, entry("Name=Shadowed\nHidden=true\n")); // hides the system's
    // The folder given first wins for an id found in both, so the name is "Mine" and the id
    // appears once.
    putFile(home + u"/applications/dup.desktop"_s, entry("Name=Mine\n"));

    // The home folder comes before the system's, which decides the two shared ids. No os-release
    // files are given, as this test does not read the version.
    HostRegistry registry(HostRegistry::Config{{home, system}, {}, u"de_DE.UTF-8"_s});
    // Key names ignore case, so the three spellings of case.desktop would be one key. The first in
    // byte order, CASE, keeps its id, and the others get "/2" and "/3". A file name cannot contain
    // a slash, so such a suffix does not collide with another file's id.
    const QList<std::pair<QString, QString>> expected{
        {u"back/slash.desktop"_s, u"Backslash"_s},
        {u"beta.desktop"_s, u"beta one"_s},
        {u"CASE.desktop"_s, u"Capitals"_s},
        {u"Case.desktop/2"_s, u"Upper"_s},
        {u"case.desktop/3"_s, u"Lower"_s},
        {u"dup.desktop"_s, u"Mine"_s},
        {u"kde-writer.desktop"_s, u"Writer"_s},
        {u"noname.desktop"_s, QString()},
        {u"org.example.Alpha.desktop"_s, u"Alfa"_s},
        {u"tryexec.desktop"_s, u"Try Exec"_s},
    };
    EXPECT_EQ(programs(registry), expected);

    // Every opening of the key reads the folders anew.
    putFile(home + u"/applications/Gamma.desktop"_s, entry("Name=Gamma\n"));
    // The same registry object is asked again, so the new entry can only come from a new reading
    // of the folders.
    const QList<std::pair<QString, QString>> again = programs(registry);
    ASSERT_EQ(again.size(), expected.size() + 1);
    // Ignoring case, Gamma sorts after dup and before kde-writer, which is index 6 counted from 0.
    EXPECT_EQ(again[6], (std::pair{u"Gamma.desktop"_s, u"Gamma"_s}));

    // Only those two keys exist.
    EXPECT_FALSE(registry.openKey(RegRoot::LocalMachine, u"SOFTWARE\\Other"_s));
    // The path is right but the root is not: the applications are under LocalMachine alone.
    EXPECT_FALSE(registry.openKey(RegRoot::CurrentUser, kUninstall));
    EXPECT_FALSE(registry.openKey(RegRoot::LocalMachine, kUninstall + u"\\none.desktop"_s));
}

TEST(HostRegistry, NamesInTheLanguageAsked)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    // The literal is split after \x89 because the following "d" is a hexadecimal digit and would
    // be read as part of the escape.
    putFile(tmp.path() + u"/applications/a.desktop"_s,
            entry("Name=Editor\nName[de]=Bearbeiter\nName[fr]=\xc3\x89" "diteur\nName[pt_BR]=Editor BR\n"));
    // The encoding is ignored and a country falls back to its language: fr_FR.UTF-8 uses the "fr"
    // line and de_AT the "de" line. The fallback does not go sideways: pt_PT finds neither its own
    // line nor a plain "pt", so it gets the untranslated name and not the Brazilian one.
    const struct
    {
        const char *locale;
        QString name;
    } cases[] = {
        {"fr_FR.UTF-8", u"\u00C9diteur"_s}, {"de_AT", u"Bearbeiter"_s}, {"pt_BR", u"Editor BR"_s},
        {"pt_PT", u"Editor"_s},             {"C", u"Editor"_s},
    };
    for (const auto &c : cases) {
        HostRegistry registry(HostRegistry::Config{{tmp.path()}, {}, QString::fromLatin1(c.locale)});
        const QList<std::pair<QString, QString>> listed = programs(registry);
        ASSERT_EQ(listed.size(), 1) << c.locale;
        EXPECT_EQ(listed[0].second, c.name) << c.locale;
    }
    // Without a locale of its own: the environment's languages, best first.
    const zevtest::ScopedEnv env{{"LANGUAGE", "pt_BR:de"}};
    // The empty locale makes the registry look at the environment. Both languages in LANGUAGE have
    // a line, so the result shows that the first one is preferred.
    HostRegistry registry(HostRegistry::Config{{tmp.path()}, {}, QString()});
    const QList<std::pair<QString, QString>> listed = programs(registry);
    ASSERT_EQ(listed.size(), 1);
    EXPECT_EQ(listed[0].second, u"Editor BR"_s);
}

TEST(DesktopEntry, DataFoldersIncludeTheFlatpakAndSnapExports)
{
    const QString home = u"/home/u"_s;
    // In the order in which they are added after the ordinary folders; the second case below
    // refers to them by index.
    const QStringList exports{u"/home/u/.local/share/flatpak/exports/share"_s, u"/var/lib/flatpak/exports/share"_s,
                              u"/var/lib/snapd/desktop"_s};
    {
        // Empty values unset both variables, so the default folders are used, the user's own
        // first.
        const zevtest::ScopedEnv env{{"XDG_DATA_HOME", QByteArray()}, {"XDG_DATA_DIRS", QByteArray()}};
        EXPECT_EQ(xdgDataDirs(home), QStringList({u"/home/u/.local/share"_s, u"/usr/local/share"_s, u"/usr/share"_s}) + exports);
    }
    {
        // As a Flatpak session sets them: listed once, in the session's order.
        const zevtest::ScopedEnv env{{"XDG_DATA_HOME", "/data/home/"},
                                     {"XDG_DATA_DIRS", "/var/lib/flatpak/exports/share:/usr/share::relative"}};
        // The trailing slash, the empty item between the two colons and the relative path are
        // dropped. The system's Flatpak folder keeps the place the session gave it and is not
        // added again, so only the user's Flatpak folder and the Snap folder follow. The user's
        // one is still under the home folder, although XDG_DATA_HOME points elsewhere.
        EXPECT_EQ(xdgDataDirs(home), (QStringList{u"/data/home"_s, u"/var/lib/flatpak/exports/share"_s, u"/usr/share"_s,
                                                  exports[0], exports[2]}));
    }
}

TEST(HostRegistry, LoopingLinksAreFollowedOnce)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString apps = tmp.path() + u"/share/applications"_s;
    putFile(apps + u"/one.desktop"_s, entry("Name=One\n"));
    putFile(apps + u"/sub/two.desktop"_s, entry("Name=Two\n"));
    // Each link leads back to the folder it is in. A walk that followed them all would have six
    // more ways at each level, 36 after two and 216 after three, so the folders already visited
    // must be remembered.
    for (int i = 0; i < 6; ++i) {
        const QByteArray link = QFile::encodeName(apps + u"/loop"_s + QString::number(i));
        ASSERT_EQ(::symlink(".", link.constData()), 0);
    }
    // A loop over two levels: from "sub" it leads back to the applications folder.
    ASSERT_EQ(::symlink("..", QFile::encodeName(apps + u"/sub/up"_s).constData()), 0);
    // A second data folder that is the first one again adds nothing.
    ASSERT_EQ(::symlink("share", QFile::encodeName(tmp.path() + u"/again"_s).constData()), 0);

    QElapsedTimer timer;
    timer.start();
    // The two data folders have different paths but are one folder on disk, so comparing the text
    // of the paths would not be enough to list its entries once.
    HostRegistry registry(HostRegistry::Config{{tmp.path() + u"/share"_s, tmp.path() + u"/again"_s}, {}, QString()});
    const QList<std::pair<QString, QString>> listed = programs(registry);
    // A generous limit for two entries; it is there to catch a walk that multiplies through the
    // links.
    EXPECT_LT(timer.elapsed(), 2000);
    QStringList names;
    for (const auto &p : listed)
        names << p.second;
    EXPECT_EQ(names, (QStringList{u"One"_s, u"Two"_s}));
}

TEST(DesktopEntry, ListedExactlyWhenGDesktopAppInfoTakesItAndItIsShown)
{
    // No expected results are written here: GIO is asked about each text and its answer is the
    // measure. A new case therefore needs only its text.
    const char *entries[] = {
        "[Desktop Entry]\nType=Application\nName=A\nExec=sh %F\n",
        "[Desktop Entry]\nType=Application\nName=A\nExec=/bin/sh -c 'true' %U\n",
        "[Desktop Entry]\nType=Application\nName=A\nExec=sh\nTryExec=sh\n",
        "[Desktop Entry]\nType=Application\nName=A\nExec=sh\nTryExec=/bin/sh\n",
        "[Desktop Entry]\nType=Application\nName=A\nExec=sh\nTryExec=zev-no-such-program\n",
        "[Desktop Entry]\nType=Application\nName=A\nExec=sh\nTryExec=\n",
        "[Desktop Entry]\nType=Application\nName=A\nExec=zev-no-such-program %F\n",
        "[Desktop Entry]\nType=Application\nName=A\nExec=\"unterminated\n",
        "[Desktop Entry]\nType=Application\nName=A\nExec=\n",
        "[Desktop Entry]\nType=Application\nName=A\n",
        "[Desktop Entry]\nType=Application\nName=A\nDBusActivatable=true\n",
        "[Desktop Entry]\nType=Link\nName=A\nURL=https://example.org/\n",
        "[Desktop Entry]\nName=A\nExec=sh\n",
        "[Other]\nX=1\n[Desktop Entry]\nType=Application\nName=A\nExec=sh\n",
        "[Desktop Entry]\nType=Application\nName=A\nExec=sh\nHidden=true\n",
        "[Desktop Entry]\nType=Application\nName=A\nExec=sh\nNoDisplay=true\n",
        "[Desktop Entry]\nType=Application\nName=A\nExec=sh\nNoDisplay=false\nHidden=false\n",
        "[Desktop Entry]\nType=Application\nName=A\nExec=sh\nNoDisplay=yes\n",
        "[Desktop Entry]\nType=Application\nName=A\nExec=sh\nTerminal=true\nOnlyShowIn=KDE;\n",
    };
    // The lookup handed to isListedApplication(), which GLib answers from PATH or, for an absolute
    // path, from the file itself. g_free() accepts null, and afterwards only the pointer's value
    // is compared, not the freed memory.
    const auto installed = [](const char *program) {
        gchar *path = g_find_program_in_path(program);
        g_free(path);
        return path != nullptr;
    };
    for (const char *text : entries) {
        SCOPED_TRACE(text);
        GKeyFile *keys = g_key_file_new();
        // A length of -1 tells GLib that the text ends at its NUL.
        ASSERT_TRUE(g_key_file_load_from_data(keys, text, gsize(-1), G_KEY_FILE_NONE, nullptr));
        // Null when GIO does not accept the entry, for example because its program is not
        // installed. That counts as not listed, so the check below tests the pointer before it
        // asks for the two flags.
        GDesktopAppInfo *info = g_desktop_app_info_new_from_keyfile(keys);
        const bool byGio = info && !g_desktop_app_info_get_is_hidden(info) && !g_desktop_app_info_get_nodisplay(info);
        if (info)
            g_object_unref(info);
        EXPECT_EQ(isListedApplication(keys, installed), byGio);
        g_key_file_unref(keys);
    }
}

TEST(HostRegistry, VersionKeyFromOsRelease)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString etc = tmp.path() + u"/etc-os-release"_s, lib = tmp.path() + u"/lib-os-release"_s;
    putFile(lib, "NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nVERSION_ID=\"12\"\n");
    // The files are given in order of preference. Only the second exists at first, so it supplies
    // both values.
    HostRegistry registry(HostRegistry::Config{{}, {etc, lib}, QString()});
    QString product, version;
    ReadWindowsVersionValue(registry, u"ProductName"_s, product); // the first file is missing: the second
    ReadWindowsVersionValue(registry, u"CurrentVersion"_s, version);
    EXPECT_EQ(product, u"Debian GNU/Linux 12 (bookworm)"_s);
    EXPECT_EQ(version, u"12"_s);

    putFile(etc, "ID=rolling\n"); // read at every opening; no PRETTY_NAME: "Linux", no VERSION_ID: empty
    ReadWindowsVersionValue(registry, u"ProductName"_s, product);
    ReadWindowsVersionValue(registry, u"CurrentVersion"_s, version);
    EXPECT_EQ(product, u"Linux"_s);
    // The files are not merged: once the first exists, the "12" that the second still holds is no
    // longer used.
    EXPECT_EQ(version, QString());
    // The key and the value are written in lower case here, since registry names are found
    // whatever their case.
    ReadRegistryValueAsText(registry, RegRoot::LocalMachine, u"software\\microsoft\\windows nt\\currentversion"_s,
                            u"productname"_s, product);
    EXPECT_EQ(product, u"Linux"_s);

    HostRegistry none(HostRegistry::Config{{}, {tmp.path() + u"/missing"_s}, QString()});
    // A value that cannot be read must clear the string, so an earlier result is not taken for the
    // current one.
    product = u"stale"_s;
    ReadWindowsVersionValue(none, u"ProductName"_s, product);
    EXPECT_EQ(product, QString());
}

TEST(HostRegistry, AnswersOnThisComputer)
{
    HostRegistry registry;
    RegistryAccess reg(registry);
    // The key must open even on a computer without any application; it is then just empty.
    ASSERT_TRUE(reg.openKeyReadOnly(kUninstall));
    QStringList names;
    reg.getKeyNames(names);
    // Tested with contains and not endsWith, because ids that differ only in case carry a suffix
    // such as "/2".
    for (const QString &name : names)
        EXPECT_TRUE(name.contains(u".desktop"_s)) << name.toStdString();
    QString product;
    ReadWindowsVersionValue(registry, u"ProductName"_s, product);
    // Where one of these files exists there must be a product name, as "Linux" stands in when the
    // file gives none.
    if (QFile::exists(u"/etc/os-release"_s) || QFile::exists(u"/usr/lib/os-release"_s))
        EXPECT_FALSE(product.isEmpty());
}

TEST(OsRelease, ParsesShellStyleAssignments)
{
    const QHash<QString, QString> values = parseOsRelease("# comment\n"
                                                          "PRETTY_NAME=\"Debian \\\"Bookworm\\\" \\$x\"\n"
                                                          "VERSION_ID='12'\n"
                                                          "  ID=debian  \n"
                                                          "BARE=a\\ b\n"
                                                          "JOINED=\"a\"'b'c\n"
                                                          "CUT=one two\n"
                                                          "1BAD=x\nBAD-KEY=x\nnot an assignment\n=x\n");
    // The whole table is compared, so a key taken from one of the invalid lines would fail the
    // test as well.
    const QHash<QString, QString> expected{
        {u"PRETTY_NAME"_s, u"Debian \"Bookworm\" $x"_s},
        {u"VERSION_ID"_s, u"12"_s},
        {u"ID"_s, u"debian"_s},
        {u"BARE"_s, u"a b"_s},
        {u"JOINED"_s, u"abc"_s},
        {u"CUT"_s, u"one"_s},
    };
    EXPECT_EQ(values, expected);
}
