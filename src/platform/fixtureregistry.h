#pragma once
// A registry for tests, loaded from a small text format:
//
//   ; a comment (also "#"); blank lines are skipped; a CR before the line end is dropped
//   [HKLM\SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\App1]
//   "DisplayName"=sz:Zeta          text to the end of the line, taken literally (blanks too),
//                                   stored with a terminating NUL
//   "Path"=expand:%SystemRoot%\x    an expandable string, likewise
//   "Count"=dword:-5                a 32-bit number: signed decimal, or 0x hex up to 0xFFFFFFFF
//   "Big"=qword:12                  a 64-bit number
//   "Raw"=binary:01 02 ff           bytes in hex, separated by blanks or commas
//   "List"=multi:a|b                strings separated by "|", each NUL-terminated, then a NUL
//   "Nothing"=none:                 the type "none", no data
//   "Odd"=hex(1):41 00 42           any type number with raw bytes (a string without NUL, ...)
//   @=sz:text                       the key's unnamed value
//   "Broken"!=sz:text               "!=": the type and size are reported, reading the data fails
//
// Roots: HKLM / HKEY_LOCAL_MACHINE, HKCU / HKEY_CURRENT_USER, HKCR / HKEY_CLASSES_ROOT,
// HKU / HKEY_USERS, HKCC / HKEY_CURRENT_CONFIG. A key's parents exist implicitly; sub-keys are
// enumerated in the order in which they first appear. Inside a quoted name, \" and \\ stand for
// " and \. A line of any other form raises zev::Error naming its line number.

#include "platform/registry.h"

#include <QString>

namespace zev {

class FixtureRegistry : public TreeRegistry
{
public:
    FixtureRegistry() = default;
    /// Adds the keys and values of a fixture text to what the registry holds.
    void load(const QString &text);
    /// Loads a fixture file; a file that cannot be read raises zev::Error.
    void loadFile(const QString &path);
    static std::unique_ptr<FixtureRegistry> fromText(const QString &text);

    std::unique_ptr<RegistryKey> openKey(RegRoot root, const QString &path) override;
    /// How many times a key was asked for (opened or not).
    int openCount() const { return m_openCount; }

private:
    int m_openCount = 0;
};

} // namespace zev
