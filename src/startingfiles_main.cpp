// zev_startingfiles FOLDER: gives a program folder the data files it lacks, written by the
// program's own writers; files already there are left alone. Run by the install step.
#include "core/error.h"
#include "core/startingfiles.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: zev_startingfiles FOLDER\n");
        return 2;
    }
    try {
        for (const QString &name : zev::writeStartingFiles(args[1]))
            std::printf("-- Starting file: %s\n", qPrintable(name));
    } catch (const zev::Error &e) {
        std::fprintf(stderr, "zev_startingfiles: %s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
