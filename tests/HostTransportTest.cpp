#include "engine/HostTransport.h"
#include "support/ProcessorHarness.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
using glimmra::readHostTransport;

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct ReportCase
{
    const char* what;
    double reportedBpm, reportedPpq;
    double expectedBpm, expectedPpq;
};

// What a host reports against what the instrument takes from it. Tempo and position a host cannot
// mean are taken as not reported: a position of 1e20 quarter notes once hung the arpeggiator's
// step counter on the audio thread.
const ReportCase kReports[] = {
    { "ordinary", 128.0, 3.5, 128.0, 3.5 },
    { "pre-roll", 90.0, -2.0, 90.0, -2.0 },
    { "fastest tempo", 1000.0, 1.0e12, 1000.0, 1.0e12 },
    { "zero tempo", 0.0, 0.0, 120.0, 0.0 },
    { "negative tempo", -60.0, 0.0, 120.0, 0.0 },
    { "tempo beyond any host", 1.0e300, 0.0, 120.0, 0.0 },
    { "infinite tempo", kInfinity, 0.0, 120.0, 0.0 },
    { "tempo not a number", kNaN, 0.0, 120.0, 0.0 },
    { "position beyond any session", 120.0, 1.0e20, 120.0, -1.0 },
    { "position far before the start", 120.0, -1.0e20, 120.0, -1.0 },
    { "infinite position", 120.0, kInfinity, 120.0, -1.0 },
    { "position not a number", 120.0, kNaN, 120.0, -1.0 },
};
} // namespace

TEST (HostTransport, TakesOnlyTempoAndPositionAHostCanMean)
{
    for (const auto& report : kReports)
    {
        glimmra::test::TestPlayHead head;
        head.bpm = report.reportedBpm;
        head.ppq = report.reportedPpq;
        head.playing = true;

        const auto transport = readHostTransport (&head);
        EXPECT_EQ (transport.bpm, report.expectedBpm) << report.what;
        EXPECT_EQ (transport.ppq, report.expectedPpq) << report.what;
        EXPECT_TRUE (transport.playing) << report.what;
    }
}
