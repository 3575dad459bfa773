#pragma once
// The installed font families from Qt's font database.

#include "platform/fonts.h"

#include <QObject>

namespace zev {

class HostFontEnumerator : public FontEnumerator
{
public:
    HostFontEnumerator();
    ~HostFontEnumerator() override;
    QStringList families() override;
    bool takeChanged() override;

private:
    QObject m_context; // receives the font database's change notice
    bool m_changed = false;
};

} // namespace zev
