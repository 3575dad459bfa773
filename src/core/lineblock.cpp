/*
 * Copies each packed line into its own string, keeping their order.
 */
#include "core/lineblock.h"

namespace zev {

LineList LineBlock::toList() const
{
    LineList lines;
    lines.reserve(m_ends.size());
    for (int i = 0; i < size(); ++i)
        lines.emplace_back(line(i));
    return lines;
}

} // namespace zev
