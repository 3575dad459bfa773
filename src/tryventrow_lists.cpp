// The list panel: Browse and the programs list, the X button, the item hints, the picks, the drag.
#include "tryventrow.h"

#include "core/text8.h"
#include "platform/platform.h"
#include "platform/registryaccess.h"

#include <QScopeGuard>

namespace {

const QString kUninstallKey = QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall");

/// The hint of a list: the item under the point, or nothing where the point is on no item.
void setItemHint(TListBox *list, int x, int y)
{
    const int index = list->ItemFromPoint(x, y);
    list->SetHint(index < 0 || index >= list->Count() ? QString() : zev::fromText8(list->Item(index)));
}

} // namespace

void TForm1::dispClick(QObject *)
{
    if (Edit1->text().size() > 2)
        Edit1->clear();
    FProgramListActive = true;
    FFileListActive = false;
    second->SendToBack();
    playSound(ButtonSound);
    Newpie->show();
    std::vector<std::string> names;
    // However the reading ends, the names read so far go in (in one batch) and the heading shows
    // the count, before a failure reaches the error box. Not a scope guard: adding may throw too.
    const auto finish = [&] {
        displist->AddItems(std::move(names));
        FProgramListUnfilled = false;
        GRAD->SetCaption(QStringLiteral("Zevrolan %1").arg(displist->Count()));
    };
    try {
        readProgramNames(names);
    } catch (...) {
        finish();
        throw;
    }
    finish();
}

void TForm1::readProgramNames(std::vector<std::string> &names)
{
    zev::RegistryAccess registry(m_platform.registry(), zev::RegRoot::LocalMachine);
    if (!registry.openKeyReadOnly(kUninstallKey))
        return;
    QStringList keys;
    registry.getKeyNames(keys);
    registry.closeKey();
    const QString displayName = QStringLiteral("DisplayName");
    for (const QString &key : std::as_const(keys)) {
        if (!registry.openKeyReadOnly(QStringLiteral("%1\\%2").arg(kUninstallKey, key)))
            continue;
        const auto close = qScopeGuard([&] { registry.closeKey(); });
        const QString name = registry.readString(displayName);
        if (!name.isEmpty() && FProgramListUnfilled)
            names.push_back(zev::toText8(name));
    }
}

void TForm1::dismissClick(QObject *)
{
    if (Newpie->isVisible())
        playSound(PickSound);
    Newpie->hide();
    GRAD->SetCaption(QStringLiteral("Information"));
}

void TForm1::displistClick(QObject *)
{
    playSound(PickSound);
    FProgramPickPending = 1;
    FSavedFirstTitle = stringgrid1->Cells(0, 0);
}

void TForm1::secondClick(QObject *Sender)
{
    playSound(PickSound);
    FFilePickPending = 1;
    stringgrid1Click(Sender);
    FSavedFirstTitle = stringgrid1->Cells(0, 0);
}

void TForm1::displistMouseMove(QObject *, Qt::KeyboardModifiers, int X, int Y)
{
    setItemHint(displist, X, Y);
}

void TForm1::secondMouseMove(QObject *, Qt::KeyboardModifiers, int X, int Y)
{
    setItemHint(second, X, Y);
}

void TForm1::NewpieMouseDown(QObject *, Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    Newpie->BeginDrag();
}
