// What a panel draws just above its surface: one colour overlay per highlight group (a tint that
// may pulse), a grass tuft with flowers that grows and fades, and a snow pile of up to four sizes.
#pragma once

#include <cstdint>
#include <vector>

#include "board/board_sprites.h"
#include "board/highlight_colour.h"
#include "board/panel_objects.h"

// Shared pictures, loaded once at start-up: the grass and the seven snow piles (level 0 has one
// variant, levels 1 to 3 two).
extern SBoardSprite g_GrassSprite;
extern SBoardSprite g_SnowPileSprites[4][2];
void Board_LoadGrassGraphics();
void Board_ReleaseGrassGraphics();
void Board_LoadSnowGraphics();
void Board_ReleaseSnowGraphics();

class CPanelOverlay {
public:
    virtual ~CPanelOverlay() = default;
    virtual void Update() = 0;
    virtual void Draw(const SVector3& position) = 0;

    bool IsActive() const { return active != 0; }

    uint8_t active = 0;
    float alpha = 0.0f;
    int32_t frames = 0;
};

class CPanelColorOverlay : public CPanelOverlay {
public:
    void Update() override { ++frames; }
    // Draws the shared panel plane 0.1 above the position in the tint; a pulsing tint swings its
    // alpha by sin(frames / 120) x 0.2 - 0.1, at most 1.
    void Draw(const SVector3& position) override;
    virtual void Deactivate() { active = 0; }
    // Keeps the pulse phase: frames are not reset.
    virtual void Start(const SHighlightColour& tint);

    float DrawnAlpha() const;

    float colour[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    uint8_t pulse = 1;
};

class CPanelGrass : public CPanelOverlay {
public:
    void Update() override;
    void Draw(const SVector3& position) override;
    void Start();

    std::vector<CQZAGameObject_GrassFlower> flowers;
};

class CPanelSnow : public CPanelOverlay {
public:
    void Update() override;
    void Draw(const SVector3& position) override;

    void SetVariantSeed(int32_t seed) { variantSeed = seed; }
    int32_t GetSnowAmount() const;
    void SetLevel(int32_t n);
    // The prepared level (-1..3), set after the pile's own level: previewed when one above it.
    void SetNextLevel(int32_t n);
    void PrepareNextLevel();
    void ChangeLevel(bool up);

    int32_t GetLevel() const { return level; }
    int32_t GetPendingLevel() const { return pendingLevel; }
    // The next level's pile shows, faint, before the pile grows into it.
    bool ShowsNextLevel() const { return next != nullptr; }
    // The pile picture of a level for this panel's seed, or null.
    const SBoardSprite* PileFor(int32_t level) const;

    const SBoardSprite* current = nullptr;
    const SBoardSprite* previous = nullptr;
    const SBoardSprite* next = nullptr;
    float previousAlpha = 0.0f;
    float nextAlpha = 0.0f;
    int32_t level = -1;
    int32_t pendingLevel = -1;
    int32_t fadingOut = 0;
    int32_t variantSeed = 0;
};
