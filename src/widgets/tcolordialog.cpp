/*
 * Lets the user choose on a copy, so a cancelled dialog leaves the stored colour unchanged.
 */
#include "widgets/tcolordialog.h"

#include "widgets/dialogs.h"

bool TColorDialog::Execute(QWidget *parent)
{
    zev::Colour chosen = m_color;
    if (!zev::dialogs().chooseColour(parent, chosen))
        return false;
    m_color = chosen;
    return true;
}
