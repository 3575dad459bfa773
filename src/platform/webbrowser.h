#pragma once
// Opening a web address in the user's browser: the system's handler for web addresses.

#include <QUrl>

namespace zev {

class WebBrowser
{
public:
    virtual ~WebBrowser();
    /// Starts the browser on `address` (see webAddressOf) as its one argument, directly (no
    /// shell), without waiting. Anything but a web address is not opened. A failed start is not
    /// reported.
    virtual void openWebAddress(const QUrl &address) = 0;
};

/// `address` as a browser takes it: an http or https address as it is; one without a scheme
/// ("www.example.org/page") as http, the way the Windows shell takes it. Anything else (other
/// schemes, local files, an empty address) gives an invalid QUrl.
QUrl webAddressOf(const QUrl &address);

} // namespace zev
