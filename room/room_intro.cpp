/*
 * Plays the intro before a match: player cards, a countdown, a flip of the portraits, then a fade
 * into the match scene. Everything follows g_Room.stateTimer, which is only read here: the update
 * fires sounds and the fade at exact values of it, while the drawing works out each picture from
 * the same value. Both take the players by turn place from Room_ListIntroPlayers. Since the update
 * tests for equality, the timer has to pass through 1, 250 and 300 one step at a time.
 */
#include "room/room_intro.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "database/unit_figure_poses.h"
#include "engine/debug_log.h"
#include "engine/graphics/texture.h"
#include "frontend/room_state.h"
#include "match/state/match_globals.h"
#include "match/state/player_accessors.h"
#include "matchview/player_portrait.h"
#include "profile/coop_icons.h"
#include "sound/effect_table.h"
#include "shell/base/display_state.h"
#include "shell/board_piece_textures.h"
#include "shell/scene_switch.h"
#include "shell/screen_fade.h"
#include "sound/character_voices.h"
#include "text/text_object.h"

namespace {

constexpr int kSheetCard = 3;      // system/prepar_pic3
constexpr int kSheetCountdown = 4; // system/prepar_pic4
constexpr int kSheetSys = 6;       // system/prepar_sys
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kShadow = 0x40000000u;
constexpr uint32_t kNameColour = 0xFF646464u;
constexpr int kBlendAlpha = 1;
constexpr int kVoiceIntro = 27;
constexpr int kSoundTick = 6;
constexpr int kSoundStart = 20;

// The portrait makes one full turn from t 251 to 265, its half width being 100 times the cosine.
// At 251 the angle is 24 degrees and the half width 91; at 254 it is 96 degrees, so the face is
// mirrored with a half width of 10. From 262, past 270 degrees, it shows expression 3 and keeps it
// once the turn is over.
void DrawPortraits(int player, int x, int y, int t, bool turning)
{
    int expression = 0;
    int half = 100;
    bool mirrored = false;
    if (turning && t >= 251) {
        const double a = std::min(2.0 * std::numbers::pi, 2.0 * std::numbers::pi * (t - 250) / 15.0);
        const double w = 100.0 * std::cos(a);
        half = int(std::lround(std::fabs(w)));
        mirrored = w < 0.0;
        if (a > 1.5 * std::numbers::pi)
            expression = 3;
    }
    const int unit = g_Players[size_t(player)].unitId;
    // Unit 20017 gets a second face 36 px to the right, which turns along but keeps expression 7.
    const int faces = unit == 20017 ? 2 : 1;
    for (int f = 0; f < faces; ++f) {
        const int dx = 36 * f;
        // Mirroring swaps the left and right edges of the target instead of changing the source.
        SFigureRect dest{x + dx - (mirrored ? -half : half), y - 125, x + dx + (mirrored ? -half : half), y + 75};
        // The whole face square, squeezed into the 200 x 200 box.
        const SFigureRect source{0, 0, 255, 255};
        View_DrawPlayerPortrait(player, f == 0 ? expression : 7, dest, 0, source, kWhite, kBlendAlpha,
                                PORTRAIT_WINDOW, false);
    }
}

void DrawCard(int place, int player, bool intro900, int t)
{
    CInGamePlayer& p = g_Players[size_t(player)];
    int x = 0, y = 0;
    Room_GetIntroCardCentre(place, x, y);
    if (CTexture* card = g_Room.sheets[kSheetCard]) {
        // The shadow is the same picture in quarter-opaque black, 4 px right and down, so it has
        // to be drawn first.
        card->DrawRect(x - 96, y - 181, x + 104, y + 139, 0.0f, 0, 0, 200, 320, kShadow, kBlendAlpha);
        card->DrawRect(x - 100, y - 185, x + 100, y + 135, 0.0f, 0, 0, 200, 320, kWhite, kBlendAlpha);
    }
    if (CTexture* ring = g_PlayerRings[place])
        ring->DrawRect(x - 80, y + 50, x + 80, y + 80, 0.0f, 0, 0, 128, 128, kWhite, kBlendAlpha);
    DrawPortraits(player, x, y, t, intro900);
    if (g_GameMode == GameModeCoopBoss)
        Profile_DrawPlayerCoopRoleIcon(player, float(x - 80), float(y + 85), 0.0f, 0.6f, 0.6f, 0.6f);
    CTexture* sys = g_Room.sheets[kSheetSys];
    if (sys) {
        // The kind picks a 30 px row of the sheet, kind 2 the one from y 130 to 160; the clamp
        // keeps other values on the five rows.
        const int k = std::clamp(p.controllerKind, 0, 4);
        sys->DrawRect(x - 50, y + 90, x + 50, y + 120, 0.0f, 200, 70 + 30 * k, 300, 100 + 30 * k, kWhite, kBlendAlpha);
    }
    if (!p.nameText.text.empty())
        Text_DrawMidline(p.nameText, x - 75, y - 157, 0, kNameColour, 0, false, false);
    if (sys)
        sys->DrawRectRotated(x - 100, y - 135, x + 100, y - 95, 0.0f, 0, 200 + 40 * place, 200, 240 + 40 * place,
                             -65536 * 10 / 360, kWhite, kBlendAlpha, 0, 0.5f, 0.5f);
}

void DrawCountdown(int t)
{
    const int W = g_ResolutionWidth, H = g_ResolutionHeight;
    // Steps of 50: t 0 to 49 gives digit 5 and 200 to 249 gives 1. From 250 on the panel's lower
    // picture shows without a digit.
    const int d = t / 50;
    if (CTexture* panel = g_Room.sheets[kSheetCountdown]) {
        const int top = d <= 4 ? 0 : 220;
        panel->DrawRect(W - 250, H - 160, W + 50, H + 60, 0.0f, 0, top, 300, top + 220, kWhite, kBlendAlpha);
    }
    if (d <= 4)
        if (CTexture* sys = g_Room.sheets[kSheetSys]) {
            const int digit = 5 - d;
            sys->DrawRect(W - 105, H - 105, W - 15, H - 15, 0.0f, 50 * digit, 0, 50 * digit + 50, 50, kWhite,
                          kBlendAlpha);
        }
}

} // namespace

std::vector<int> Room_ListIntroPlayers()
{
    std::vector<int> places(4, -1);
    // Turn slots 2 and 0 for players 0 and 1 give {1, -1, 0, -1}. Players without a controller are
    // left out, and of two with the same slot the first keeps the place.
    for (size_t i = 0; i < g_Players.size() && i < 4; ++i) {
        const int place = g_Players[i].turnSlot;
        if (place >= 0 && place < 4 && places[size_t(place)] < 0 && g_Players[i].controllerKind != 0)
            places[size_t(place)] = int(i);
    }
    return places;
}

void Room_GetIntroCardCentre(int place, int& x, int& y)
{
    // The four centres lie 190 px apart, evenly about the middle: 355, 545, 735 and 925 on a 1280
    // px wide screen.
    x = g_ResolutionWidth / 2 - 285 + 190 * place;
    y = g_ResolutionHeight / 2 + (place % 2 == 1 ? 20 : 0);
}

bool Room_UpdateIntro()
{
    const int t = g_Room.stateTimer;
    // Ticks at 1, 50, 100, 150 and 200, as each digit appears; t 0 is shut out because it too
    // divides by 50.
    if (t == 1 || (t < 250 && t > 0 && t % 50 == 0))
        Snd_PlayEffect(kSoundTick);
    if (t == 1 && g_GameMode == GameModeCoopBoss) {
        const std::vector<int> places = Room_ListIntroPlayers();
        for (int place = 0; place < 4; ++place)
            if (const int i = places[size_t(place)]; i >= 0)
                Eng_DebugLog("Room: intro place %d: player %d of kind %d, co-op role %d at level %d\n", place, i,
                             int(g_Players[size_t(i)].controllerKind), int(Match_GetCoopRole(i)),
                             int(Match_GetCoopLevel(g_Players[size_t(i)])));
    }
    if (t == 250) {
        Snd_PlayEffect(kSoundStart);
        for (size_t i = 0; i < g_Players.size(); ++i)
            if (g_Players[i].controllerKind == kControllerLocalHuman) {
                Snd_PlayCharacterVoice(g_Players[i].unitId, kVoiceIntro, kControllerLocalHuman, int(i), -1, nullptr,
                                       -1.0f, false);
                break;
            }
    }
    if (t == 300)
        Game_StartScreenFade(0);
    // The test starts after 300, since before the fade begins it is inactive as well and the scene
    // would change too early.
    if (t > 300 && !g_ScreenFade.active) {
        g_Room.nextScene = SCENE_MATCH;
        return true;
    }
    return false;
}

void Room_DrawIntro()
{
    const bool intro900 = g_Room.state == ROOM_INTRO;
    const int t = g_Room.stateTimer;
    const std::vector<int> places = Room_ListIntroPlayers();
    for (int place = 0; place < 4; ++place)
        if (places[size_t(place)] >= 0)
            DrawCard(place, places[size_t(place)], intro900, t);
    // In any other state the cards stand still, without the turn or the countdown.
    if (intro900)
        DrawCountdown(t);
}
