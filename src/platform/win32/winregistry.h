#pragma once
// The Windows registry, read through the ANSI registry calls with KEY_READ access.

#include "platform/registry.h"

namespace zev {

class WinRegistry : public Registry
{
public:
    std::unique_ptr<RegistryKey> openKey(RegRoot root, const QString &path) override;
};

} // namespace zev
