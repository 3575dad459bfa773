#include "widgets/fontfaces.h"

#include <QFontDatabase>

#include <array>

namespace zev {

namespace {

struct FaceMapping
{
    const char *face;
    const char *family;
    QFont::Weight weight;
};

// Liberation Sans (fonts-liberation) has Arial's widths. Open Sans Extrabold (fonts-open-sans)
// is a heavy face a little narrower than Arial Black, so captions sized for it still fit, with
// a tall ascent like Arial Black's, so text placed near a top edge keeps its capitals in view.
constexpr std::array kFaces{
    FaceMapping{"Arial", "Liberation Sans", QFont::Normal},
    FaceMapping{"Arial Black", "Open Sans", QFont::ExtraBold},
};

} // namespace

QFont faceFont(const QString &face)
{
    // Where the face itself is installed (Windows, or a Linux with the original fonts) it is used.
    if (QFontDatabase::hasFamily(face))
        return QFont(face);
    for (const FaceMapping &m : kFaces) {
        if (face.compare(QLatin1String(m.face), Qt::CaseInsensitive) == 0) {
            QFont f(QLatin1String(m.family));
            f.setWeight(m.weight);
            return f;
        }
    }
    return QFont(face);
}

QFont faceFont(const QString &face, int pixelHeight, bool bold, bool italic, bool underline)
{
    QFont f = faceFont(face);
    if (pixelHeight > 0)
        f.setPixelSize(pixelHeight);
    if (bold && f.weight() < QFont::Bold)
        f.setWeight(QFont::Bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    return f;
}

} // namespace zev
