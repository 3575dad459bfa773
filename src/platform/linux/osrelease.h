#pragma once
// Reading os-release files (KEY=value lines with shell-style quoting).

#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

namespace zev {

/// The assignments of an os-release text. Lines that are not KEY=value are skipped.
QHash<QString, QString> parseOsRelease(QByteArrayView bytes);

/// The first of the files that can be read (at most 64 KiB of it), parsed; nullopt when none can.
std::optional<QHash<QString, QString>> readOsRelease(const QStringList &candidates);

/// The usual places: /etc/os-release, then /usr/lib/os-release.
QStringList defaultOsReleasePaths();

} // namespace zev
