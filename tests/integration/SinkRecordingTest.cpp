// The waits on a recording succeed only on what a sink was heard to do.

#include "SinkRecording.h"

#include <gtest/gtest.h>

namespace {

TEST(SinkRecordingTest, ARecordingOfNoSinkHearsNothing)
{
    const test::SinkRecording none({});
    EXPECT_FALSE(none.Started()) << "no sink, yet samples were said to flow";
    EXPECT_FALSE(none.UntilHeard(0, 100)) << "no sink, yet a frame was heard";
    EXPECT_FALSE(none.UntilQuiet(100)) << "no sink, yet one fell quiet";
}

}  // namespace
