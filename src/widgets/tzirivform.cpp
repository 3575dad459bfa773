#include "widgets/tzirivform.h"

TZirivForm::TZirivForm(QWidget *parent) : QWidget(parent) {}

void TZirivForm::CaptionDoubleClicked()
{
    if (!m_rolledUp) {
        m_savedHeight = height();
        m_savedMinHeight = minimumHeight();
        m_savedMaxHeight = maximumHeight();
        // Height 0 leaves the caption bar; the fixed maximum keeps the window from being dragged taller.
        setMinimumHeight(0);
        setMaximumHeight(0);
        resize(width(), 0);
        m_rolledUp = true;
    } else {
        setMaximumHeight(m_savedMaxHeight);
        setMinimumHeight(m_savedMinHeight);
        resize(width(), m_savedHeight);
        m_rolledUp = false;
    }
}
