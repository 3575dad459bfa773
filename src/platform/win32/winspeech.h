#pragma once
// Automation objects of the system's component services, called late-bound through IDispatch:
// the class looked up by its programmatic identifier (CLSIDFromProgID), the object created as an
// in-process or local server (CoCreateInstance), properties and methods found by name
// (GetIDsOfNames) and called through Invoke. The speech class "SAPI.SpVoice" is the one the
// window creates.

#include "platform/automation.h"

namespace zev {

class WinAutomation : public Automation
{
public:
    /// Initialises the component services for this thread (once, at start-up); a thread that
    /// has them already keeps its own.
    WinAutomation();
    ~WinAutomation() override;
    WinAutomation(const WinAutomation &) = delete;
    WinAutomation &operator=(const WinAutomation &) = delete;

    /// Failures raise zev::Error with the system's message for the code, or "OLE error %.8X".
    std::unique_ptr<AutomationObject> createObject(const QString &progId) override;

    /// The system's message for a result code without its line break; empty when it has none.
    static QString systemMessage(quint32 code);

private:
    bool m_initialised = false;
};

} // namespace zev
