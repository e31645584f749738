// The rule table that picks a look's alpha masks.
#include <gtest/gtest.h>

#include "database/unit_alpha_masks.h"

namespace {

// Rows fill this struct by position, so the field order must match the braces in the table. The
// first five fields are the input, masks is the expected answer. A row that ends in {} expects a
// default-built choice.
struct Case {
    const char* what;
    int32_t unit;
    SUnitLook look; // colour, hair, hat, outfit, pose
    // Hiding a hat does not cancel each of its rules: hat 5 loses its masks when not shown, but
    // hat 18 over variant 15 gives {13, 3, -1, -1} either way.
    bool hatShown;
    // With hair hidden both hair masks become -1 while body and hat stay: {1, 1, 3, 2} turns into
    // {1, -1, -1, 2}.
    bool hairShown;
    // Can stand in for other conditions: hat 5 that is not shown still gives {0, 0, -1, -1}, and
    // 105 in its normal outfit gets mask 4 from hat 4.
    bool reload;
    SLookMaskChoice masks; // body, hair A, hair B, hat
};

// Checks the precedence between overlapping rules. On unit 100, variant 15 alone gives {-1, 3, -1,
// -1} and hat 5 alone {0, 0, -1, -1}, but together they give {1, 1, 3, -1}, a result of their own.
// A change in rule order shows up in such combined rows.
TEST(AlphaMaskRules, FirstRuleThatAppliesDecides)
{
    const Case cases[] = {
        {"hood over variant 15", 20005, {15, 0, 5, 0, 0}, true, true, false, {1, 1, 3, 2}},
        {"hood over variant 15, other unit", 100, {15, 0, 5, 0, 0}, true, true, false, {1, 1, 3, -1}},
        {"hood", 100, {0, 0, 5, 0, 0}, true, true, false, {0, 0, -1, -1}},
        {"hood not shown", 100, {0, 0, 5, 0, 0}, false, true, false, {}},
        {"hood not shown, pose reload", 100, {0, 0, 5, 0, 0}, false, true, true, {0, 0, -1, -1}},
        {"hat 3 on a listed unit", 20015, {0, 0, 3, 0, 0}, true, true, false, {4, 4, -1, -1}},
        {"hat 3, 101 normal outfit", 101, {0, 0, 3, 0, 0}, true, true, false, {}},
        {"hat 3, 101 outfit 1", 101, {0, 0, 3, 1, 0}, true, true, false, {4, 4, -1, -1}},
        {"hat 4, 105 normal outfit, pose reload", 105, {0, 0, 4, 0, 0}, true, true, true, {4, 4, -1, -1}},
        {"hat 0 on a listed unit", 20027, {0, 0, 0, 0, 0}, true, true, false, {5, 5, -1, -1}},
        {"hat 0, 101 outfit 1", 101, {0, 0, 0, 1, 0}, true, true, false, {5, 5, -1, -1}},
        {"hat 0 elsewhere", 100, {0, 0, 0, 0, 0}, true, true, false, {}},
        {"hat 6 on 101", 101, {0, 0, 6, 0, 0}, true, true, false, {6, 6, -1, -1}},
        {"hat 10", 100, {0, 0, 10, 0, 0}, true, true, false, {7, 7, -1, -1}},
        {"hat 10 over variant 15", 100, {15, 0, 10, 0, 0}, true, true, false, {7, 7, 3, -1}},
        {"hat 11", 100, {0, 0, 11, 0, 0}, true, true, false, {8, 8, -1, -1}},
        {"variant 15 bare", 100, {15, 0, -1, 0, 0}, false, true, false, {-1, 3, -1, -1}},
        {"variant 15 with hat 18", 100, {15, 0, 18, 0, 0}, true, true, false, {13, 3, -1, -1}},
        {"variant 15, hat 18 not shown", 100, {15, 0, 18, 0, 0}, false, true, false, {13, 3, -1, -1}},
        {"variant 18 on 110", 110, {18, 0, -1, 0, 0}, false, true, false, {-1, 9, -1, -1}},
        {"variant 18 elsewhere", 100, {18, 0, -1, 0, 0}, false, true, false, {}},
        {"hat 12 on 20017", 20017, {0, 0, 12, 0, 0}, true, true, false, {9, 9, -1, -1}},
        {"hat 12 on 102", 102, {0, 0, 12, 0, 0}, true, true, false, {12, 12, -1, -1}},
        {"hat 12 on 100", 100, {0, 0, 12, 0, 0}, true, true, false, {}},
        {"hat 16", 100, {0, 0, 16, 0, 0}, true, true, false, {10, 10, -1, -1}},
        {"hat 17", 20005, {0, 0, 17, 0, 0}, true, true, false, {11, 11, -1, -1}},
        {"hat 17 on 20019", 20019, {0, 0, 17, 0, 0}, true, true, false, {11, -1, -1, -1}},
        {"hat 17 on 20019, pose reload", 20019, {0, 0, 17, 0, 0}, true, true, true, {11, -1, -1, -1}},
        {"hat 18", 100, {0, 0, 18, 0, 0}, true, true, false, {13, 13, -1, -1}},
        {"hat 19", 100, {0, 0, 19, 0, 0}, true, true, false, {14, 14, -1, -1}},
        {"hat 20", 100, {0, 0, 20, 0, 0}, true, true, false, {15, 15, -1, -1}},
        {"hat 20 not shown", 100, {0, 0, 20, 0, 0}, false, true, false, {}},
        {"no hair: body and hat masks stay", 20005, {15, -1, 5, 0, 0}, true, false, false, {1, -1, -1, 2}},
        {"no hair, hat 10", 100, {0, -1, 10, 0, 0}, true, false, false, {7, -1, -1, -1}},
    };
    for (const Case& c : cases) {
        // A new query for each row keeps flags from leaking into the next one.
        SLookMaskQuery q;
        q.hatShown = c.hatShown;
        q.hairShown = c.hairShown;
        q.poseReload = c.reload;
        const SLookMaskChoice got = Db_ChooseLookAlphaMasks(c.unit, c.look, q);
        // A mismatch does not stop the loop, so one run reports each failing row with its label
        // and the four masks it got.
        EXPECT_EQ(got, c.masks) << c.what << ": " << got.body << " " << got.hairA << " " << got.hairB << " "
                                << got.hat;
    }
}

} // namespace
