/*
 * Keeps one title and one hint manager for the whole program in function-local statics, and shows
 * failures in an error box captioned with the title set at that moment.
 */
#include "widgets/tapplication.h"

#include "widgets/dialogs.h"
#include "widgets/eventguard.h"
#include "widgets/hintmanager.h"

#include <QApplication>

#include <QFileInfo>

namespace {
QString &title()
{
    static QString t;
    return t;
}

zev::HintManager *&hints()
{
    static zev::HintManager *h = nullptr;
    return h;
}
} // namespace

QString TApplication::DefaultTitle(const QString &programFile)
{
    const QString base = QFileInfo(programFile).completeBaseName();
    if (base.isEmpty())
        return base;
    // "myTOOL.v2.exe" gives "mytool.v2": only the last extension goes, and the first letter keeps
    // its case.
    return base.left(1) + base.mid(1).toLower();
}

QString TApplication::Title()
{
    return title();
}

void TApplication::SetTitle(const QString &t)
{
    title() = t;
}

void TApplication::ShowException(const zev::Error &error)
{
    zev::dialogs().messageBox(nullptr, zev::errorBoxText(error.message()), title(), zev::mbOK,
                              zev::MsgIcon::Error);
}

void TApplication::InstallExceptionReporter()
{
    zev::setExceptionReporter(&TApplication::ShowException);
}

zev::HintManager &TApplication::Hints()
{
    if (!hints())
        hints() = new zev::HintManager(qApp);
    return *hints();
}

void TApplication::RemoveHints()
{
    delete hints();
    // Without the null, the next Hints() would return the deleted manager instead of creating a
    // new one.
    hints() = nullptr;
}
