// The registry access object, the text conversions of both readers and the fixture format.
#include "platform/fixtureregistry.h"
#include "platform/registryaccess.h"

#include "platformtestutil.h"

using namespace zev;
using zevtest::errorOf;

namespace {

const QString kKey = QStringLiteral("SOFTWARE\\Test");

std::unique_ptr<FixtureRegistry> valuesRegistry()
{
    return FixtureRegistry::fromText(QStringLiteral(R"([HKLM\SOFTWARE\Test]
"Text"=sz:Hello World
"Blanks"=sz:   
"Empty"=sz:
"NoBytes"=hex(1):
"NoNul"=hex(1):41 42
"Inner"=hex(1):41 00 42 00
"Expand"=expand:%SystemRoot%\x
"Neg"=dword:-5
"High"=dword:0x80000000
"Max"=dword:4294967295
"Short"=hex(4):07
"Long"=hex(4):01 00 00 00 00
"Bin"=binary:01 02 ff
"BinEmpty"=binary:
"Multi"=multi:a|b
"Q"=qword:12
"None"=none:
"Broken"!=sz:lost
"BrokenDword"!=dword:3
@=sz:default value
)"));
}

struct ReadCase
{
    const char *value;
    const char *text;  // expected text when no error
    const char *error; // expected message, or nullptr
};

} // namespace

TEST(RegistryAccess, ReadStringFollowsTheTextRules)
{
    const ReadCase cases[] = {
        {"Text", "Hello World", nullptr},
        {"text", "Hello World", nullptr}, // names ignore case
        {"Blanks", "   ", nullptr},
        {"Empty", "", nullptr},
        {"NoBytes", "", nullptr},
        {"NoNul", "AB", nullptr},
        {"Inner", "A", nullptr},
        {"Expand", "%SystemRoot%\\x", nullptr},
        {"Missing", "", nullptr},
        {"BinEmpty", "", nullptr}, // size 0 reads as empty whatever the type
        {"", "default value", nullptr},
        {"Neg", nullptr, "Invalid data type for 'Neg'"},
        {"Bin", nullptr, "Invalid data type for 'Bin'"},
        {"Multi", nullptr, "Invalid data type for 'Multi'"},
        {"Q", nullptr, "Invalid data type for 'Q'"},
        {"Broken", nullptr, "Failed to get data for 'Broken'"},
    };
    auto registry = valuesRegistry();
    RegistryAccess reg(*registry);
    ASSERT_TRUE(reg.openKeyReadOnly(kKey));
    for (const ReadCase &c : cases) {
        SCOPED_TRACE(c.value);
        const QString name = QString::fromLatin1(c.value);
        if (c.error)
            EXPECT_EQ(errorOf([&] { reg.readString(name); }), QString::fromLatin1(c.error));
        else
            EXPECT_EQ(reg.readString(name), QString::fromLatin1(c.text));
    }
}

TEST(RegistryAccess, ReadRegistryValueAsTextConvertsByType)
{
    const ReadCase cases[] = {
        {"Text", "Hello World", nullptr},
        {"Expand", "%SystemRoot%\\x", nullptr},
        {"NoBytes", "", nullptr},
        {"Neg", "-5", nullptr},
        {"High", "-2147483648", nullptr},
        {"Max", "-1", nullptr},
        {"Short", "7", nullptr},
        {"Missing", "", nullptr},
        {"Bin", nullptr, "Unsupported registry type"},
        {"Multi", nullptr, "Unsupported registry type"},
        {"Q", nullptr, "Unsupported registry type"},
        {"None", nullptr, "Unsupported registry type"},
        {"Broken", nullptr, "Failed to get data for 'Broken'"},
        {"BrokenDword", nullptr, "Failed to get data for 'BrokenDword'"},
        {"Long", nullptr, "Failed to get data for 'Long'"},
    };
    auto registry = valuesRegistry();
    for (const ReadCase &c : cases) {
        SCOPED_TRACE(c.value);
        QString text = QStringLiteral("stale");
        if (c.error) {
            EXPECT_EQ(errorOf([&] {
                          ReadRegistryValueAsText(*registry, RegRoot::LocalMachine, kKey, QString::fromLatin1(c.value), text);
                      }),
                      QString::fromLatin1(c.error));
            EXPECT_EQ(text, QString()); // emptied before the failure
        } else {
            ReadRegistryValueAsText(*registry, RegRoot::LocalMachine, kKey, QString::fromLatin1(c.value), text);
            EXPECT_EQ(text, QString::fromLatin1(c.text));
        }
    }
    QString text = QStringLiteral("stale");
    ReadRegistryValueAsText(*registry, RegRoot::LocalMachine, QStringLiteral("SOFTWARE\\Nowhere"),
                            QStringLiteral("Text"), text);
    EXPECT_EQ(text, QString());
    ReadRegistryValueAsText(*registry, RegRoot::CurrentUser, kKey, QStringLiteral("Text"), text);
    EXPECT_EQ(text, QString()); // another root
}

TEST(RegistryAccess, WindowsVersionValueReadsTheVersionKeyWhateverItsCase)
{
    auto registry = FixtureRegistry::fromText(QStringLiteral("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion]\n"
                                                             "\"ProductName\"=sz:Windows 7 Professional\n"
                                                             "\"CurrentVersion\"=dword:61\n"));
    QString product, version;
    ReadWindowsVersionValue(*registry, QStringLiteral("ProductName"), product);
    ReadWindowsVersionValue(*registry, QStringLiteral("CurrentVersion"), version);
    EXPECT_EQ(product, QStringLiteral("Windows 7 Professional"));
    EXPECT_EQ(version, QStringLiteral("61"));
    EXPECT_EQ(registry->openCount(), 2); // read anew each time

    FixtureRegistry empty;
    ReadWindowsVersionValue(empty, QStringLiteral("ProductName"), product);
    EXPECT_EQ(product, QString());
}

TEST(RegistryAccess, KeysOpenRelativeToTheOpenKeyOrFromTheRoot)
{
    auto registry = FixtureRegistry::fromText(QStringLiteral("[HKLM\\A\\B\\Zeta]\n[HKLM\\A\\B\\alpha]\n[HKLM\\A\\B\\Mid]\n"
                                                             "\"V\"=sz:mid\n[HKLM\\A\\C]\n"));
    RegistryAccess reg(*registry);
    ASSERT_TRUE(reg.openKeyReadOnly(QStringLiteral("A\\B")));
    QStringList names{QStringLiteral("left over")};
    reg.getKeyNames(names);
    EXPECT_EQ(names, (QStringList{QStringLiteral("Zeta"), QStringLiteral("alpha"), QStringLiteral("Mid")}));

    ASSERT_TRUE(reg.openKeyReadOnly(QStringLiteral("mid"))); // relative to A\B
    EXPECT_EQ(reg.currentPath(), QStringLiteral("A\\B\\mid"));
    EXPECT_EQ(reg.readString(QStringLiteral("V")), QStringLiteral("mid"));
    EXPECT_FALSE(reg.openKeyReadOnly(QStringLiteral("C")));        // no A\B\mid\C
    EXPECT_EQ(reg.currentPath(), QStringLiteral("A\\B\\mid"));      // a failed open keeps the key
    ASSERT_TRUE(reg.openKeyReadOnly(QStringLiteral("\\A\\C")));     // from the root
    reg.closeKey();
    EXPECT_FALSE(reg.hasOpenKey());
    ASSERT_TRUE(reg.openKeyReadOnly(QStringLiteral("A\\B\\Mid"))); // nothing open: from the root
    EXPECT_FALSE(reg.openKeyReadOnly(QStringLiteral("\\A\\\\B")));  // an empty name inside
    reg.closeKey();
    reg.getKeyNames(names); // the root's
    EXPECT_EQ(names, QStringList{QStringLiteral("A")});
}

TEST(FixtureRegistry, RejectsMalformedLinesNamingThem)
{
    const struct
    {
        const char *text;
        const char *message;
    } cases[] = {
        {"\"V\"=sz:x", "Registry fixture line 1: value before any key"},
        {"[HKLM\\K]\n\n\"V\"=word:1", "Registry fixture line 3: unknown type \"word\""},
        {"[HKXX\\K]", "Registry fixture line 1: bad key path"},
        {"[HKLM\\K", "Registry fixture line 1: unterminated key"},
        {"[HKLM\\K]\n\"V\"=dword:4294967296", "Registry fixture line 2: bad number \"4294967296\""},
        {"[HKLM\\K]\n\"V\"=dword:-2147483649", "Registry fixture line 2: bad number \"-2147483649\""},
        {"[HKLM\\K]\n\"V\"=binary:1g", "Registry fixture line 2: bad byte \"1g\""},
        {"[HKLM\\K]\n\"V=sz:x", "Registry fixture line 2: unterminated name"},
        {"[HKLM\\K]\nV=sz:x", "Registry fixture line 2: expected a key, a quoted name or @"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(errorOf([&] { FixtureRegistry::fromText(QString::fromLatin1(c.text)); }),
                  QString::fromLatin1(c.message));
    }
}

TEST(FixtureRegistry, StoresTypesAndBytesAsWritten)
{
    auto registry = FixtureRegistry::fromText(QStringLiteral("; comment\r\n# another\r\n  [HKLM\\K]\r\n"
                                                             "\"Quo\\\"te\"=multi:a|bc\r\n\"D\"=dword:0xFFFFFFFE\r\n"
                                                             "\"H\"=hex(7):61,00 00\r\n"));
    auto key = registry->openKey(RegRoot::LocalMachine, QStringLiteral("\\k\\"));
    ASSERT_TRUE(key);
    QByteArray data;
    ASSERT_TRUE(key->readValue(QStringLiteral("Quo\"te"), data));
    EXPECT_EQ(data, QByteArray("a\0bc\0\0", 6));
    EXPECT_EQ(key->valueInfo(QStringLiteral("Quo\"te"))->type, RegType::MultiSz);
    ASSERT_TRUE(key->readValue(QStringLiteral("D"), data));
    EXPECT_EQ(data, QByteArray("\xFE\xFF\xFF\xFF", 4));
    ASSERT_TRUE(key->readValue(QStringLiteral("H"), data));
    EXPECT_EQ(data, QByteArray("a\0\0", 3));
    EXPECT_EQ(key->valueInfo(QStringLiteral("H"))->type, RegType::MultiSz);
}

TEST(FixtureRegistry, LoadsTheSharedFixtureFile)
{
    FixtureRegistry registry;
    registry.loadFile(QStringLiteral(ZEV_TEST_DATA "/platform/registry.txt"));
    RegistryAccess reg(registry);
    ASSERT_TRUE(reg.openKeyReadOnly(QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall")));
    QStringList names;
    reg.getKeyNames(names);
    QStringList shown;
    QStringList errors;
    for (const QString &name : names) {
        RegistryAccess sub(registry);
        if (!sub.openKeyReadOnly(QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\") + name))
            continue;
        try {
            const QString text = sub.readString(QStringLiteral("DisplayName"));
            if (!text.isEmpty())
                shown << text;
        } catch (const Error &e) {
            errors << e.message();
        }
    }
    EXPECT_EQ(shown, (QStringList{QStringLiteral("Zeta"), QStringLiteral("alpha"), QStringLiteral("Zeta")}));
    EXPECT_EQ(errors, QStringList{QStringLiteral("Invalid data type for 'DisplayName'")});
    EXPECT_EQ(errorOf([&] { registry.loadFile(QStringLiteral(ZEV_TEST_DATA "/platform/none.txt")); }),
              QStringLiteral("Cannot open file " ZEV_TEST_DATA "/platform/none.txt"));
}
