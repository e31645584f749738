// Objects lying on a panel: chocolate chips (those flying to a player when collected are the
// match's, match/moving_chocolate_chip.h), card objects that card effects leave on a panel (a
// patch of flowers, ice) with the flower components that animate and draw them, and the flowers
// of a panel's grass.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "board/board_sprites.h"
#include "board/game_object.h"

constexpr int kChipVariants = 6;
constexpr int kFlowerTextures = 4;

// The picture sets, loaded once at start-up and released at exit.
extern SBoardSprite g_ChipSprites[kChipVariants];
extern SBoardSprite g_FlowerComponentSprites[kFlowerTextures];
extern SBoardSprite g_GrassFlowerSprites[kFlowerTextures];
void Board_LoadChipTextures();
void Board_ReleaseChipTextures();
void Board_LoadFlowerComponentTextures();
void Board_ReleaseFlowerComponentTextures();
void Board_LoadGrassFlowerTextures();
void Board_ReleaseGrassFlowerTextures();

class CQZAGameObject_ChocolateChip : public CQZAGameObject {
public:
    CQZAGameObject_ChocolateChip(int32_t variant, const SVector3& position, float chipParam);
    void Update() override {}
    void Draw() override;

    int32_t GetValue() const { return value; }
    void SetValue(int32_t chips) { value = chips; }
    int32_t GetVariant() const { return variant; }
    float GetChipParam() const { return chipParam; }

protected:
    int32_t variant;
    int32_t value = 10;
    float chipParam;
};

class CPanelCardObject : public CQZAGameObject {
public:
    // From a snapshot entry: card 750 gets its flower group from the card-effect code.
    CPanelCardObject(uint16_t cardId, int8_t turnsLeft, uint8_t everyTurn, int panelIndex,
                     const SVector3& position);
    CPanelCardObject(int32_t cardId, int32_t turnsLeft, uint8_t everyTurn, const SVector3& position,
                     std::unique_ptr<CQZAUpdateComponent> update = nullptr,
                     std::unique_ptr<CQZAGraphicsComponent> graphics = nullptr);
    void Update() override { RunUpdateComponent(); }
    void Draw() override { RunGraphicsComponent(); }
    // Copies only the third coordinate: card objects follow their panel's hop.
    virtual void SetDepth(const SVector3& point) { position.z = point.z; }

    int32_t cardId;
    int32_t turnsLeft;
    uint8_t everyTurn;
};

// One flower of a flower patch.
class CQZAPanelFlowerUpdateComponent : public CQZAUpdateComponent {
public:
    CQZAPanelFlowerUpdateComponent(int32_t texture, const SVector3& position, float alpha,
                                   float maxScale);
    std::unique_ptr<CQZAComponent> Clone() const override;
    // Follows the owner's height, fades in by 0.004 and grows by 0.0005 per call.
    void Update(CQZAGameObject& owner) override;
    // The same step at a given height.
    void Grow(float height);

    int32_t texture;
    SVector3 position;
    float alpha;
    float scale;
    float maxScale;
};

class CQZAPanelFlowerGroupUpdateComponent : public CQZAUpdateComponent {
public:
    std::unique_ptr<CQZAComponent> Clone() const override;
    void Update(CQZAGameObject& owner) override;
    void AddFlower(const CQZAPanelFlowerUpdateComponent& flower) { flowers.push_back(flower); }

    std::vector<CQZAPanelFlowerUpdateComponent> flowers;
};

class CQZAPanelFlowerGraphicsComponent : public CQZAGraphicsComponent {
public:
    std::unique_ptr<CQZAComponent> Clone() const override;
    // Draws the owner's single flower at the owner's position; nothing without one.
    void Draw(CQZAGameObject& owner) override;
    void DrawFlower(const CQZAPanelFlowerUpdateComponent& flower, const SVector3& position) const;
};

class CQZAPanelFlowerGroupGraphicsComponent : public CQZAGraphicsComponent {
public:
    std::unique_ptr<CQZAComponent> Clone() const override;
    // Draws every flower of the owner's group; nothing without a group.
    void Draw(CQZAGameObject& owner) override;

private:
    CQZAPanelFlowerGraphicsComponent m_Flower;
};

class CQZAGameObject_GrassFlower : public CQZAGameObject {
public:
    CQZAGameObject_GrassFlower(int32_t texture, const SVector3& position, int32_t delay,
                               float maxScale);
    // Waits `delay` steps, fades in for 600 steps, then fades out until done.
    void Update() override;
    void Draw() override;
    bool IsDone() const { return done != 0; }

    uint8_t done = 0;
    int32_t texture;
    int32_t delay;
    int32_t frame = 0;
    float alpha = 0.0f;
    float scale = 0.0f;
    float maxScale;
};
