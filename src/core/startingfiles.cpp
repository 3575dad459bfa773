/*
 * Fills a folder with the data files it lacks, checking and writing them one after another, so an
 * exception from one writer leaves the earlier files in place and the later ones unwritten. The
 * returned list holds bare names, not paths, in the order of writing.
 */
#include "core/startingfiles.h"

#include "core/colzfile.h"
#include "core/griddata.h"
#include "core/gridfile.h"
#include "core/storefile.h"

#include <QDir>
#include <QFileInfo>

namespace zev {

QStringList writeStartingFiles(const QString &folder)
{
    const QDir dir(folder);
    QStringList written;
    auto missing = [&](const QString &name) {
        const QFileInfo info(dir.filePath(name));
        // exists() follows a symbolic link, so without the second test a link to a missing target
        // would count as missing.
        return !info.exists() && !info.isSymLink();
    };
    const QString store = QStringLiteral("store.txt");
    if (missing(store)) {
        saveStoreFile({}, dir.filePath(store));
        written.append(store);
    }
    const QString colz = QStringLiteral("colz.txt");
    if (missing(colz)) {
        LineList carrier;
        Appearance look;
        look.gridColour = kStartingGridColour;
        look.fontColour = kStartingFontColour;
        look.fixedColour = kStartingFixedColour;
        rewriteAppearance(carrier, look);
        saveAppearanceFile(carrier, dir.filePath(colz));
        written.append(colz);
    }
    const QString grid = QStringLiteral("progrid.txt");
    if (missing(grid)) {
        saveGridFile(GridData(kStartingColumns, kStartingRows, 1), dir.filePath(grid));
        written.append(grid);
    }
    return written;
}

} // namespace zev
