#include "platform/platform.h"

#include <QtGlobal>

namespace zev {

EditorLauncher::~EditorLauncher() = default;

Platform::Platform(Parts parts) : m_parts(std::move(parts))
{
    Q_ASSERT(m_parts.registry && m_parts.folders && m_parts.listing && m_parts.fonts && m_parts.identity
             && m_parts.keys && m_parts.sound && m_parts.speech && m_parts.editor);
}

Platform::~Platform() = default;

} // namespace zev
