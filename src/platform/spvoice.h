#pragma once
// The speech object's late-bound face, shared by the host voice and the fixture: the integer
// properties "rate" (-10 to 10) and "volume" (0 to 100) and the method "Speak"(text, flags).

#include "platform/automation.h"

namespace zev {

class SpVoiceObject : public AutomationObject
{
public:
    void setProperty(const QString &name, const QVariant &value) override;
    QVariant getProperty(const QString &name) override;
    /// "Speak" takes the text and optionally the flags (0 when left out). Only flags 0 (speak
    /// and return when done) are served; other flags fail with the invalid-argument code.
    QVariant invoke(const QString &method, const QVariantList &arguments) override;

    int rate() const { return m_rate; }
    int volume() const { return m_volume; }

protected:
    /// Speaks the text and returns when it has been spoken; failures raise zev::Error.
    virtual void speak(const QString &text) = 0;
    /// A property was set (after its range was checked); a fixture may fail here.
    virtual void propertySet(const QString &name, int value);

private:
    int m_rate = 0;
    int m_volume = 100;
};

} // namespace zev
