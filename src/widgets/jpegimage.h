#pragma once
// Decodes a JPEG image with libjpeg (decoding only), independent of Qt's image plugins.

#include <QByteArrayView>
#include <QImage>

namespace zev {

/// The image in 24-bit RGB. Raises zev::Error with libjpeg's message when the data is not a
/// JPEG image, is cut short or corrupt, or the image cannot be held in memory.
QImage decodeJpeg(QByteArrayView data);

} // namespace zev
