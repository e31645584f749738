/*
 * Draws and animates the small things that lie on a panel: chips, card objects and flowers. A card
 * object runs an update component, which moves alpha and scale forward, and a graphics component,
 * which finds that update component through the owner and reads its values. Component flowers and
 * grass flowers share one growth step and one drawing helper but use separate sprite sets, so each
 * set has to be loaded before its objects are drawn.
 */
#include "board/panel_objects.h"

#include <string>

#include "board/board_view.h"
#include "engine/random.h"

SBoardSprite g_ChipSprites[kChipVariants];
SBoardSprite g_FlowerComponentSprites[kFlowerTextures];
SBoardSprite g_GrassFlowerSprites[kFlowerTextures];

namespace {

void LoadNumbered(SBoardSprite* sprites, int count, const char* prefix, float size)
{
    // The index is appended without padding, so a prefix ending in 0 gives "qzaadd/flower00" to
    // "qzaadd/flower03", while an index of 10 would give "qzaadd/flower010".
    for (int i = 0; i < count; ++i)
        Board_LoadSprite(sprites[i], prefix + std::to_string(i), size);
}

void ReleaseAll(SBoardSprite* sprites, int count)
{
    for (int i = 0; i < count; ++i)
        Board_ReleaseSprite(sprites[i]);
}

// A flower's growth in one update: it fades in and swells up to its full size.
void GrowFlower(float& alpha, float& scale, float maxScale)
{
    // From zero, alpha is full after about 250 calls and then stays at 1.
    alpha += 0.004f;
    if (alpha > 1.0f)
        alpha = 1.0f;
    // Growth is much slower than the fade: a flower that starts 0.1 to 0.3 below its full size
    // needs about 200 to 600 calls to reach it.
    scale += 0.0005f;
    if (scale > maxScale)
        scale = maxScale;
}

void DrawFlowerSprite(const SBoardSprite* set, int texture, float alpha, float scale,
                      const SVector3& position)
{
    // The constructors store the texture number unchecked, so this test is what keeps it inside
    // the set; a flower outside 0 to 3 still ages but is not drawn.
    if (texture < 0 || texture >= kFlowerTextures)
        return;
    Board_DrawSprite(set[texture], Board_SpriteDraw(position, alpha, scale));
}

} // namespace

void Board_LoadChipTextures() { LoadNumbered(g_ChipSprites, kChipVariants, "qzaadd/val2018_choco0", 16.0f); }
void Board_ReleaseChipTextures() { ReleaseAll(g_ChipSprites, kChipVariants); }
void Board_LoadFlowerComponentTextures() { LoadNumbered(g_FlowerComponentSprites, kFlowerTextures, "qzaadd/flower0", 16.0f); }
void Board_ReleaseFlowerComponentTextures() { ReleaseAll(g_FlowerComponentSprites, kFlowerTextures); }
// Uses the same picture names as the component flowers but fills its own array, so each of the two
// sets needs its own release.
void Board_LoadGrassFlowerTextures() { LoadNumbered(g_GrassFlowerSprites, kFlowerTextures, "qzaadd/flower0", 16.0f); }
void Board_ReleaseGrassFlowerTextures() { ReleaseAll(g_GrassFlowerSprites, kFlowerTextures); }

CQZAGameObject_ChocolateChip::CQZAGameObject_ChocolateChip(int32_t variant, const SVector3& position,
                                                           float chipParam)
    : CQZAGameObject(position), variant(variant), chipParam(chipParam)
{
}

void CQZAGameObject_ChocolateChip::Draw()
{
    if (variant < 0 || variant >= kChipVariants)
        return;
    // Facing the board's camera (its planes turn -45 degrees about z, then 135 about x): the
    // board's own 45-degree tilt shows a chip's plane edge on.
    SSpriteDraw draw;
    draw.position = position;
    draw.tilt = false;
    draw.rotateXZ = true;
    draw.rotationX = 135.0f * 3.14159265f / 180.0f;
    draw.rotationZ = -45.0f * 3.14159265f / 180.0f;
    Board_DrawSprite(g_ChipSprites[variant], draw);
}

CPanelCardObject::CPanelCardObject(uint16_t id, int8_t turns, uint8_t flag, int panelIndex,
                                   const SVector3& position)
    : CQZAGameObject(position), cardId(id), turnsLeft(turns), everyTurn(flag)
{
    // The base and the members are already set when the body runs, so the flower code receives a
    // usable object. The other constructor takes its components from the caller instead and does
    // not look at the card id.
    if (cardId == 750)
        Board_AttachFlowerGroup(panelIndex, *this);
}

CPanelCardObject::CPanelCardObject(int32_t id, int32_t turns, uint8_t flag, const SVector3& position,
                                   std::unique_ptr<CQZAUpdateComponent> update,
                                   std::unique_ptr<CQZAGraphicsComponent> graphics)
    : CQZAGameObject(position, std::move(update), std::move(graphics)),
      cardId(id),
      turnsLeft(turns),
      everyTurn(flag)
{
}

CQZAPanelFlowerUpdateComponent::CQZAPanelFlowerUpdateComponent(int32_t texture_,
                                                               const SVector3& position_,
                                                               float alpha_, float maxScale_)
    : texture(texture_), position(position_), alpha(alpha_), maxScale(maxScale_)
{
    // The random start gives the flowers of a patch different sizes. A maxScale above 0.3 keeps
    // the starting scale positive.
    scale = maxScale - Eng_RandomFloat(0.1f, 0.3f);
}

std::unique_ptr<CQZAComponent> CQZAPanelFlowerUpdateComponent::Clone() const
{
    // The copy constructor keeps alpha and scale as they are, so a clone carries on from the same
    // growth and draws no new random start.
    return std::make_unique<CQZAPanelFlowerUpdateComponent>(*this);
}

void CQZAPanelFlowerUpdateComponent::Update(CQZAGameObject& owner)
{
    Grow(owner.GetPosition().z);
}

void CQZAPanelFlowerUpdateComponent::Grow(float height)
{
    // Only the height follows the owner; x and y stay where the flower was placed.
    position.z = height;
    GrowFlower(alpha, scale, maxScale);
}

std::unique_ptr<CQZAComponent> CQZAPanelFlowerGroupUpdateComponent::Clone() const
{
    // The flowers are held by value, so the clone gets its own list and grows independently of
    // this one.
    return std::make_unique<CQZAPanelFlowerGroupUpdateComponent>(*this);
}

void CQZAPanelFlowerGroupUpdateComponent::Update(CQZAGameObject& owner)
{
    // The owner's height is read once for the whole group.
    const float height = owner.GetPosition().z;
    for (CQZAPanelFlowerUpdateComponent& flower : flowers)
        flower.Grow(height);
}

std::unique_ptr<CQZAComponent> CQZAPanelFlowerGraphicsComponent::Clone() const
{
    return std::make_unique<CQZAPanelFlowerGraphicsComponent>();
}

void CQZAPanelFlowerGraphicsComponent::DrawFlower(const CQZAPanelFlowerUpdateComponent& flower,
                                                  const SVector3& position) const
{
    DrawFlowerSprite(g_FlowerComponentSprites, flower.texture, flower.alpha, flower.scale, position);
}

void CQZAPanelFlowerGraphicsComponent::Draw(CQZAGameObject& owner)
{
    // The flower's state lives in the update component, so an owner given only this graphics
    // component draws nothing.
    const CQZAPanelFlowerUpdateComponent* flower =
        owner.GetComponent<CQZAPanelFlowerUpdateComponent>();
    if (flower)
        DrawFlower(*flower, owner.GetPosition());
}

std::unique_ptr<CQZAComponent> CQZAPanelFlowerGroupGraphicsComponent::Clone() const
{
    return std::make_unique<CQZAPanelFlowerGroupGraphicsComponent>();
}

void CQZAPanelFlowerGroupGraphicsComponent::Draw(CQZAGameObject& owner)
{
    const CQZAPanelFlowerGroupUpdateComponent* group =
        owner.GetComponent<CQZAPanelFlowerGroupUpdateComponent>();
    if (!group)
        return;
    // Unlike the single flower, each one is drawn at its own position, whose height is the one the
    // last Update wrote.
    for (const CQZAPanelFlowerUpdateComponent& flower : group->flowers)
        m_Flower.DrawFlower(flower, flower.position);
}

CQZAGameObject_GrassFlower::CQZAGameObject_GrassFlower(int32_t texture, const SVector3& position,
                                                       int32_t delay, float maxScale)
    : CQZAGameObject(position), texture(texture), delay(delay), maxScale(maxScale)
{
    // Growth adds at most about 0.3 in the 600 growing steps, so a flower with maxScale 1 goes
    // from 0.5 to about 0.8, while one with maxScale 0.6 or less gets to full size.
    scale = maxScale * 0.5f;
}

void CQZAGameObject_GrassFlower::Update()
{
    // Waiting calls return before frame moves, so the 600 steps are counted from the end of the
    // delay: with a delay of 3, the fourth call is the first to grow. Zero or less starts at once.
    if (delay >= 1) {
        --delay;
        return;
    }
    if (frame < 600) {
        GrowFlower(alpha, scale, maxScale);
    } else {
        // Fading out from full takes about 100 steps, so a flower lasts about 700 steps after its
        // delay. The scale is left alone here, and done is what lets CPanelGrass remove the
        // flower.
        alpha -= 0.01f;
        if (alpha < 0.0f) {
            alpha = 0.0f;
            done = 1;
        }
    }
    ++frame;
}

void CQZAGameObject_GrassFlower::Draw()
{
    DrawFlowerSprite(g_GrassFlowerSprites, texture, alpha, scale, position);
}
