#include "tests/support/ErrorCapture.h"

#include <gmock/gmock.h>

namespace
{
TEST(CatchAll, ReportsTheNumberAndTheStepAndReturnsTheFailureValue)
{
    CErrorCapture errors;
    EXPECT_EQ(CatchAll(EError::Left, -1, [] { return 5; }), 5);
    EXPECT_EQ(CatchAll(EError::Left, -1, []() -> int { throw 0; }), -1);
    CatchAllSteps(EError::RenderSections, [](int& step) {
        step = 14;
        throw std::bad_alloc();
    });
    EXPECT_THAT(errors.m_arrReports, testing::ElementsAre("Error 875", "Error 24 - Step 14"));
}
} // namespace
