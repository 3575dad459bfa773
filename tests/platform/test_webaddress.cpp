// Which addresses the browser is asked to open, on every platform.
#include "platform/fixtureplatform.h"
#include "platform/webbrowser.h"

#include "platformtestutil.h"

using namespace zev;
using namespace Qt::StringLiterals;

namespace {

// Runs webAddressOf over pairs of typed text and expected address, then checks that the browser
// fixture records what it is given. An empty expected text stands for an invalid URL, which is how
// a refusal is reported. Scheme and host come back in lower case while the path keeps its
// capitals.
struct AddressCase
{
    const char *given;
    const char *opened; ///< empty: not opened
};

class WebAddress : public ::testing::TestWithParam<AddressCase>
{
};

TEST_P(WebAddress, OnlyWebAddressesAreOpenedAndAMissingSchemeIsHttp)
{
    // Tolerant parsing accepts the raw space in "/a b", which the fully encoded form then shows as
    // %20.
    const QUrl url = webAddressOf(QUrl(QString::fromUtf8(GetParam().given), QUrl::TolerantMode));
    EXPECT_EQ(url.toString(QUrl::FullyEncoded), QString::fromUtf8(GetParam().opened));
    // An empty string alone would not prove that the URL is invalid, so validity is checked
    // separately.
    EXPECT_EQ(url.isValid(), *GetParam().opened != '\0');
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, WebAddress,
    ::testing::Values(AddressCase{"https://www.zevrolan.example/", "https://www.zevrolan.example/"},
                      AddressCase{"HTTP://Example.org/Path", "http://example.org/Path"},
                      AddressCase{"www.zevrolan.example", "http://www.zevrolan.example"},
                      AddressCase{"www.example.org/a b?q=1", "http://www.example.org/a%20b?q=1"},
                      AddressCase{"file:///etc/passwd", ""}, AddressCase{"javascript:alert(1)", ""},
                      AddressCase{"mailto:someone@example.org", ""}, AddressCase{"ftp://example.org/", ""},
                      AddressCase{"", ""}, AddressCase{"http://", ""}));

TEST(BrowserFixture, RecordsTheAddressesAskedFor)
{
    FixtureBrowser browser;
    browser.openWebAddress(QUrl(u"https://example.org/"_s));
    EXPECT_EQ(browser.opened, QList<QUrl>{QUrl(u"https://example.org/"_s)});
}

} // namespace
