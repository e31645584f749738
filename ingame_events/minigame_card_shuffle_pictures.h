// The card shuffle's pictures and what its drawing asks of the match view: the 14 card textures
// (picture 0 the back, picture n face n), loaded with the match's effect graphics and released at
// the match's end, and the hooks through which the game draws what the match view owns (the screen
// tint shader of a pointed-at card, the player's portrait, the host's figure). The start-up
// installs the hooks; without them a card is drawn untinted and the figures are not drawn.
#pragma once

#include <cstdint>
#include <string>

class CPixelShader;
class CTexture;

constexpr int kCardShufflePictures = 14;
extern CTexture* g_CardShuffleTextures[kCardShufflePictures];

// The file (without ".dat") of a picture: "qzaadd/spring2018_cardshuffle_card" and its two-digit
// texture number; pictures 0..6 are textures 00..06, pictures 7..13 textures 08..14.
std::string Minigame_CardShufflePicturePath(int picture);
void Minigame_LoadCardShuffleTextures();
void Minigame_ReleaseCardShuffleTextures();

struct SCardShuffleViewHooks {
    // The screen tint shader (constant "mColor"), or null.
    CPixelShader* (*screenShader)() = nullptr;
    // Player p's face of expression e into the rectangle (x0 > x1 mirrors it), source 0..255.
    void (*drawPortrait)(int player, int expression, int x0, int y0, int x1, int y1) = nullptr;
    // The host's figure (unit 107) in a pose into the rectangle, with its pet.
    void (*drawHost)(int pose, int x0, int y0, int x1, int y1) = nullptr;
    // The barrel whack's: the hammer pointer pair and the default pointer back; its four figure
    // sets (0 the host, 1 and 2 the bombs, 3 the host in its opponent look) loaded and released with
    // the match's graphics, and one figure of a set drawn from a source rectangle in a colour.
    void (*setPointer)(const char* normal, const char* pressed) = nullptr;
    void (*restorePointer)() = nullptr;
    void (*loadFigures)() = nullptr;
    void (*releaseFigures)() = nullptr;
    void (*drawFigure)(int set, int pose, uint32_t colour, int sx0, int sy0, int sx1, int sy1, int x0, int y0, int x1,
                       int y1) = nullptr;
    // The memory match's: the die texture of a dice skin id (64 x 64 cells, four columns of turns,
    // a row per face), or null.
    CTexture* (*diceSkinTexture)(int skin) = nullptr;
};
void Minigame_SetCardShuffleViewHooks(const SCardShuffleViewHooks& hooks);
const SCardShuffleViewHooks& Minigame_GetCardShuffleViewHooks();
