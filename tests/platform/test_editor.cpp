// Starting the text editor: the desktop's default application for plain text through GIO, the
// known editors after it, and that the path reaches the editor whole.
#include "platform/fixtureplatform.h"
#include "platform/linux/hosteditor.h"

#include "launchtestutil.h"

#include <QFileInfo>

using namespace zev;
using namespace Qt::StringLiterals;
using zevtest::putFile;

namespace {

// The scripts planted here stay alive after writing their arguments, so that a test can tell a
// launch that returns at once from one that waits for the editor. A test reads the arguments,
// looks for "ended" and then calls release(), which lets the script finish and clears the traces
// for the next launch.
class EditorLaunch : public zevtest::XdgLaunchTest
{
protected:
    /// An editor that writes its arguments, NUL-separated, then waits for "release" (10 s at most)
    /// and notes that it ended.
    QString recorder(const QString &name)
    {
        const QString path = bin() + u'/' + name;
        const QByteArray dir = QFile::encodeName(m_tmp.path());
        // The arguments appear under their final name by a rename, never half written. The loop
        // makes at most 100 sleeps of 0.1 s, so a script that is not released still ends by
        // itself.
        putFile(path, "#!/bin/sh\n"
                      "printf '%s\\0' \"$@\" > '" + dir + "/argv.part'\n"
                      "mv '" + dir + "/argv.part' '" + dir + "/argv'\n"
                      "n=0; while [ ! -e '" + dir + "/release' ] && [ $n -lt 100 ]; do sleep 0.1; n=$((n+1)); done\n"
                      ": > '" + dir + "/ended'\n");
        EXPECT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        return path;
    }

    // The text/plain type matches the one defaultEditor() assigns; the two are used together with
    // the same id.
    void desktopEntry(const QString &id, const QByteArray &body)
    {
        putFile(data() + u"/applications/"_s + id,
                "[Desktop Entry]\nType=Application\nName=Editor\nMimeType=text/plain;\n" + body);
    }

    void defaultEditor(const QByteArray &id)
    {
        // putFile() truncates, so a new default replaces the one before it.
        putFile(config() + u"/mimeapps.list"_s, "[Default Applications]\ntext/plain=" + id + ";\n");
    }

    QByteArray openInFreshProcess(const QString &path) { return runProbe(ZEV_EDITOR_PROBE, path); }

    /// Lets the recorder end before its folder goes.
    void release()
    {
        putFile(m_tmp.path() + u"/release"_s, "");
        QDeadlineTimer deadline(10000);
        // The argument file shows that a script was started. Without one there is nothing to wait
        // for, and the loop ends at once.
        while (QFile::exists(argvFile()) && !QFile::exists(m_tmp.path() + u"/ended"_s)
               && !deadline.hasExpired())
            QThread::msleep(20);
        // A "release" left behind would let the next script end immediately, and an "ended" left
        // behind would look like a launch that waited.
        QFile::remove(argvFile());
        QFile::remove(m_tmp.path() + u"/ended"_s);
        QFile::remove(m_tmp.path() + u"/release"_s);
    }
};

} // namespace

TEST_F(EditorLaunch, DefaultApplicationGetsThePathAsOneArgument)
{
    recorder(u"texteditor"_s);
    recorder(u"gedit"_s); // a known editor, not to be started while the default works
    const QString t = m_tmp.path();
    // No such file is created; only the text of the path matters. It holds command separators,
    // substitutions, quotes, a line break, something that looks like a field code and a letter
    // outside ASCII.
    const QString nasty = t + u"/My Notes; touch "_s + t + u"/p1 & $(touch "_s + t + u"/p2) `touch "_s + t
                          + u"/p3` | tee p4 > 'q' \"d\" *.txt\n$HOME ~ %F \\ Ärger.txt"_s;
    const QByteArray encoded = QFile::encodeName(nasty);
    // The field code is replaced where it stands and the words around it are kept: "@@ %f @@"
    // becomes the three arguments "@@", the path and "@@".
    const struct
    {
        const char *what;
        QByteArray exec;
        QString path;
        QList<QByteArray> argv;
    } cases[] = {
        {"a file field code", "texteditor %F", nasty, {encoded}},
        {"a URL field code still gets the path", "texteditor %U", t + u"/plain notes.txt"_s,
         {QFile::encodeName(t + u"/plain notes.txt"_s)}},
        {"more arguments, as Flatpak editors have", "texteditor --branch=stable --file-forwarding org.example.Edit @@ %f @@",
         nasty, {"--branch=stable", "--file-forwarding", "org.example.Edit", "@@", encoded, "@@"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        desktopEntry(u"org.example.Edit.desktop"_s, "Exec=" + c.exec + "\n");
        defaultEditor("org.example.Edit.desktop");
        EXPECT_EQ(openInFreshProcess(c.path), "org.example.Edit.desktop");
        const std::optional<QList<QByteArray>> argv = startedWith();
        // Read before release(), which makes the script end and then deletes this file.
        const bool ended = QFile::exists(t + u"/ended"_s);
        // Done before the ASSERT below, which leaves the test on failure and would skip the
        // release.
        release();
        EXPECT_FALSE(ended); // the launch does not wait for the editor
        ASSERT_TRUE(argv);
        EXPECT_EQ(*argv, c.argv);
    }
    // Had a shell read the path, its touch commands would have left p1, p2 and p3 here.
    for (const char *planted : {"/p1", "/p2", "/p3", "/p4", "/q"})
        EXPECT_FALSE(QFile::exists(t + QString::fromLatin1(planted))) << planted;
}

TEST_F(EditorLaunch, KnownEditorWithoutADefault)
{
    recorder(u"gedit"_s);
    const QString path = m_tmp.path() + u"/a b.txt"_s;
    // No default at all, and a default whose entry names a program that is not installed.
    for (const QByteArray &exec : {QByteArray(), QByteArray("zev-no-such-editor %F")}) {
        SCOPED_TRACE(exec.constData());
        // Clears what an earlier round left. Removing a file that is not there only returns false.
        QFile::remove(data() + u"/applications/missing.desktop"_s);
        QFile::remove(config() + u"/mimeapps.list"_s);
        if (!exec.isEmpty()) {
            desktopEntry(u"missing.desktop"_s, "Exec=" + exec + "\n");
            defaultEditor("missing.desktop");
        }
        // The known editor does start here; "none" says only that no default application took the
        // file.
        EXPECT_EQ(openInFreshProcess(path), "none");
        const std::optional<QList<QByteArray>> argv = startedWith();
        release();
        ASSERT_TRUE(argv);
        EXPECT_EQ(*argv, QList<QByteArray>{QFile::encodeName(path)});
    }
    // Without an editor the launch does nothing and reports nothing.
    QFile::remove(bin() + u"/gedit"_s);
    EXPECT_EQ(openInFreshProcess(path), "none");
    EXPECT_FALSE(startedWith(300).has_value());
}

TEST(HostEditor, KnownEditorsAreFoundOnTheSearchPath)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString program = tmp.path() + u"/mousepad"_s;
    putFile(program, "#!/bin/sh\n");
    ASSERT_TRUE(QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    // gedit comes first in the list below but has no execute permission, so the search must pass
    // over it and go on to mousepad.
    putFile(tmp.path() + u"/gedit"_s, "not executable\n");
    HostEditorLauncher::Config config{{tmp.path()}, {u"gedit"_s, u"mousepad"_s}};
    EXPECT_EQ(HostEditorLauncher(config).knownEditor(), program);
    config.knownEditors = {u"gedit"_s};
    EXPECT_EQ(HostEditorLauncher(config).knownEditor(), std::nullopt);
    config.searchPath.clear();
    EXPECT_EQ(HostEditorLauncher(config).knownEditor(), std::nullopt);
}

TEST(FixtureEditor, RecordsThePathAsTheOnlyArgument)
{
    FixtureEditor editor;
    editor.openInEditor(u"/a b/c d.txt"_s);
    // An ASSERT, since the next lines index the first launch.
    ASSERT_EQ(editor.launches.size(), 1);
    EXPECT_EQ(editor.launches[0].program, u"texteditor"_s);
    EXPECT_EQ(editor.launches[0].arguments, QStringList{u"/a b/c d.txt"_s});
}
