#include "platform/win32/winspeech.h"

#include "platform/win32/winapi.h"

#include <objbase.h>
#include <oleauto.h>

#include <vector>

namespace zev {

namespace {

[[noreturn]] void raiseResult(HRESULT hr, const QString &message = QString())
{
    const quint32 code = quint32(hr);
    raiseOleError(code, message.isEmpty() ? WinAutomation::systemMessage(code) : message);
}

std::wstring wide(const QString &text)
{
    return text.toStdWString();
}

// One VARIANT argument owned for the length of a call.
class Argument
{
public:
    explicit Argument(const QVariant &value)
    {
        VariantInit(&m_value);
        switch (value.typeId()) {
        case QMetaType::QString: {
            // Texts go by reference, as the speech method takes them.
            const std::wstring text = wide(value.toString());
            m_text = SysAllocStringLen(text.data(), UINT(text.size()));
            m_value.vt = VT_BSTR | VT_BYREF;
            m_value.pbstrVal = &m_text;
            break;
        }
        case QMetaType::Bool:
            m_value.vt = VT_BOOL;
            m_value.boolVal = value.toBool() ? VARIANT_TRUE : VARIANT_FALSE;
            break;
        default:
            m_value.vt = VT_I4;
            m_value.lVal = integerArgument(value);
            break;
        }
    }
    ~Argument()
    {
        if (m_text)
            SysFreeString(m_text);
    }
    Argument(const Argument &) = delete;
    Argument &operator=(const Argument &) = delete;
    Argument(Argument &&other) noexcept : m_value(other.m_value), m_text(std::exchange(other.m_text, nullptr))
    {
        if (m_value.vt == (VT_BSTR | VT_BYREF))
            m_value.pbstrVal = &m_text;
        VariantInit(&other.m_value);
    }
    Argument &operator=(Argument &&) = delete;
    const VARIANT &value() const { return m_value; }

private:
    VARIANT m_value;
    BSTR m_text = nullptr;
};

QVariant toQVariant(VARIANT &value)
{
    switch (value.vt) {
    case VT_EMPTY:
    case VT_NULL:
        return {};
    case VT_BSTR:
        return QString::fromWCharArray(value.bstrVal, int(SysStringLen(value.bstrVal)));
    case VT_BOOL:
        return value.boolVal != VARIANT_FALSE;
    default:
        if (SUCCEEDED(VariantChangeType(&value, &value, 0, VT_I4)))
            return qint32(value.lVal);
        return {};
    }
}

class DispatchObject : public AutomationObject
{
public:
    explicit DispatchObject(IDispatch *object) : m_object(object) {}
    ~DispatchObject() override { m_object->Release(); }
    DispatchObject(const DispatchObject &) = delete;
    DispatchObject &operator=(const DispatchObject &) = delete;

    void setProperty(const QString &name, const QVariant &value) override
    {
        std::vector<Argument> arguments;
        arguments.emplace_back(value);
        call(name, DISPATCH_PROPERTYPUT, arguments);
    }

    QVariant getProperty(const QString &name) override
    {
        std::vector<Argument> none;
        return call(name, DISPATCH_PROPERTYGET, none);
    }

    QVariant invoke(const QString &method, const QVariantList &values) override
    {
        // Invoke takes the arguments last first.
        std::vector<Argument> arguments;
        arguments.reserve(size_t(values.size()));
        for (qsizetype i = values.size() - 1; i >= 0; --i)
            arguments.emplace_back(values[i]);
        return call(method, DISPATCH_METHOD, arguments);
    }

private:
    DISPID idOf(const QString &name)
    {
        std::wstring text = wide(name);
        LPOLESTR names[] = {text.data()};
        DISPID id = DISPID_UNKNOWN;
        const HRESULT hr = m_object->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id);
        if (FAILED(hr))
            raiseResult(hr);
        return id;
    }

    QVariant call(const QString &name, WORD kind, std::vector<Argument> &arguments)
    {
        const DISPID id = idOf(name);
        std::vector<VARIANT> values;
        values.reserve(arguments.size());
        for (const Argument &a : arguments)
            values.push_back(a.value());
        DISPID putId = DISPID_PROPERTYPUT;
        DISPPARAMS params = {};
        params.rgvarg = values.empty() ? nullptr : values.data();
        params.cArgs = UINT(values.size());
        if (kind == DISPATCH_PROPERTYPUT) {
            params.rgdispidNamedArgs = &putId;
            params.cNamedArgs = 1;
        }
        VARIANT result;
        VariantInit(&result);
        EXCEPINFO exception = {};
        UINT badArgument = 0;
        const HRESULT hr = m_object->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, kind, &params,
                                            kind == DISPATCH_PROPERTYPUT ? nullptr : &result, &exception,
                                            &badArgument);
        if (FAILED(hr)) {
            if (hr == DISP_E_EXCEPTION) {
                if (exception.pfnDeferredFillIn)
                    exception.pfnDeferredFillIn(&exception);
                QString message;
                if (exception.bstrDescription)
                    message = QString::fromWCharArray(exception.bstrDescription,
                                                      int(SysStringLen(exception.bstrDescription)));
                const HRESULT code = exception.scode ? exception.scode : HRESULT(exception.wCode);
                SysFreeString(exception.bstrSource);
                SysFreeString(exception.bstrDescription);
                SysFreeString(exception.bstrHelpFile);
                raiseResult(code ? code : hr, message.trimmed());
            }
            raiseResult(hr);
        }
        QVariant answer = toQVariant(result);
        VariantClear(&result);
        return answer;
    }

    IDispatch *m_object;
};

} // namespace

WinAutomation::WinAutomation()
{
    const HRESULT hr = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    m_initialised = hr == S_OK || hr == S_FALSE; // S_FALSE: already initialised, counted once more
}

WinAutomation::~WinAutomation()
{
    if (m_initialised)
        CoUninitialize();
}

QString WinAutomation::systemMessage(quint32 code)
{
    wchar_t *text = nullptr;
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM
                                            | FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, DWORD(code), 0, reinterpret_cast<wchar_t *>(&text), 0, nullptr);
    QString message;
    if (length && text)
        message = QString::fromWCharArray(text, int(length)).trimmed();
    if (text)
        LocalFree(text);
    return message;
}

std::unique_ptr<AutomationObject> WinAutomation::createObject(const QString &progId)
{
    const std::wstring name = wide(progId);
    CLSID clsid;
    HRESULT hr = CLSIDFromProgID(name.c_str(), &clsid);
    if (FAILED(hr))
        raiseResult(hr);
    IDispatch *object = nullptr;
    hr = CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER, IID_IDispatch,
                          reinterpret_cast<void **>(&object));
    if (FAILED(hr) || !object)
        raiseResult(FAILED(hr) ? hr : E_NOINTERFACE);
    return std::make_unique<DispatchObject>(object);
}

} // namespace zev
