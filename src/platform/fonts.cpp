#include "platform/fonts.h"

#include <QCollator>

#include <algorithm>

namespace zev {

FontEnumerator::~FontEnumerator() = default;

QStringList buildScreenFontList(const QStringList &families, const QLocale &locale)
{
    QStringList list;
    list.reserve(families.size() + 1);
    list.append(QStringLiteral("Default"));
    for (const QString &family : families) {
        if (list.constLast().compare(family, Qt::CaseInsensitive) != 0)
            list.append(family);
    }
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(list.begin(), list.end(),
                     [&collator](const QString &a, const QString &b) { return collator.compare(a, b) < 0; });
    return list;
}

ScreenFonts::ScreenFonts(std::unique_ptr<FontEnumerator> enumerator, QLocale locale)
    : m_enumerator(std::move(enumerator)), m_locale(std::move(locale))
{
}

ScreenFonts::~ScreenFonts() = default;

const QStringList &ScreenFonts::Fonts()
{
    if (m_enumerator->takeChanged() || !m_built) {
        m_fonts = buildScreenFontList(m_enumerator->families(), m_locale);
        m_built = true;
    }
    return m_fonts;
}

} // namespace zev
