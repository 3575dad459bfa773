#pragma once
// Which of the program's data files this run may replace.

#include <array>

namespace zev {

/// A data file that existed when the program started may be replaced only once this run has
/// loaded it in full: a file that failed to load (missing lines, a bad count, a read error) or
/// was never reached keeps its content, so a failed start-up cannot destroy a user's records.
/// A file that did not exist is created by the ordinary saves.
class DataFileGuard
{
public:
    enum File { Store, Grid, Appearance };

    /// Notes whether the file exists, before the run first tries to load it.
    void noteExisting(File f, bool exists) { m_state[f].existed = exists; }
    /// Notes that the file was loaded in full.
    void noteLoaded(File f) { m_state[f].loaded = true; }

    bool mayReplace(File f) const { return !m_state[f].existed || m_state[f].loaded; }

private:
    struct State
    {
        bool existed = false;
        bool loaded = false;
    };
    std::array<State, 3> m_state{};
};

} // namespace zev
