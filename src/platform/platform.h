#pragma once
// The operating-system services the window asks for, gathered in one object that the window
// receives at construction. Nothing outside src/platform talks to the OS.

#include "platform/automation.h"
#include "platform/editorlauncher.h"
#include "platform/folderlisting.h"
#include "platform/fonts.h"
#include "platform/identity.h"
#include "platform/keystate.h"
#include "platform/registry.h"
#include "platform/registryaccess.h"
#include "platform/soundoutput.h"
#include "platform/specialfolders.h"
#include "platform/webbrowser.h"

#include <memory>

namespace zev {

class Platform
{
public:
    struct Parts
    {
        std::unique_ptr<Registry> registry;
        std::unique_ptr<SpecialFolders> folders;
        std::unique_ptr<FolderListing> listing;
        std::unique_ptr<ScreenFonts> fonts;
        std::unique_ptr<Identity> identity;
        std::unique_ptr<KeyboardState> keys;
        std::unique_ptr<SoundOutput> sound;
        std::unique_ptr<Automation> speech;
        std::unique_ptr<EditorLauncher> editor;
        std::unique_ptr<WebBrowser> browser;
    };

    /// Every part must be set.
    explicit Platform(Parts parts);
    virtual ~Platform();
    Platform(const Platform &) = delete;
    Platform &operator=(const Platform &) = delete;

    Registry &registry() { return *m_parts.registry; }
    SpecialFolders &folders() { return *m_parts.folders; }
    FolderListing &listing() { return *m_parts.listing; }
    ScreenFonts &fonts() { return *m_parts.fonts; }
    Identity &identity() { return *m_parts.identity; }
    KeyboardState &keys() { return *m_parts.keys; }
    SoundOutput &sound() { return *m_parts.sound; }
    Automation &speech() { return *m_parts.speech; }
    EditorLauncher &editor() { return *m_parts.editor; }
    WebBrowser &browser() { return *m_parts.browser; }

private:
    Parts m_parts;
};

/// The services of the computer the program runs on.
std::unique_ptr<Platform> createHostPlatform();

} // namespace zev
