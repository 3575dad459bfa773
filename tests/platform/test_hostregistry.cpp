// The host's registry: installed applications from desktop entries, the version from os-release.
#include "platform/linux/desktopentry.h"
#include "platform/linux/hostregistry.h"
#include "platform/linux/osrelease.h"
#include "platform/registryaccess.h"

#include "platformtestutil.h"

#include <QTemporaryDir>

#include <sys/stat.h>

using namespace zev;
using namespace Qt::StringLiterals;
using zevtest::putFile;

namespace {

const QString kUninstall = u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall"_s;

QByteArray entry(const QByteArray &lines)
{
    return "[Desktop Entry]\nType=Application\nExec=x\n" + lines;
}

/// The Uninstall key's programs as Browse reads them: sub-key name -> display name.
QList<std::pair<QString, QString>> programs(Registry &registry)
{
    QList<std::pair<QString, QString>> out;
    RegistryAccess reg(registry);
    if (!reg.openKeyReadOnly(kUninstall))
        return out;
    QStringList names;
    reg.getKeyNames(names);
    for (const QString &name : names) {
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
    putFile(system + u"/applications/org.example.Alpha.desktop"_s,
            entry("Name=Alpha\nName[de]=Alfa\nName[de_AT]=Alfa AT\nName[fr]=Alphe\n"));
    putFile(system + u"/applications/kde/writer.desktop"_s, entry("Name=Writer\n"));
    putFile(system + u"/applications/beta.desktop"_s, entry("Name=beta\\sone\n"));
    putFile(system + u"/applications/hidden.desktop"_s, entry("Name=Hidden\nHidden=true\n"));
    putFile(system + u"/applications/nodisplay.desktop"_s, entry("Name=No Display\nNoDisplay=true\n"));
    putFile(system + u"/applications/link.desktop"_s, "[Desktop Entry]\nType=Link\nName=Link\n");
    putFile(system + u"/applications/noname.desktop"_s, entry(""));
    putFile(system + u"/applications/shadowed.desktop"_s, entry("Name=Shadowed\n"));
    putFile(system + u"/applications/dup.desktop"_s, entry("Name=Theirs\n"));
    putFile(system + u"/applications/notes.txt"_s, entry("Name=Not an entry\n"));
    putFile(system + u"/applications/.dot.desktop"_s, entry("Name=Dot\n"));
    putFile(system + u"/applications/other.desktop"_s, "[Other Group]\nType=Application\nName=Other\n");
    ASSERT_EQ(::mkfifo(QFile::encodeName(system + u"/applications/pipe.desktop"_s).constData(), 0600), 0);
    putFile(home + u"/applications/shadowed.desktop"_s, entry("Name=Shadowed\nHidden=true\n")); // hides the system's
    putFile(home + u"/applications/dup.desktop"_s, entry("Name=Mine\n"));

    HostRegistry registry(HostRegistry::Config{{home, system}, {}, u"de_DE.UTF-8"_s});
    const QList<std::pair<QString, QString>> expected{
        {u"beta.desktop"_s, u"beta one"_s},
        {u"dup.desktop"_s, u"Mine"_s},
        {u"kde-writer.desktop"_s, u"Writer"_s},
        {u"noname.desktop"_s, QString()},
        {u"org.example.Alpha.desktop"_s, u"Alfa"_s},
    };
    EXPECT_EQ(programs(registry), expected);

    // Every opening of the key reads the folders anew.
    putFile(home + u"/applications/Gamma.desktop"_s, entry("Name=Gamma\n"));
    const QList<std::pair<QString, QString>> again = programs(registry);
    ASSERT_EQ(again.size(), 6);
    EXPECT_EQ(again[2], (std::pair{u"Gamma.desktop"_s, u"Gamma"_s}));

    // Only those two keys exist.
    EXPECT_FALSE(registry.openKey(RegRoot::LocalMachine, u"SOFTWARE\\Other"_s));
    EXPECT_FALSE(registry.openKey(RegRoot::CurrentUser, kUninstall));
    EXPECT_FALSE(registry.openKey(RegRoot::LocalMachine, kUninstall + u"\\none.desktop"_s));
}

TEST(HostRegistry, VersionKeyFromOsRelease)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString etc = tmp.path() + u"/etc-os-release"_s, lib = tmp.path() + u"/lib-os-release"_s;
    putFile(lib, "NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nVERSION_ID=\"12\"\n");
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
    EXPECT_EQ(version, QString());
    ReadRegistryValueAsText(registry, RegRoot::LocalMachine, u"software\\microsoft\\windows nt\\currentversion"_s,
                            u"productname"_s, product);
    EXPECT_EQ(product, u"Linux"_s);

    HostRegistry none(HostRegistry::Config{{}, {tmp.path() + u"/missing"_s}, QString()});
    product = u"stale"_s;
    ReadWindowsVersionValue(none, u"ProductName"_s, product);
    EXPECT_EQ(product, QString());
}

TEST(HostRegistry, AnswersOnThisComputer)
{
    HostRegistry registry;
    RegistryAccess reg(registry);
    ASSERT_TRUE(reg.openKeyReadOnly(kUninstall));
    QStringList names;
    reg.getKeyNames(names);
    for (const QString &name : names)
        EXPECT_TRUE(name.endsWith(u".desktop"_s)) << name.toStdString();
    QString product;
    ReadWindowsVersionValue(registry, u"ProductName"_s, product);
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

TEST(DesktopEntry, LocalisedNamesAndExecSplitting)
{
    const struct
    {
        const char *locale;
        QStringList suffixes;
    } locales[] = {
        {"de_DE.UTF-8@euro", {u"de_DE@euro"_s, u"de_DE"_s, u"de@euro"_s, u"de"_s}},
        {"fr_FR", {u"fr_FR"_s, u"fr"_s}},
        {"sr@latin", {u"sr@latin"_s, u"sr"_s}},
        {"C.UTF-8", {}},
        {"POSIX", {}},
        {"", {}},
    };
    for (const auto &l : locales)
        EXPECT_EQ(localeSuffixes(QString::fromLatin1(l.locale)), l.suffixes) << l.locale;

    const QByteArray bytes = "[Desktop Entry]\nName[de]=Alfa\nName=Alpha\nName[de_DE]=Alfa DE\nType=Application\n"
                             "Exec=first\nExec=second\n[Desktop Action new]\nName=Overridden\n";
    const std::optional<DesktopEntry> e = parseDesktopEntry(bytes, localeSuffixes(u"de_DE.UTF-8"_s));
    ASSERT_TRUE(e);
    EXPECT_EQ(e->name, u"Alfa DE"_s);
    EXPECT_EQ(e->exec, u"first"_s); // the first of a repeated key counts
    EXPECT_EQ(parseDesktopEntry(bytes, {})->name, u"Alpha"_s);
    EXPECT_FALSE(parseDesktopEntry("Name=x\n", {}).has_value());

    const struct
    {
        const char *exec;
        QStringList args;
    } execs[] = {
        {"gedit %U", {u"gedit"_s, u"%U"_s}},
        {"  \"/opt/My Editor/edit\"   %f ", {u"/opt/My Editor/edit"_s, u"%f"_s}},
        {"\"a\\\"b\" c", {u"a\"b"_s, u"c"_s}},
        {"\"\"", {QString()}},
        {"", {}},
    };
    for (const auto &x : execs)
        EXPECT_EQ(splitExec(QString::fromLatin1(x.exec)), x.args) << x.exec;
}
