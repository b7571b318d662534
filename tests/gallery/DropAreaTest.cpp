#include "gallery/DropArea.h"

#include <gmock/gmock.h>

TEST(DropArea, TakesRectanglesThatMeetACoverOrADiscsRing)
{
    CDropArea area;
    area.SetClip({0, 0, 1000, 1000});
    area.AddRect({100, 100, 300, 300});
    // A disc of radius 100 around (600, 600) with a hole of radius 20.
    area.AddRing({500, 500, 700, 700}, {580, 580, 620, 620});

    const std::pair<CRect, bool> cases[] = {
        {{0, 0, 50, 50}, false},       // nowhere
        {{290, 290, 350, 350}, true},  // a corner of the cover
        {{300, 300, 350, 350}, false}, // just beside it
        {{590, 590, 610, 610}, false}, // wholly inside the hole
        {{570, 590, 610, 610}, true},  // partly on the ring
        {{500, 500, 510, 510}, false}, // the square's corner, outside the round disc
        {{520, 590, 540, 610}, true},  // on the ring
        {{-50, -50, 1050, 1050}, true},
    };
    for (const auto& [rect, meets] : cases)
        EXPECT_EQ(area.Meets(rect), meets) << rect.left << "," << rect.top;
}

TEST(DropArea, IgnoresWhatLiesOutsideTheViewOrNearAFloatingBar)
{
    CDropArea area;
    area.AddRect({0, 0, 1000, 1000});
    area.SetClip({0, 0, 500, 500});
    EXPECT_FALSE(area.Meets({600, 100, 700, 200}));
    EXPECT_TRUE(area.Meets({450, 100, 700, 200}));

    area.Exclude({100, 100, 300, 300});
    EXPECT_FALSE(area.Meets({150, 150, 250, 250}));
    EXPECT_TRUE(area.Meets({250, 150, 350, 250}));
    EXPECT_TRUE(area.Meets({150, 50, 250, 150}));
}
