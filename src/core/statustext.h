#pragma once
// The texts of the status bar's lock and system panels, the caption clock, and the rule that
// gives the speech button from the system panel.

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace zev {

/// " NumLock On" or " NumLock Off".
QString numLockPanelText(bool on);
/// " Caps Lock On" or " Caps Lock Off".
QString capsLockPanelText(bool on);

/// The system panel: product name + " " + version + " Version". Both parts may be empty, which
/// leaves two blanks before "Version".
QString systemPanelText(const QString &productName, const QString &version);

/// Speech is offered unless the system panel's first nine characters are exactly "Windows 7"
/// or "Windows V" (case-sensitive; a shorter product name is compared together with the blank
/// and the version that follow it).
bool speechAvailable(const QString &systemPanel);

/// The locale's long time as a Qt format: its hour field (with a leading zero only where the
/// locale has one, 12 or 24 hours), its time separator, two-digit minutes, the separator,
/// two-digit seconds and, for a 12-hour locale, its designator before or after the time as the
/// locale places it, with a blank between. No time zone: Qt's own long format adds one.
/// The separator is the one between hours and minutes in the locale's short time; one made of
/// letters (a unit such as " h ") gives ":".
QString longTimeFormat(const QLocale &locale);

/// The caption clock: "Zevrolan " + the locale's short date + two blanks + the long time.
QString captionClockText(const QLocale &locale, const QDateTime &now);

} // namespace zev
