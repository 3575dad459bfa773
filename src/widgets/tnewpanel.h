#pragma once
// A plain panel with bevels in colours of its own. It can be dragged: a handler calls BeginDrag()
// from a mouse event, and the panel follows the pointer inside its parent until the button is
// released.

#include <QPoint>
#include <QWidget>

#include <functional>

class TNewPanel : public QWidget
{
    Q_OBJECT
public:
    enum class Bevel { None, Lowered, Raised };

    explicit TNewPanel(QWidget *parent = nullptr);

    int Color() const { return m_color; }
    void SetColor(int colour);
    int BevelShadowColor() const { return m_shadow; }
    void SetBevelShadowColor(int colour);
    int BevelHighlightColor() const { return m_highlight; }
    void SetBevelHighlightColor(int colour);
    int BevelWidth() const { return m_bevelWidth; }
    void SetBevelWidth(int width);
    int BorderWidth() const { return m_borderWidth; }
    void SetBorderWidth(int width);
    Bevel BevelOuter() const { return m_outer; }
    void SetBevelOuter(Bevel bevel);
    Bevel BevelInner() const { return m_inner; }
    void SetBevelInner(Bevel bevel);

    /// Width of the frame (outer bevel, border, inner bevel) around the client area.
    int FrameWidth() const;
    /// The area inside the frame, where the children lie. The contents margins follow it, so a
    /// layout in the panel fills exactly this area.
    QRect ClientRect() const;

    /// Starts moving the panel with the pointer: from now until the mouse button is released the
    /// panel follows the pointer, kept inside its parent, and it stays where it is released.
    /// Called while no button is held it does nothing: there is no press whose release would end it.
    void BeginDrag();
    bool isDragging() const { return m_dragging; }

    std::function<void(QObject *sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)> OnMouseDown;
    std::function<void(QObject *sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)> OnMouseUp;
    std::function<void(QObject *sender, Qt::KeyboardModifiers shift, int x, int y)> OnMouseMove;

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void hideEvent(QHideEvent *e) override;

private:
    void updateMargins();
    void noteEvent(QMouseEvent *e);
    bool overChild(QMouseEvent *e) const;
    template<typename F>
    void raiseOwnEvent(QMouseEvent *e, F &&handler);
    void endDrag();

    int m_color = 0xf0f0f0;
    int m_shadow = 0x808080;
    int m_highlight = 0xffffff;
    int m_bevelWidth = 1;
    int m_borderWidth = 0;
    Bevel m_outer = Bevel::Raised;
    Bevel m_inner = Bevel::None;

    // The pointer as the mouse event being handled saw it, for BeginDrag called from a handler.
    bool m_inMouseEvent = false;
    QPointF m_eventGlobal;
    Qt::MouseButtons m_eventButtons;

    bool m_dragging = false;
    QPointF m_dragStartGlobal;
    QPoint m_dragStartPos;
};
