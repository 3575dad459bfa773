#pragma once
// A push button that paints itself: a face in its own colour and a bevel whose edges are derived
// from that colour, so the buttons take any colour the window gives them.

#include <QString>
#include <QWidget>

#include <functional>

class TColorButton : public QWidget
{
    Q_OBJECT
public:
    explicit TColorButton(QWidget *parent = nullptr);

    QString Caption() const { return m_caption; }
    /// "&" marks the next letter as the access key (Alt with it presses the button); "&&" is "&".
    void SetCaption(const QString &caption);
    /// The face colour (red in the low byte).
    int Color() const { return m_color; }
    void SetColor(int colour);
    /// The caption's colour (red in the low byte).
    int FontColor() const { return m_fontColor; }
    void SetFontColor(int colour);
    int BevelSize() const { return m_bevelSize; }
    void SetBevelSize(int size);

    /// The light edge: each channel of the face raised by 64, at most 255.
    QColor lightEdgeColor() const;
    /// The dark edge: each channel of the face lowered by 64, at least 0.
    QColor darkEdgeColor() const;
    bool isDown() const { return m_down; }

    /// Presses the button from the program: raises OnClick, letting its failure propagate.
    void Click();
    /// Presses the button as a user does (mouse, keys, access key, assistive technology):
    /// nothing while it is disabled, and a failure goes to the error box.
    void PressFromInput();

    std::function<void(QObject *sender)> OnClick;

    QSize sizeHint() const override;

protected:
    bool event(QEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void changeEvent(QEvent *e) override;

private:
    void setDown(bool down);

    QString m_caption;
    int m_color = 0xf0f0f0;
    int m_fontColor = 0x000000;
    int m_bevelSize = 2;
    int m_shortcutId = 0;
    bool m_down = false;
    bool m_mouseHeld = false;
    bool m_spaceHeld = false;
};
