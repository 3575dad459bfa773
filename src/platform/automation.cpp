/*
 * Turns failures of the object layer into zev::Error and checks integer arguments strictly,
 * reporting a mismatch the same way.
 */
#include "platform/automation.h"

#include "core/error.h"

namespace zev {

AutomationObject::~AutomationObject() = default;
Automation::~Automation() = default;

void raiseOleError(quint32 code, const QString &message)
{
    // A given message replaces the code, which is then lost to the catcher.
    if (!message.isEmpty())
        throw Error(message);
    throw Error(QString::asprintf("OLE error %.8X", code));
}

qint32 integerArgument(const QVariant &value)
{
    // The stored type decides, not convertibility: a string "5", a bool or a double is refused.
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::UShort:
        return value.toInt();
    case QMetaType::LongLong: {
        const qlonglong v = value.toLongLong();
        // 2147483648 fails this test and ends in the type mismatch instead of wrapping negative.
        if (v >= INT32_MIN && v <= INT32_MAX)
            return qint32(v);
        break;
    }
    default:
        break;
    }
    raiseOleError(OleCode::TypeMismatch, QStringLiteral("Type mismatch."));
}

} // namespace zev
