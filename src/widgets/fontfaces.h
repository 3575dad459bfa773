#pragma once
// The faces the window description names, mapped to installed fonts of the same weight and
// close metrics. Every font the program builds from a face name goes through here, so the
// mapping lives in one place.

#include <QFont>
#include <QString>

namespace zev {

/// The font that stands for `face`: the face itself where it is installed, else the installed
/// family of the table below at the face's own weight. A face without a mapping is passed on as
/// named (the font system's own fallback then applies).
///   "Arial"       -> Liberation Sans (metric-compatible), regular
///   "Arial Black" -> Open Sans, Extrabold weight (Arial Black is heavy at its regular style)
QFont faceFont(const QString &face);

/// `faceFont(face)` at `pixelHeight` pixels with the given styles. Bold never lightens a face
/// that is heavier than bold already.
QFont faceFont(const QString &face, int pixelHeight, bool bold, bool italic, bool underline);

} // namespace zev
