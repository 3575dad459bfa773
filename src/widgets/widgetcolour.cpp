#include "widgets/widgetcolour.h"

#include <QGuiApplication>
#include <QPalette>

#include <array>

namespace zev {

namespace {

struct SystemRole
{
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

constexpr QPalette::ColorGroup A = QPalette::Active;
constexpr QPalette::ColorGroup I = QPalette::Inactive;
constexpr QPalette::ColorGroup D = QPalette::Disabled;

// The Windows system colours by index, as the palette roles that play their part here.
// Index 25 names no colour.
constexpr std::array<SystemRole, 31> kSystemRoles = {{
    {A, QPalette::Button},          // 0 scroll bar
    {A, QPalette::Dark},            // 1 desktop
    {A, QPalette::Highlight},       // 2 active caption
    {I, QPalette::Mid},             // 3 inactive caption
    {A, QPalette::Window},          // 4 menu
    {A, QPalette::Base},            // 5 window
    {A, QPalette::Shadow},          // 6 window frame
    {A, QPalette::WindowText},      // 7 menu text
    {A, QPalette::Text},            // 8 window text
    {A, QPalette::HighlightedText}, // 9 caption text
    {A, QPalette::Window},          // 10 active border
    {I, QPalette::Window},          // 11 inactive border
    {A, QPalette::Dark},            // 12 application workspace
    {A, QPalette::Highlight},       // 13 highlight
    {A, QPalette::HighlightedText}, // 14 highlight text
    {A, QPalette::Button},          // 15 button face
    {A, QPalette::Dark},            // 16 button shadow
    {D, QPalette::Text},            // 17 grey text
    {A, QPalette::ButtonText},      // 18 button text
    {D, QPalette::WindowText},      // 19 inactive caption text
    {A, QPalette::Light},           // 20 button highlight
    {A, QPalette::Shadow},          // 21 3-D dark shadow
    {A, QPalette::Midlight},        // 22 3-D light
    {A, QPalette::ToolTipText},     // 23 info text
    {A, QPalette::ToolTipBase},     // 24 info background
    {A, QPalette::NoRole},          // 25 none
    {A, QPalette::Link},            // 26 hot-tracked item
    {A, QPalette::Highlight},       // 27 active caption gradient
    {I, QPalette::Mid},             // 28 inactive caption gradient
    {A, QPalette::Highlight},       // 29 menu highlight
    {A, QPalette::Window},          // 30 menu bar
}};

} // namespace

QColor systemColour(int index)
{
    if (index < 0 || index >= static_cast<int>(kSystemRoles.size()))
        return QColor(0, 0, 0);
    const SystemRole r = kSystemRoles[static_cast<std::size_t>(index)];
    if (r.role == QPalette::NoRole)
        return QColor(0, 0, 0);
    QColor c = QGuiApplication::palette().color(r.group, r.role);
    c.setAlpha(255);
    return c;
}

} // namespace zev
