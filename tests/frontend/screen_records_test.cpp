/*
 * Pins down the state records of the screens, the field and the minigames by address, start value
 * and element count. A member and the global paired with it must be one object, so code may write
 * through either name and read through the other. The remaining tests read this state directly,
 * with no fixture and no scene entered. They therefore hold only while nothing run earlier in the
 * same process has changed it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "board/field_flyers.h"
#include "board/field_names.h"
#include "board/field_particles.h"
#include "ingame_events/minigame_card_shuffle.h"
#include "ingame_events/minigame_memory_match.h"
#include "ingame_events/minigame_roulette.h"
#include "ingame_events/minigame_whack.h"
#include "shell/board_piece_textures.h"
#include "match/state/match_state.h"
#include "shell/profile_records.h"
#include "frontend/room_state.h"
#include "frontend/screen_records.h"
#include "shell/texture_registry.h"

namespace {

TEST(ScreenRecords, NamedMembersAreTheSameStorageAsTheirGlobals)
{
    struct Case {
        const char* name;
        const void* member;
        const void* global;
    };
    // Taking the address of a reference gives the object it is bound to, so a row passes when the
    // global is another name for the member. With two separate objects, a fill through
    // g_MenuTexts, as the scene fixture does it, would not reach g_TitleScreenState.menuTexts.
    const Case cases[] = {
        {"field list", &g_FieldListState.fields, &g_FieldList},
        {"random field name", &g_FieldListState.randomFieldName, &g_RandomFieldNameText},
        {"unknown field name", &g_FieldListState.unknownFieldName, &g_UnknownFieldNameText},
        {"bomb frames", &g_SharedFiguresState.bombFrames, &g_BombFrames},
        {"bomb frame models", &g_SharedFiguresState.bombFrameModels, &g_BombFrameModels},
        {"bomb frames B", &g_SharedFiguresState.bombFramesB, &g_BombFramesB},
        {"bomb frame models B", &g_SharedFiguresState.bombFrameModelsB, &g_BombFrameModelsB},
        {"shared figures", &g_SharedFiguresState.figures, &g_SharedCharacterFigures},
        {"main menu figure", &g_MainMenuState.figure, &g_MainMenuCharacter},
        {"main menu banner", &g_MainMenuState.banner, &g_MainMenuBanner},
        {"menu texts", &g_TitleScreenState.menuTexts, &g_MenuTexts},
        {"lobby password", &g_Room.lobbyPassword, &g_LobbyPassword},
        {"draw pile order", &g_Room.drawPileOrder, &g_MatchCardOrder},
        {"room sheets", &g_Room.sheets, &g_PrepareSheets},
        {"game-mode icons", &g_Room.modeIcons, &g_GameModeIcons},
        {"popup open flag", &g_UnlockPopupState.active, &g_UnlockPopupActive},
        {"open popup", &g_UnlockPopupState.popup, &g_UnlockPopup},
        {"snow backdrop", &g_FieldBackdropState.snowBackdrop, &g_FieldSnowBackdrop},
        {"aurora model", &g_FieldBackdropState.auroraBackdropModel, &g_AuroraBackdropModel},
        {"field stars", &g_FieldBackdropState.stars, &g_FieldStars},
        {"field bubbles", &g_FieldBackdropState.bubbles, &g_FieldBubbles},
        {"field flyers", &g_FieldBackdropState.flyers, &g_FieldFlyers},
        {"field petals", &g_FieldBackdropState.petals, &g_FieldPetals},
    };
    // A mismatch prints only two addresses, so the row's name is added to tell which pair split.
    for (const Case& c : cases)
        EXPECT_EQ(c.member, c.global) << c.name;
}

// Several start values are -1 next to others that are 0, so clearing a record to zero bytes does
// not bring it back to its start.
TEST(ScreenRecords, StartValues)
{
    EXPECT_EQ(g_MainMenuState.pendingStoryScenario, -1);
    EXPECT_EQ(g_MainMenuState.pendingStoryValue, 0);
    EXPECT_EQ(g_UnlockPopupActive, 0);
    EXPECT_EQ(g_UnlockPopup.kind, 0);
    EXPECT_EQ(g_UnlockPopup.fieldIndex, -1);
    EXPECT_EQ(g_UnlockPopup.firstLook, SUnitLook());
    EXPECT_EQ(g_UnlockPopup.secondLook, SUnitLook());
    EXPECT_FALSE(g_MainMenuBanner.open);
    EXPECT_FALSE(g_CampaignSelectState.banner.open);

    // Written out field by field, so the check does not move along if SUnitLook() comes to give
    // something else.
    const SUnitLook defaultLook{0, -1, -1, 0, 0};
    for (const SUnitLook& look : g_Room.looks)
        EXPECT_EQ(look, defaultLook);
    for (const SUnitLook& look : g_ProfileState.looks)
        EXPECT_EQ(look, defaultLook);
    SStateSnapshot initial;
    // A local snapshot put through the initialiser serves as the expected value. std::equal takes
    // its length from this one, so the room's byte array must be at least as long.
    Net_InitStateSnapshot(initial);
    EXPECT_TRUE(std::equal(std::begin(initial.bytes), std::end(initial.bytes), g_Room.snapshot.bytes))
        << "the snapshot starts with its initial values";

    for (const SUnitGraphics& graphics : g_CampaignSelectState.unitGraphics)
        EXPECT_FALSE(graphics.loaded);
    EXPECT_EQ(g_StoryState.field.width, -1); // a field record as the board constructs it
    EXPECT_TRUE(g_ChatState.typedLine.empty());
    EXPECT_TRUE(g_TitleScreenState.menuTexts.empty());
}

TEST(ScreenRecords, FigureAndTextCounts)
{
    struct Case {
        const char* name;
        std::size_t count, expected;
    };
    // Rows with std::size count elements, rows with sizeof count bytes. The chat row adds the
    // sizes of two members, so padding between them is not part of the 128.
    const Case cases[] = {
        {"main menu figures", std::size(g_MainMenuState.figures), 5},
        {"save slot texts", std::size(g_SaveSelectState.slotTexts), 3},
        {"save slot figures", std::size(g_SaveSelectState.slotFigures), 3},
        {"popup look figures", std::size(g_UnlockPopupState.lookFigures), 8},
        {"room looks", std::size(g_Room.looks), 2},
        {"campaign unit graphics", std::size(g_CampaignSelectState.unitGraphics), 12},
        {"campaign lists", std::size(g_CampaignSelectState.lists), 12},
        {"profile texts", std::size(g_ProfileState.texts), 24},
        {"profile figures", std::size(g_ProfileFiguresState.figures), 16},
        {"snapshot bytes", sizeof g_Room.snapshot.bytes, 8760},
        {"chat zero block", sizeof g_ChatState.windowRect + sizeof g_ChatState.block, 128},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.count, c.expected) << c.name;
}

// No minigame is started here: the values are those that construction leaves in g_MatchState.
TEST(ScreenRecords, MinigamesAsConstructed)
{
    // m_Titles is reached through the common base, so one loop over base pointers covers the four
    // games.
    const CMinigame_Base* games[] = {&g_MatchState.cardShuffle(), &g_MatchState.memoryMatch(), &g_MatchState.roulette(),
                                     &g_MatchState.whackBombo()};
    for (const CMinigame_Base* game : games)
        for (const SMinigameTitle& title : game->m_Titles) {
            const CRect& r = title.source;
            EXPECT_EQ(r.left, 0.0f);
            EXPECT_EQ(r.top, 0.0f);
            EXPECT_EQ(r.right, 511.0f);
            EXPECT_EQ(r.bottom, 255.0f);
        }
    const CMinigame_Roulette& roulette = g_MatchState.roulette();
    const int32_t counts[3] = {4, 6, 9};
    const float times[3] = {3000.0f, 2500.0f, 2000.0f};
    // A higher level spins faster and slows down in less time: 4 with 3000 at level 0, 9 with 2000
    // at level 2.
    for (int level = 0; level < 3; ++level) {
        EXPECT_EQ(roulette.m_SpinSpeeds[level], counts[level]) << level;
        EXPECT_EQ(roulette.m_RampDownTimes[level], times[level]) << level;
    }
    // The list starts empty, so nothing may index the face values before they have been filled.
    EXPECT_TRUE(g_MatchState.memoryMatch().m_FaceValues.empty());
}

} // namespace
