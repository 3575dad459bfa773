#pragma once
// The main window's base: a form that rolls up to its caption bar on a caption double-click,
// with the border icons, the outer size and the placement at showing that its description gives.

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

    /// Where the window is put when it is first shown.
    enum class Position { Designed, DesktopCenter };
    Position WindowPosition() const { return m_position; }
    void SetPosition(Position position) { m_position = position; }

    /// The caption bar's buttons. The system menu brings the close box; the border stays
    /// resizable whatever the buttons. Set before the window is first shown.
    void SetBorderIcons(bool systemMenu, bool minimize, bool maximize);

    /// The outer size the description gives, frame included, for the client size it has now.
    /// Width() and Height() are the outer size reckoned from it: the client size plus the frame
    /// the description allows, so they do not depend on what a window manager reports.
    void SetDesignedOuterSize(const QSize &outer);
    int Width() const { return width() + m_frameAllowance.width(); }
    int Height() const { return height() + m_frameAllowance.height(); }

    /// The top-left of the frame that centres a frame of `frame` on `area`, kept inside its
    /// top-left corner when the frame is larger.
    static QPoint centredOn(const QRect &area, const QSize &frame);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void centreOnDesktop();
    void watchFrame();

    bool m_rolledUp = false;
    int m_savedHeight = 0;
    int m_savedMinHeight = 0;
    int m_savedMaxHeight = QWIDGETSIZE_MAX;
    Position m_position = Position::Designed;
    QSize m_frameAllowance;
    bool m_placed = false;
    /// Where the centring at showing put the client area.
    QPoint m_centredClient;
};
