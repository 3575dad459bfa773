// Reading the details bar aloud, and the help panel: its button and its drag.
#include "tryventrow.h"

#include "platform/platform.h"

void TForm1::speakerClick(QObject *)
{
    // A new speech object at every click, released however the steps end.
    const std::unique_ptr<zev::AutomationObject> voice = m_platform.speech().createObject(zev::speechClassName());
    const QString text = Label2->Caption();
    voice->setProperty(QStringLiteral("rate"), qint32(-4));
    voice->setProperty(QStringLiteral("volume"), qint32(100));
    // Flags 0: returns once the text has been spoken.
    voice->invoke(QStringLiteral("Speak"), {text, qint32(0)});
}

void TForm1::helpbuttClick(QObject *)
{
    playSound(ButtonSound);
    HelpPan->setHidden(!HelpPan->isHidden());
}

void TForm1::HelpPanMouseDown(QObject *, Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    HelpPan->BeginDrag();
}
