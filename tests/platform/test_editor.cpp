// Starting the text editor: which program is chosen, and that the path reaches it whole.
#include "platform/fixtureplatform.h"
#include "platform/linux/hosteditor.h"

#include "platformtestutil.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

using namespace zev;
using namespace Qt::StringLiterals;
using zevtest::putFile;

namespace {

class EditorLaunch : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_tmp.isValid());
        ASSERT_TRUE(QDir().mkpath(bin()));
    }

    QString bin() const { return m_tmp.path() + u"/bin"_s; }
    QString config() const { return m_tmp.path() + u"/config"_s; }
    QString data() const { return m_tmp.path() + u"/data"_s; }

    HostEditorLauncher::Config configFor(QStringList known = {}) const
    {
        return HostEditorLauncher::Config{{bin()}, {config()}, {data()}, std::move(known)};
    }

    /// An editor that writes its arguments, NUL-separated, then waits for "release" (10 s at most)
    /// and notes that it ended.
    QString recorder(const QString &name)
    {
        const QString path = bin() + u'/' + name;
        const QByteArray dir = QFile::encodeName(m_tmp.path());
        putFile(path, "#!/bin/sh\n"
                      "printf '%s\\0' \"$@\" > '" + dir + "/argv.part'\n"
                      "mv '" + dir + "/argv.part' '" + dir + "/argv'\n"
                      "n=0; while [ ! -e '" + dir + "/release' ] && [ $n -lt 100 ]; do sleep 0.1; n=$((n+1)); done\n"
                      ": > '" + dir + "/ended'\n");
        EXPECT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        return path;
    }

    void desktopEntry(const QString &id, const QByteArray &body)
    {
        putFile(data() + u"/applications/"_s + id, "[Desktop Entry]\nType=Application\nName=Editor\n" + body);
    }

    /// The arguments the recorder was started with, waiting for it to write them.
    std::optional<QList<QByteArray>> startedWith()
    {
        const QString argv = m_tmp.path() + u"/argv"_s;
        QDeadlineTimer deadline(10000);
        while (!QFile::exists(argv) && !deadline.hasExpired())
            QThread::msleep(20);
        QFile f(argv);
        if (!f.open(QIODevice::ReadOnly))
            return std::nullopt;
        QByteArray bytes = f.readAll();
        EXPECT_TRUE(bytes.endsWith('\0'));
        bytes.chop(1);
        return bytes.split('\0');
    }

    QTemporaryDir m_tmp;
};

} // namespace

TEST_F(EditorLaunch, PathWithBlanksAndShellCharactersArrivesAsOneArgument)
{
    const QString editor = recorder(u"texteditor"_s);
    desktopEntry(u"texteditor.desktop"_s, "Exec=texteditor %F\n");
    putFile(config() + u"/mimeapps.list"_s, "[Default Applications]\ntext/plain=texteditor.desktop;\n");
    HostEditorLauncher launcher(configFor());
    ASSERT_EQ(launcher.editorProgram(), editor);

    const QString t = m_tmp.path();
    const QString path = t + u"/My Notes; touch "_s + t + u"/p1 & $(touch "_s + t + u"/p2) `touch "_s + t
                         + u"/p3` | tee p4 > 'q' \"d\" *.txt\n$HOME ~ %F \\ Ärger.txt"_s;
    launcher.openInEditor(path);
    const bool endedAtReturn = QFile::exists(t + u"/ended"_s);
    const std::optional<QList<QByteArray>> argv = startedWith();
    putFile(t + u"/release"_s, "");
    EXPECT_FALSE(endedAtReturn); // the launch does not wait for the editor
    ASSERT_TRUE(argv);
    EXPECT_EQ(*argv, QList<QByteArray>{QFile::encodeName(path)});
    for (const char *planted : {"/p1", "/p2", "/p3", "/p4", "/q"})
        EXPECT_FALSE(QFile::exists(t + QString::fromLatin1(planted))) << planted;
    QDeadlineTimer deadline(10000); // let the editor end before its folder goes
    while (!QFile::exists(t + u"/ended"_s) && !deadline.hasExpired())
        QThread::msleep(20);
}

TEST_F(EditorLaunch, ChoosesTheDefaultTextEditorOrAKnownOne)
{
    const QString first = recorder(u"first"_s);
    const QString second = recorder(u"second"_s);
    const QString known = recorder(u"known"_s);
    const struct
    {
        const char *what;
        QByteArray firstExec;    // of first.desktop; empty: no such entry
        QByteArray firstExtra;   // further lines of first.desktop
        QByteArray list;         // the config folder's mimeapps.list
        QByteArray defaultsList; // the data folder's applications/defaults.list
        QStringList knownEditors;
        std::optional<QString> program;
    } cases[] = {
        {"the listed default", "first %U", "", "[Default Applications]\ntext/plain=first.desktop;second.desktop\n", "", {}, first},
        {"an absolute Exec", "\"" + QFile::encodeName(first) + "\"", "", "[Default Applications]\ntext/plain=first.desktop\n", "", {}, first},
        {"a terminal program is passed over", "first %f", "Terminal=true\n",
         "[Default Applications]\ntext/plain=first.desktop;second.desktop;\n", "", {}, second},
        {"a hidden entry is passed over", "first", "Hidden=true\n", "[Default Applications]\ntext/plain=first.desktop;second.desktop\n", "", {}, second},
        {"more arguments than the file", "first --new-window %U", "", "[Default Applications]\ntext/plain=first.desktop\n", "",
         {u"known"_s}, known},
        {"a relative program path", "bin/first %F", "", "[Default Applications]\ntext/plain=first.desktop\n", "", {}, std::nullopt},
        {"another group or type", "first %F", "", "[Added Associations]\ntext/plain=first.desktop\n[Default Applications]\n"
         "text/plainx=first.desktop\ntext/html=first.desktop\n", "", {u"none"_s, u"known"_s}, known},
        {"the data folder's defaults", "first %F", "", "", "[Default Applications]\ntext/plain = first.desktop\n", {}, first},
        {"a listed id without entry", "", "", "[Default Applications]\ntext/plain=first.desktop\n", "", {u"known"_s}, known},
        {"nothing at all", "", "", "", "", {u"none"_s}, std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(data() + u"/applications/first.desktop"_s);
        QFile::remove(config() + u"/mimeapps.list"_s);
        QFile::remove(data() + u"/applications/defaults.list"_s);
        desktopEntry(u"second.desktop"_s, "Exec=second %F\n");
        if (!c.firstExec.isEmpty())
            desktopEntry(u"first.desktop"_s, "Exec=" + c.firstExec + "\n" + c.firstExtra);
        if (!c.list.isEmpty())
            putFile(config() + u"/mimeapps.list"_s, c.list);
        if (!c.defaultsList.isEmpty())
            putFile(data() + u"/applications/defaults.list"_s, c.defaultsList);
        EXPECT_EQ(HostEditorLauncher(configFor(c.knownEditors)).editorProgram(), c.program);
    }
    // Without an editor the launch does nothing and reports nothing.
    QFile::remove(config() + u"/mimeapps.list"_s);
    HostEditorLauncher(configFor({u"none"_s})).openInEditor(m_tmp.path() + u"/file.txt"_s);
    QThread::msleep(100);
    EXPECT_FALSE(QFile::exists(m_tmp.path() + u"/argv"_s));
}

TEST(FixtureEditor, RecordsThePathAsTheOnlyArgument)
{
    FixtureEditor editor;
    editor.openInEditor(u"/a b/c d.txt"_s);
    ASSERT_EQ(editor.launches.size(), 1);
    EXPECT_EQ(editor.launches[0].program, u"texteditor"_s);
    EXPECT_EQ(editor.launches[0].arguments, QStringList{u"/a b/c d.txt"_s});
}

TEST(HostEditor, FindsAnAbsoluteProgramOrNone)
{
    const std::optional<QString> program = HostEditorLauncher().editorProgram();
    if (program) {
        EXPECT_TRUE(program->startsWith(u'/')) << program->toStdString();
        EXPECT_TRUE(QFileInfo(*program).isExecutable()) << program->toStdString();
    }
}
