#pragma once
// The window in which the application shows a control's hint. Subclasses may change the font
// of its canvas in their constructor; the hint manager creates the window through a factory.

#include <QFont>
#include <QString>
#include <QWidget>

class THintWindow : public QWidget
{
    Q_OBJECT
public:
    explicit THintWindow(QWidget *parent = nullptr);

    /// The font the hint is measured and drawn in.
    QFont CanvasFont() const { return m_canvasFont; }
    void SetCanvasFont(const QFont &font);
    int Color() const { return m_color; }
    void SetColor(int colour);

    /// The size the window needs for a text; lines are broken at CR LF (or a lone CR or LF).
    virtual QRect CalcHintRect(int maxWidth, const QString &text) const;
    /// Shows the text in the given screen rectangle.
    virtual void ActivateHint(const QRect &rect, const QString &text);
    void HideHint();

    /// The text as shown, lines joined by "\n".
    QString Text() const { return m_text; }

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    static QString normaliseLines(const QString &text);

    QFont m_canvasFont;
    int m_color = 0xe1ffff;
    QString m_text;
};
