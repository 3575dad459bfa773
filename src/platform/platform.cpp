/*
 * Turns an address into one a browser can open, and holds the platform's services together for as
 * long as the Platform object lives.
 */
#include "platform/platform.h"

#include <QtGlobal>

namespace zev {

EditorLauncher::~EditorLauncher() = default;
WebBrowser::~WebBrowser() = default;

QUrl webAddressOf(const QUrl &address)
{
    QUrl url = address;
    if (url.scheme().isEmpty() && !url.isEmpty())
        url = QUrl(QStringLiteral("http://") + address.toString(QUrl::FullyEncoded), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != u"http" && scheme != u"https") || url.host().isEmpty())
        return QUrl();
    return url;
}

Platform::Platform(Parts parts) : m_parts(std::move(parts))
{
    Q_ASSERT(m_parts.registry && m_parts.folders && m_parts.listing && m_parts.fonts && m_parts.identity
             && m_parts.keys && m_parts.sound && m_parts.speech && m_parts.editor && m_parts.browser);
}

Platform::~Platform() = default;

} // namespace zev
