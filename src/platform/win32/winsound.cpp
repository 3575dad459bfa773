#include "platform/win32/winsound.h"

#include "platform/win32/winapi.h"

#include <mmsystem.h>

namespace zev {

WinSoundOutput::~WinSoundOutput()
{
    if (!m_playing.isEmpty())
        PlaySoundA(nullptr, nullptr, 0);
}

int WinSoundOutput::waveOutDeviceCount()
{
    return int(waveOutGetNumDevs());
}

bool WinSoundOutput::playWave(const QByteArray &image)
{
    // Stop the sound that plays from the old image before that memory goes.
    if (!m_playing.isEmpty()) {
        PlaySoundA(nullptr, nullptr, 0);
        m_playing.clear();
    }
    if (image.isEmpty())
        return false;
    m_playing = image;
    m_playing.detach(); // memory of our own, whatever the caller does with its copy
    if (PlaySoundA(m_playing.constData(), nullptr, SND_MEMORY | SND_ASYNC | SND_NODEFAULT))
        return true;
    m_playing.clear();
    return false;
}

} // namespace zev
