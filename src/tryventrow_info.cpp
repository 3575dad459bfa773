// The information panel: its countdown, the toggle, the copies of its values, its drag.
#include "tryventrow.h"

#include <QLineEdit>
#include <QTimer>

void TForm1::Timer1Timer(QObject *)
{
    // Ticks before the first showing do not count: the panel hides at the tenth tick after it.
    if (!m_shown)
        return;
    --FCloseCountdown;
    label5->SetCaption(QStringLiteral("[%1]").arg(FCloseCountdown));
    if (FCloseCountdown <= 9)
        GradLabel5->move(220, GradLabel5->y());
    if (FCloseCountdown <= 0) {
        strut->hide();
        FCloseCountdown = 0;
        Timer1->stop();
        label5->SetCaption(QStringLiteral("[ ]"));
    }
}

void TForm1::GRADDblClick(QObject *)
{
    playSound(ButtonSound);
    strut->setVisible(!strut->isVisible());
}

void TForm1::copyCaption(const TGradLabel *label)
{
    Edit2->setText(label->Caption());
    Edit2->selectAll();
    Edit2->copy();
}

void TForm1::usernomDblClick(QObject *)
{
    copyCaption(usernom);
}

void TForm1::netnameDblClick(QObject *)
{
    copyCaption(netname);
}

void TForm1::mackDblClick(QObject *)
{
    copyCaption(mack);
}

void TForm1::ippyDblClick(QObject *)
{
    copyCaption(ippy);
}

void TForm1::strutMouseMove(QObject *, Qt::KeyboardModifiers, int, int)
{
    strut->BeginDrag();
}
