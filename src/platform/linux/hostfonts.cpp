#include "platform/linux/hostfonts.h"

#include <QFontDatabase>
#include <QGuiApplication>

namespace zev {

HostFontEnumerator::HostFontEnumerator()
{
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QObject::connect(app, &QGuiApplication::fontDatabaseChanged, &m_context, [this] { m_changed = true; });
}

HostFontEnumerator::~HostFontEnumerator() = default;

QStringList HostFontEnumerator::families()
{
    m_changed = false;
    return QFontDatabase::families();
}

bool HostFontEnumerator::takeChanged()
{
    return std::exchange(m_changed, false);
}

} // namespace zev
