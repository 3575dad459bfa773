#pragma once
// The main window's base: a form that rolls up to its caption bar on a caption double-click.

#include <QWidget>

class TZirivForm : public QWidget
{
    Q_OBJECT
public:
    explicit TZirivForm(QWidget *parent = nullptr);

    /// The caption bar was double-clicked: roll up to the caption bar, or restore the height
    /// saved when rolling up. Where the window manager keeps caption clicks to itself (X11),
    /// nothing calls this and the manager's own shading stands in.
    void CaptionDoubleClicked();
    bool RolledUp() const { return m_rolledUp; }

private:
    bool m_rolledUp = false;
    int m_savedHeight = 0;
    int m_savedMinHeight = 0;
    int m_savedMaxHeight = QWIDGETSIZE_MAX;
};
