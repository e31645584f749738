// The per-update pass over the board's panels: only the panels something was started on are
// updated, each until it is idle again, and a board put in place is scanned whole.
#include <gtest/gtest.h>

#include <functional>

#include "board/awake_panels.h"
#include "board/panel.h"
#include "tests/board/board_test_support.h"

namespace {

using boardtest::BoardTest;

class AwakePanels : public BoardTest {
protected:
    void SetUp() override
    {
        BoardTest::SetUp();
        boardtest::MakeBoard(3, 3);
        Board_ForgetAwakePanels();
        Board_UpdateAwakePanels();
    }
    CPanel& Panel(int i) { return g_Board.panels[size_t(i)]; }
};

TEST_F(AwakePanels, WhatIsStartedOnAPanelIsUpdatedByThePass)
{
    struct Row {
        const char* what;
        std::function<void(CPanel&)> start;
        std::function<float(const CPanel&)> progress; // grows with each update of the panel
    };
    const Row rows[] = {
        {"hop", [](CPanel& p) { p.StartHop(0, 0.16f, 0.0f); }, [](const CPanel& p) { return p.GetPosition().z; }},
        {"colour overlay", [](CPanel& p) { p.StartColourOverlay(3, Board_MakeHighlightColour(0.5f, 1, 0, 0, true)); },
         [](const CPanel& p) { return float(p.ColourOverlay(3).frames); }},
        {"pin", [](CPanel& p) { p.AddPin(1); }, [](const CPanel& p) { return p.pins[0].seconds; }},
        {"grass", [](CPanel& p) { p.grass.Start(); p.Wake(); }, [](const CPanel& p) { return float(p.grass.frames); }},
        {"snow", [](CPanel& p) { p.snow.SetLevel(2); p.Wake(); }, [](const CPanel& p) { return float(p.snow.frames); }},
    };
    for (const Row& r : rows) {
        boardtest::MakeBoard(3, 3);
        Board_ForgetAwakePanels();
        r.start(Panel(4));
        const float before = r.progress(Panel(4));
        Board_UpdateAwakePanels();
        Board_UpdateAwakePanels();
        EXPECT_GT(r.progress(Panel(4)), before) << r.what;
        EXPECT_EQ(Board_CountAwakePanels(), 1) << r.what;
        EXPECT_EQ(Board_FindUnlistedBusyPanel(), -1) << r.what;
    }
}

TEST_F(AwakePanels, APanelLeavesTheListOnceIdleAndComesBackWhenWoken)
{
    Panel(2).StartColourOverlay(0, Board_MakeHighlightColour(0.5f, 0, 1, 0, false));
    Panel(7).AddObject(CPanelCardObject(3507, 1, 0, Panel(7).GetPosition()));
    Board_UpdateAwakePanels();
    EXPECT_EQ(Board_CountAwakePanels(), 2);

    Panel(2).StopColourOverlay(0);
    Panel(7).ClearCardObjects();
    Board_UpdateAwakePanels();
    EXPECT_EQ(Board_CountAwakePanels(), 0);

    Panel(2).StartColourOverlay(0, Board_MakeHighlightColour(0.5f, 0, 1, 0, false));
    Board_UpdateAwakePanels();
    EXPECT_EQ(Panel(2).ColourOverlay(0).frames, 2) << "the pulse phase goes on from where it stopped";
    EXPECT_EQ(Board_CountAwakePanels(), 1);
}

TEST_F(AwakePanels, ABoardPutInPlaceIsScannedWhole)
{
    // Started on panels of another board: no wake reaches g_Board's list.
    SFieldInfo other;
    other.width = 4;
    other.height = 4;
    other.panels.assign(16, CPanel());
    other.panels[5].AddPin(2);
    other.panels[11].StartHop(1, -0.25f, 0.0f);
    EXPECT_EQ(Board_CountAwakePanels(), 0);

    g_Board = other; // another size: the list no longer fits
    Board_UpdateAwakePanels();
    EXPECT_EQ(Board_CountAwakePanels(), 2);
    EXPECT_GT(Panel(5).pins[0].seconds, 0.0f);
    EXPECT_LT(Panel(11).GetPosition().z, 0.0f);

    // The same size and perhaps the same storage: the field assignment forgets the list.
    other.panels[5].RemovePin(2);
    other.panels[11].StopHop();
    other.panels[0].AddPin(3);
    g_Board = other;
    Board_ForgetAwakePanels();
    Board_UpdateAwakePanels();
    EXPECT_EQ(Board_CountAwakePanels(), 1);
    EXPECT_GT(Panel(0).pins[0].seconds, 0.0f);
}

} // namespace
