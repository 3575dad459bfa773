// The status bar's lock and system panels, the caption clock and the speech button's state,
// refreshed once a second.
#include "tryventrow.h"

#include "core/statustext.h"
#include "platform/platform.h"

#include <QLocale>

void TForm1::Timer2Timer(QObject *)
{
    zev::KeyboardState &keys = m_platform.keys();
    stat->SetPanelText(1, zev::numLockPanelText(zev::lockKeyOn(keys, zev::VirtualKeyNumLock)));
    stat->SetPanelText(2, zev::capsLockPanelText(zev::lockKeyOn(keys, zev::VirtualKeyCapital)));
    QString product, version;
    zev::ReadWindowsVersionValue(m_platform.registry(), QStringLiteral("ProductName"), product);
    zev::ReadWindowsVersionValue(m_platform.registry(), QStringLiteral("CurrentVersion"), version);
    stat->SetPanelText(3, zev::systemPanelText(product, version));
    // QLocale() is the user's locale unless a default was set.
    setWindowTitle(zev::captionClockText(QLocale(), QDateTime::currentDateTime()));
    speaker->setEnabled(zev::speechAvailable(stat->PanelText(3)));
}
