// The memory match's drawing and pictures: the band, the tries left under the portrait, the click
// hint while the die waits, the rolling die, the cards (only the prize card at the end), the
// portrait facing the grid and the host on its other side, the titles in the intro.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/graphics/texture.h"
#include "ingame_events/minigame_card_shuffle_pictures.h"
#include "ingame_events/minigame_memory_match.h"
#include "match/state/in_game_player.h"
#include "match/state/match_globals.h"
#include "shell/base/display_state.h"
#include "shell/interface_sheets.h"
#include "shell/texture_registry.h"

// Keeps the card pictures in one global table and paints the game's current frame from it. Loading
// fills the table by picture number, a card picks its picture from it by its flip and face, and
// releasing hands the slots back. Painting reads the phase, the clock and the die and card fields
// and assigns none of them, so motion has to be computed beforehand. The layers go back to front:
// band, tries, hint, die, cards, then portrait and host. A null picture, sheet or hook is skipped,
// so drawing before loading simply shows no cards.
CTexture* g_MemoryMatchTextures[kMemoryMatchPictures] = {};

namespace {

constexpr float kPi = 3.14159265f;

float InterfaceScale()
{
    // Taking the smaller ratio keeps the 800x600 layout undistorted and on screen: 1920x1080 gives
    // min(2.4, 1.8) = 1.8.
    return std::min(float(g_ResolutionWidth) / 800.0f, float(g_ResolutionHeight) / 600.0f);
}

void DrawDigit(int digit, int x0, int y0, int x1, int y1)
{
    // The digits lie in 50-pixel cells along the sheet's top row, so 3 reads columns 150..199. Any
    // other value draws nothing.
    if (g_BattleSheet && digit >= 0 && digit <= 9)
        g_BattleSheet->DrawRect(x0, y0, x1, y1, 0.0f, 50 * digit, 0, 50 * digit + 49, 49, 0xFFFFFFFFu, 1);
}

} // namespace

std::string Minigame_MemoryMatchPicturePath(int picture)
{
    // Skips number 08: picture 7 stays 07, while 8 becomes 09 and 13 becomes 14.
    const int number = picture <= 7 ? picture : picture + 1;
    return std::string("qzaadd/spring2018_cardshuffle_card") + (number < 10 ? "0" : "") + std::to_string(number);
}

void Minigame_LoadMemoryMatchTextures()
{
    // Releasing first lets the loader be called again without overwriting slots that still hold
    // pictures.
    Minigame_ReleaseMemoryMatchTextures();
    for (int i = 0; i < kMemoryMatchPictures; ++i) {
        STextureLoadOptions options(Minigame_MemoryMatchPicturePath(i));
        options.destroyOnFailure = true;
        g_MemoryMatchTextures[i] = CTexture::LoadFromArchive(options);
    }
}

void Minigame_ReleaseMemoryMatchTextures()
{
    // The loop goes by reference so that the release call gets the table's own slot, not a copy of
    // the pointer.
    for (CTexture*& texture : g_MemoryMatchTextures)
        Game_ReleaseRegistrySlot(texture);
}

void CMinigame_MemoryMatch_Card::Draw() const
{
    // flip's sign chooses the side: below 0 shows the back, 0 and above the face.
    const int picture = flip < 0.0f ? 0 : face;
    CTexture* texture = picture >= 0 && picture < kMemoryMatchPictures ? g_MemoryMatchTextures[picture] : nullptr;
    if (!texture)
        return;
    const float s = InterfaceScale();
    const int hh = int(float(int(166.0f * s)) * scale * 0.5f);
    // The width follows flip's magnitude, so the card narrows to nothing at 0, just where the
    // picture changes. With s = 1 and scale 0.5, the half width is 30 at flip -1 and 15 at -0.5;
    // the height does not change.
    const int hw = std::abs(int(float(int(120.0f * s)) * scale * flip * 0.5f));
    const int x = int(position[0]), y = int(position[1]);
    const int shadow = int(2.0f * s);
    // The shadow is the same picture tinted black at about a quarter opacity. It goes first so
    // that the card covers it.
    texture->DrawRect(x - hw + shadow, y - hh + shadow, x + hw + shadow, y + hh + shadow, 0.0f, 0, 0, 179, 249,
                      0x40000000u, 1);
    texture->DrawRect(x - hw, y - hh, x + hw, y + hh, 0.0f, 0, 0, 179, 249, 0xFFFFFFFFu, 1);
}

void CMinigame_MemoryMatch::Draw()
{
    if (!m_Running)
        return;
    const float s = InterfaceScale();
    const int H = g_ResolutionHeight;
    const int px = m_PortraitX, py = m_PortraitY;
    m_Band.Draw();
    if (m_Phase == MEMORY_INTRO) {
        DrawTitles();
        return;
    }
    // Tries left.
    const std::string tries = std::to_string(std::max(0, 3 - m_Misses));
    // The count is clamped at 0, and with no negative misses it is a single digit, so one fixed
    // rectangle is enough.
    for (char c : tries)
        DrawDigit(c - '0', px - int(18.0f * s), py + int(75.0f * s), px + int(18.0f * s), py + int(110.0f * s));
    if (m_Phase == MEMORY_THROW && ControllerKind() == kControllerLocalHuman && g_HudMenuSheet) {
        // The hint pulses once a second: b runs from 0 to 8 layout units and pushes out all four
        // edges, peaking 250 ms into each second.
        const int b = int(float(4 + int(4.0f * std::sin(2.0f * kPi * (float(int(m_TotalTime) % 1000) / 1000.0f)))) * s);
        g_HudMenuSheet->DrawRect(px + int(70.0f * s) - int(42.0f * s) - b, py - int(40.0f * s) - int(50.0f * s) - b,
                                 px + int(90.0f * s) + int(36.0f * s) + b, py - int(50.0f * s) + int(36.0f * s) + b,
                                 0.0f, 760, 150, 939, 299, 0xFFFFFFFFu, 1);
    }
    if ((m_Phase == MEMORY_DIE || m_Phase == MEMORY_REVEAL_DELAY) && m_DieShown) {
        const int half = int(18.0f * s);
        const int x = px + int(56.0f * s) + int(m_DieOffset);
        // Screen y grows downwards, so the bounce height is subtracted.
        const int y = H / 2 + int(2.0f * s) + int(44.0f * s) - int(m_DieHeight);
        // The die in the player's dice skin: a column per turn step, a row per face.
        const CInGamePlayer* player = m_Player >= 0 && size_t(m_Player) < g_Players.size() ? &g_Players[size_t(m_Player)]
                                                                                          : nullptr;
        // A missing player or a skin outside 1..48 falls back to skin 0.
        const int skin = player && player->diceSkin >= 1 && player->diceSkin <= 48 ? player->diceSkin : 0;
        const SCardShuffleViewHooks& looks = Minigame_GetCardShuffleViewHooks();
        if (CTexture* die = looks.diceSkinTexture ? looks.diceSkinTexture(skin) : nullptr) {
            // The column advances every 5 counter steps and wraps after 4; counter 12 gives column
            // 2.
            const int col = (m_DieCounter / 5) % 4;
            const int row = std::clamp(int(m_DieFace), 0, 5);
            // A full turn is 65536 units and each step turns 20 degrees, so counter 12 gives -240
            // degrees, or -43690. The modulo comes before the multiplication to keep the product
            // small.
            const int angle = -((m_DieCounter * 20) % 360) * 65536 / 360;
            die->DrawRectRotated(x - half, y - half, x + half, y + half, 0.0f, 64 * col, 64 * row, 64 * col + 63,
                                 64 * row + 63, angle, 0xFFFFFFFFu, 1, 0, 0.5f, 0.5f);
        }
        // The number appears from the first bounce on and moves with the die. m_DieFace counts
        // from 0, hence the + 1.
        if (m_DieBounces > 0) {
            const int tx = px + int(56.0f * s) + int(m_DieOffset) - 32;
            const int ty = H / 2 + int(2.0f * s) - int(m_DieHeight) - 48;
            DrawDigit(m_DieFace + 1, tx, ty, tx + 64, ty + 64);
        }
    }
    if (m_Phase == MEMORY_END) {
        // The range test also covers -1, the value m_PrizeCard has before a prize card is set.
        if (m_PrizeCard >= 0 && m_PrizeCard < int32_t(m_Cards.size()))
            m_Cards[size_t(m_PrizeCard)].Draw();
    } else if (m_Phase >= MEMORY_REVEALING) {
        for (const CMinigame_MemoryMatch_Card& c : m_Cards)
            c.Draw();
    }
    const SCardShuffleViewHooks& hooks = Minigame_GetCardShuffleViewHooks();
    const int half = int(145.0f * s) / 2;
    if (hooks.drawPortrait) {
        // Just the top edge gets the bob, so the portrait stretches and shrinks while its bottom
        // stays put. The 800 ms shift keeps it out of step with the hint's pulse.
        const int bob = int(float(-2 + int(3.0f * std::sin(2.0f * kPi * (float(int(m_TotalTime + 800.0f) % 1000) /
                                                                               1000.0f)))) * s);
        // The left and right edges are passed swapped, unlike the host's below.
        hooks.drawPortrait(m_Player, m_PortraitExpression, px + half, py - half - bob, px - half, py + half);
    }
    if (hooks.drawHost) {
        const int bob = int(3.0f * std::sin(2.0f * kPi * (float(int(m_TotalTime) % 800) / 800.0f)));
        hooks.drawHost(m_HostPose, m_HostX - half, m_HostY - bob - half + 2, m_HostX + half, m_HostY + half);
    }
}
