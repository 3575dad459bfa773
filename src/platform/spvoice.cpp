/*
 * Serves a speech object's properties and its one method by name, ignoring case. A new property
 * value passes conversion, the range check and the propertySet hook before it is stored, and a
 * call has its arguments checked before speak() runs.
 */
#include "platform/spvoice.h"

namespace zev {

namespace {

[[noreturn]] void unknownName()
{
    raiseOleError(OleCode::UnknownName, QStringLiteral("Unknown name."));
}

[[noreturn]] void invalidArgument()
{
    raiseOleError(OleCode::InvalidArgument, QStringLiteral("The parameter is incorrect."));
}

bool is(const QString &name, const char16_t *expected)
{
    return name.compare(QStringView(expected), Qt::CaseInsensitive) == 0;
}

} // namespace

void SpVoiceObject::setProperty(const QString &name, const QVariant &value)
{
    if (is(name, u"rate")) {
        const qint32 v = integerArgument(value);
        if (v < -10 || v > 10)
            invalidArgument();
        // The hook runs before the store, so if it throws, the old rate stays and getProperty goes
        // on returning it. The hook gets the name in lower case however the caller spelled it.
        propertySet(QStringLiteral("rate"), v);
        m_rate = v;
    } else if (is(name, u"volume")) {
        const qint32 v = integerArgument(value);
        if (v < 0 || v > 100)
            invalidArgument();
        propertySet(QStringLiteral("volume"), v);
        m_volume = v;
    } else {
        unknownName();
    }
}

QVariant SpVoiceObject::getProperty(const QString &name)
{
    if (is(name, u"rate"))
        return m_rate;
    if (is(name, u"volume"))
        return m_volume;
    unknownName();
}

QVariant SpVoiceObject::invoke(const QString &method, const QVariantList &arguments)
{
    if (!is(method, u"Speak"))
        unknownName();
    if (arguments.isEmpty() || arguments.size() > 2)
        raiseOleError(OleCode::BadParamCount, QStringLiteral("Invalid number of parameters."));
    if (arguments[0].typeId() != QMetaType::QString)
        raiseOleError(OleCode::TypeMismatch, QStringLiteral("Type mismatch."));
    // Left-out flags count as 0; flags of 1 are refused before anything is spoken.
    const qint32 flags = arguments.size() == 2 ? integerArgument(arguments[1]) : 0;
    if (flags != 0)
        invalidArgument();
    speak(arguments[0].toString());
    return 1; // the stream number
}

void SpVoiceObject::propertySet(const QString &, int) {}

} // namespace zev
