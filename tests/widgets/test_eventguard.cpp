#include "widgets/eventguard.h"

#include <QCoreApplication>
#include <QObject>
#include <gtest/gtest.h>

namespace {

/// Collects reports; while a report is "shown", runs `meanwhile` as a modal box's loop would.
class Reports : public ::testing::Test
{
protected:
    void SetUp() override
    {
        zev::setExceptionReporter([this](const zev::Error &e) {
            shown.push_back(e.message());
            if (meanwhile)
                meanwhile();
        });
    }
    void TearDown() override { zev::setExceptionReporter({}); }

    std::vector<QString> shown;
    std::function<void()> meanwhile;
    QObject context;
};

TEST_F(Reports, RecurringFailureIsShownAfterItsRunAndOneReportAtATime)
{
    zev::RecurringHandlerGuard guard(&context);
    int runs = 0;
    const auto failing = [&] {
        ++runs;
        throw zev::Error(QStringLiteral("tick %1").arg(runs));
    };
    EXPECT_FALSE(guard.run(failing));
    EXPECT_TRUE(shown.empty()) << "not inside the failing run";
    EXPECT_TRUE(guard.reporting());
    EXPECT_FALSE(guard.run(failing)); // a second failure before the first is shown
    meanwhile = [&] {
        EXPECT_TRUE(guard.reporting());
        // Runs while the report is shown fail as before and are not reported.
        EXPECT_FALSE(guard.run(failing));
        EXPECT_TRUE(guard.run([] {}));
        QCoreApplication::processEvents();
    };
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(shown, std::vector<QString>{QStringLiteral("tick 1")});
    EXPECT_FALSE(guard.reporting());

    // Once the report is closed, the next failure is reported again.
    meanwhile = nullptr;
    EXPECT_FALSE(guard.run(failing));
    QCoreApplication::processEvents();
    EXPECT_EQ(shown, (std::vector<QString>{QStringLiteral("tick 1"), QStringLiteral("tick 4")}));
}

TEST_F(Reports, ReportOfAGoneContextIsDropped)
{
    auto owner = std::make_unique<QObject>();
    zev::RecurringHandlerGuard guard(owner.get());
    guard.run([] { throw zev::Error(QStringLiteral("tick")); });
    owner.reset();
    QCoreApplication::processEvents();
    EXPECT_TRUE(shown.empty());
}

} // namespace
