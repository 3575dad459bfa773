#pragma once
// The colour dialog: modal, opening on its own colour, which becomes the colour chosen on OK.

#include "core/colour.h"

class QWidget;

class TColorDialog
{
public:
    /// Black until a choice is accepted.
    zev::Colour Color() const { return m_color; }
    void SetColor(zev::Colour c) { m_color = c; }
    /// Shows the dialog through the dialog seam; true when closed with OK.
    bool Execute(QWidget *parent);

private:
    zev::Colour m_color = 0;
};
