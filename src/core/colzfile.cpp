/*
 * Maps fixed positions of a line list to values: indices 0 to 2 hold colours, 3 to 10 titles.
 * Rewriting the same list that was loaded is what carries its later lines through to the save.
 */
#include "core/colzfile.h"

#include "core/error.h"
#include "core/integertext.h"

namespace zev {

namespace {
const std::string &lineAt(const LineList &carrier, int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= carrier.size())
        throw Error(QStringLiteral("List index out of bounds (%1)").arg(index));
    return carrier[static_cast<std::size_t>(index)];
}

// An empty std::function would throw when called, so an unset handler is skipped; its line has
// already been parsed and can still fail.
void call(const std::function<void(Colour)> &f, Colour c)
{
    if (f)
        f(c);
}
} // namespace

void applyAppearance(const LineList &carrier, const AppearanceSink &sink)
{
    call(sink.gridColour, toInteger(lineAt(carrier, 0)));
    call(sink.fontColour, toInteger(lineAt(carrier, 1)));
    call(sink.fixedColour, toInteger(lineAt(carrier, 2)));
    for (int c = 0; c < kAppearanceTitles; ++c) {
        // Fetched before the handler test, so a missing title line throws even when no title
        // handler is set.
        const std::string &text = lineAt(carrier, 3 + c);
        if (sink.title)
            sink.title(c, text);
    }
}

void rewriteAppearance(LineList &carrier, const Appearance &appearance)
{
    // Only ever grows: 2 lines become 11, while 15 stay 15.
    if (carrier.size() < static_cast<std::size_t>(kAppearanceLines))
        carrier.resize(static_cast<std::size_t>(kAppearanceLines));
    carrier[0] = std::to_string(appearance.gridColour);
    carrier[1] = std::to_string(appearance.fontColour);
    carrier[2] = std::to_string(appearance.fixedColour);
    for (std::size_t c = 0; c < appearance.titles.size(); ++c)
        carrier[3 + c] = appearance.titles[c];
}

LineList loadAppearanceFile(const QString &path)
{
    return loadLineList(path);
}

void saveAppearanceFile(const LineList &carrier, const QString &path)
{
    saveLineList(carrier, path);
}

} // namespace zev
