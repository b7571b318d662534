/*
 * Runs the catch-all wrappers around lambdas that return or throw, while a CErrorCapture made
 * beforehand collects the reports that are compared at the end.
 */
#include "tests/support/ErrorCapture.h"

#include <gmock/gmock.h>

namespace
{
TEST(CatchAll, ReportsTheNumberAndTheStepAndReturnsTheFailureValue)
{
    CErrorCapture errors;
    EXPECT_EQ(CatchAll(EError::Left, -1, [] { return 5; }), 5);
    // An int is thrown to show that failures outside std::exception are caught too.
    EXPECT_EQ(CatchAll(EError::Left, -1, []() -> int { throw 0; }), -1);
    CatchAllSteps(EError::RenderSections, [](int& step) {
        // The step is a reference, so the number set before the throw is still there for the
        // report.
        step = 14;
        throw std::bad_alloc();
    });
    EXPECT_THAT(errors.m_arrReports, testing::ElementsAre("Error 875", "Error 24 - Step 14"));
}
TEST(CatchAll, LetsAReadersRefusalThroughAndTurnsAnyOtherFailureIntoOne)
{
    CErrorCapture errors;
    EXPECT_EQ(CatchAllRefusing<std::runtime_error>(EError::ConvertLegacyTexts, [] { return 3; }), 3);
    EXPECT_THAT(
        [] {
            CatchAllRefusing<std::runtime_error>(EError::ConvertLegacyTexts, [] { throw std::runtime_error("bad"); });
        },
        testing::ThrowsMessage<std::runtime_error>("bad"));
    EXPECT_THAT(errors.m_arrReports, testing::ElementsAre());
    // bad_alloc is not the refusal type, so it is reported and then thrown on as a runtime_error
    // with the report as its message.
    EXPECT_THAT(
        [] { CatchAllRefusing<std::runtime_error>(EError::BuildLegacyObjects, [] { throw std::bad_alloc(); }); },
        testing::ThrowsMessage<std::runtime_error>("Error 675"));
    EXPECT_THAT(errors.m_arrReports, testing::ElementsAre("Error 675"));
}
} // namespace
