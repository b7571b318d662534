/*
 * Checks that bar layouts survive the trip to text and back, and that a damaged text yields no
 * layout at all.
 */
#include "frame/BarState.h"

#include <gtest/gtest.h>

TEST(BarState, KeepsItsStoredForm)
{
    // Twelve numbers make a record and a semicolon parts records. The fourth is the side: 4 is
    // kLeft, 1 is kTop.
    const std::string text = "1057,0,1,4,2,3,-5,200,-300,40,136,458;1053,1,0,1,10,0,0,798,-1,-1,-1,-1";
    const std::vector<CBarState> states = {{1057, false, true, CBarState::kLeft, 2, 3, -5, 200, {-300, 40}, {136, 458}},
                                           {1053, true, false, CBarState::kTop, 10, 0, 0, 798, {-1, -1}, {-1, -1}}};
    EXPECT_EQ(FormatBarStates(states), text);
    EXPECT_EQ(ParseBarStates(text), states);
}

// A valid record stands before each bad one, so an empty result shows that the good one is dropped
// too. The last case overflows 32 bits.
TEST(BarState, OneBadRecordSpoilsTheLayout)
{
    const std::string good = "1053,1,0,1,10,0,0,798,-1,-1,-1,-1;";
    for (const char* bad : {
             "",
             "1057,1,0,2,0,0,0,151,-1,-1,136",
             "1057,1,0,2,0,0,0,151,-1,-1,136,458,0",
             "1057,1,0,2,0,0,0,wide,-1,-1,136,458",
             "1057,2,0,2,0,0,0,151,-1,-1,136,458",
             "1057,1,0,5,0,0,0,151,-1,-1,136,458", // in the view's place
             "1057,1,0,2,-1,0,0,151,-1,-1,136,458",
             "1057,1,0,2,5000,0,0,151,-1,-1,136,458",
             "1057,1,0,2,0,-1,0,151,-1,-1,136,458",
             "1057,1,0,2,0,0,0,151,-1,-1,136,99999999999",
         })
        EXPECT_TRUE(ParseBarStates(good + bad).empty()) << bad;
}
