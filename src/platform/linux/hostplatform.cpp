// The services of this computer, as the Linux back end provides them.
#include "platform/linux/espeakspeech.h"
#include "platform/linux/hostbrowser.h"
#include "platform/linux/hosteditor.h"
#include "platform/linux/hostfolders.h"
#include "platform/linux/hostfonts.h"
#include "platform/linux/hostidentity.h"
#include "platform/linux/hostregistry.h"
#include "platform/linux/qtsound.h"
#include "platform/linux/xkbkeystate.h"
#include "platform/platform.h"

namespace zev {

std::unique_ptr<Platform> createHostPlatform()
{
    Platform::Parts parts;
    parts.registry = std::make_unique<HostRegistry>();
    parts.folders = std::make_unique<HostSpecialFolders>();
    parts.listing = createHostFolderListing();
    parts.fonts = std::make_unique<ScreenFonts>(std::make_unique<HostFontEnumerator>());
    parts.identity = std::make_unique<HostIdentity>();
    auto keys = std::make_unique<XkbKeyState>();
    // Connected now, before the window exists, so the first status tick does not wait for it.
    keys->connected();
    parts.keys = std::move(keys);
    parts.sound = std::make_unique<QtSoundOutput>();
    parts.speech = std::make_unique<EspeakSpeech>();
    parts.editor = std::make_unique<HostEditorLauncher>();
    parts.browser = std::make_unique<HostWebBrowser>();
    return std::make_unique<Platform>(std::move(parts));
}

} // namespace zev
