#pragma once
// A small late-bound object layer: objects created by class name, with integer properties and
// methods called by name. The speech object "SAPI.SpVoice" is its one class.

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <memory>

namespace zev {

/// Result codes of the object layer.
namespace OleCode {
constexpr quint32 Fail = 0x80004005;            // unspecified failure
constexpr quint32 InvalidArgument = 0x80070057; // a value out of range
constexpr quint32 TypeMismatch = 0x80020005;
constexpr quint32 UnknownName = 0x80020006;
constexpr quint32 BadParamCount = 0x8002000E;
constexpr quint32 InvalidClassString = 0x800401F3;
constexpr quint32 ClassNotRegistered = 0x80040154;
} // namespace OleCode

/// Raises zev::Error with `message`, or "OLE error %.8X" (the code, upper-case hex) when the
/// message is empty.
[[noreturn]] void raiseOleError(quint32 code, const QString &message = QString());

/// A created object. Names compare without regard to case; failures raise zev::Error.
class AutomationObject
{
public:
    virtual ~AutomationObject();
    virtual void setProperty(const QString &name, const QVariant &value) = 0;
    virtual QVariant getProperty(const QString &name) = 0;
    virtual QVariant invoke(const QString &method, const QVariantList &arguments) = 0;
};

class Automation
{
public:
    virtual ~Automation();
    /// Creates an object of the class named `progId`; an unknown name or a class whose service
    /// is missing raises zev::Error.
    virtual std::unique_ptr<AutomationObject> createObject(const QString &progId) = 0;
};

/// The speech object's class name and its properties and method.
inline QString speechClassName() { return QStringLiteral("SAPI.SpVoice"); }

/// The value of an integer argument; a value of another kind raises the type-mismatch failure.
qint32 integerArgument(const QVariant &value);

} // namespace zev
