#pragma once
// The screen's font list: "Default" and the installed font families.

#include <QLocale>
#include <QStringList>

#include <memory>

namespace zev {

/// Enumerates the installed font families, in the system's order.
class FontEnumerator
{
public:
    virtual ~FontEnumerator();
    virtual QStringList families() = 0;
    /// Whether the system announced a change of the installed fonts since the last call; the
    /// announcement is consumed.
    virtual bool takeChanged() { return false; }
};

/// The font list from the enumerated families: "Default" first, then each family unless it
/// equals, ignoring case, the name added just before it; then the whole list sorted by the
/// locale's case-insensitive collation (so "Default" stands at its alphabetical place).
QStringList buildScreenFontList(const QStringList &families, const QLocale &locale = QLocale());

/// The list the Fonts button shows: built on first use and again after fontsChanged().
class ScreenFonts
{
public:
    explicit ScreenFonts(std::unique_ptr<FontEnumerator> enumerator, QLocale locale = QLocale());
    ~ScreenFonts();

    const QStringList &Fonts();
    int Count() { return int(Fonts().size()); }
    /// The installed fonts changed: the next use builds the list anew.
    void fontsChanged() { m_built = false; }

private:
    std::unique_ptr<FontEnumerator> m_enumerator;
    QLocale m_locale;
    QStringList m_fonts;
    bool m_built = false;
};

} // namespace zev
