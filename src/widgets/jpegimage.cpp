#include "widgets/jpegimage.h"

#include "core/error.h"

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

namespace zev {

namespace {

// libjpeg's default error handler ends the process. This one jumps back to the decoder, which
// turns the message into an exception outside libjpeg's frames (unwinding through C code is
// not something to rely on).
struct ErrorManager
{
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
    bool warned;
};

void errorExit(j_common_ptr cinfo)
{
    auto *err = reinterpret_cast<ErrorManager *>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    std::longjmp(err->jump, 1);
}

void emitMessage(j_common_ptr cinfo, int level)
{
    // Level -1 is a warning: corrupt or missing data that libjpeg would paper over. The picture
    // must be whole, so the first warning is kept and fails the decode.
    auto *err = reinterpret_cast<ErrorManager *>(cinfo->err);
    if (level < 0 && !err->warned) {
        (*cinfo->err->format_message)(cinfo, err->message);
        err->warned = true;
    }
}

void outputMessage(j_common_ptr) {}

// Only trivially destructible objects live in this frame, so the jump skips no destructor.
// The image is assigned to *out, an object of the caller's frame.
bool decodeInto(const unsigned char *bytes, unsigned long size, QImage *out, char *message)
{
    jpeg_decompress_struct cinfo;
    ErrorManager err;
    cinfo.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = errorExit;
    err.pub.emit_message = emitMessage;
    err.pub.output_message = outputMessage;
    err.warned = false;
    err.message[0] = '\0';

    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        std::snprintf(message, JMSG_LENGTH_MAX, "%s", err.message);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, bytes, size);
    jpeg_read_header(&cinfo, TRUE);
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    if (cinfo.output_components != 3) {
        jpeg_destroy_decompress(&cinfo);
        std::snprintf(message, JMSG_LENGTH_MAX, "Unsupported JPEG colour layout");
        return false;
    }
    *out = QImage(int(cinfo.output_width), int(cinfo.output_height), QImage::Format_RGB888);
    if (out->isNull()) {
        jpeg_destroy_decompress(&cinfo);
        std::snprintf(message, JMSG_LENGTH_MAX, "Not enough memory for a %ux%u picture",
                      unsigned(cinfo.output_width), unsigned(cinfo.output_height));
        return false;
    }
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = out->scanLine(int(cinfo.output_scanline));
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    if (err.warned) {
        std::snprintf(message, JMSG_LENGTH_MAX, "%s", err.message);
        return false;
    }
    return true;
}

} // namespace

QImage decodeJpeg(QByteArrayView data)
{
    QImage image;
    char message[JMSG_LENGTH_MAX];
    if (!decodeInto(reinterpret_cast<const unsigned char *>(data.data()), static_cast<unsigned long>(data.size()),
                    &image, message))
        throw Error(QStringLiteral("JPEG error: %1").arg(QString::fromLocal8Bit(message)));
    return image;
}

} // namespace zev
