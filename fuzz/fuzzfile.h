#pragma once
// A fuzz input as a file the readers open by path: one memory file for the whole run, rewritten
// for each input, reached through /proc/self/fd. Nothing touches the disk.
#include <QString>

#include <cstdint>
#include <cstdlib>
#include <sys/mman.h>
#include <unistd.h>

namespace zevfuzz {

inline QString inputFile(const std::uint8_t *data, std::size_t size)
{
    static const int fd = [] {
        const int f = ::memfd_create("zevfuzz", MFD_CLOEXEC);
        if (f < 0)
            std::abort();
        return f;
    }();
    if (::ftruncate(fd, 0) != 0)
        std::abort();
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::pwrite(fd, data + done, size - done, static_cast<off_t>(done));
        if (n <= 0)
            std::abort();
        done += static_cast<std::size_t>(n);
    }
    return QStringLiteral("/proc/self/fd/%1").arg(fd);
}

} // namespace zevfuzz
