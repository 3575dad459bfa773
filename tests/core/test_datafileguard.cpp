#include "core/datafileguard.h"

#include <gtest/gtest.h>

using zev::DataFileGuard;

TEST(DataFileGuard, ExistingFileIsReplacedOnlyOnceLoaded)
{
    struct Case
    {
        bool existed;
        bool loaded;
        bool mayReplace;
    } cases[] = {{false, false, true}, {false, true, true}, {true, false, false}, {true, true, true}};
    for (const Case &c : cases) {
        DataFileGuard g;
        g.noteExisting(DataFileGuard::Grid, c.existed);
        if (c.loaded)
            g.noteLoaded(DataFileGuard::Grid);
        EXPECT_EQ(g.mayReplace(DataFileGuard::Grid), c.mayReplace) << c.existed << c.loaded;
        // Each file keeps its own state.
        EXPECT_TRUE(g.mayReplace(DataFileGuard::Store));
    }
}
