// The arcade's two prize animations, drawn into the display target and revealed over the arcade
// area: the capsule machine after a play (the player walks up, the machine glows, the view zooms
// into the dome, the crane grabs, a flash in the prize's colours, the prize spins into view, and a
// bonus pet presented by an attendant) and the prize display after a pet exchange (two copies of
// the old pet merging into the new colour). Both are advanced once a frame by the arcade screen and
// skipped by clicks.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "frontend/ui/basic_sprite.h"
#include "frontend/ui/label_button.h"
#include "text/text_object.h"

class CTexture;
struct SInputState;
struct SUnitGraphics;

// A frame in which a figure or a pet is drawn, with its pose.
struct CArcadeAvatar : CBasicSprite {
    int32_t pose = 0;
};

// The claw and its cable: the cable is cropped (not stretched) as it lengthens.
class CArcadeCrane : public CBasicSprite {
public:
    void Draw() override;
    CBasicSprite cable;
    float cableLength = 130.0f;
};

// One star of a burst.
struct CArcadeStar : CBasicSprite {
    float angle = 0.0f; // radians
    float speed = 0.0f;
    float bonus = 0.0f; // added to the scale
};

// One rising sparkle.
struct CArcadeShine : CBasicSprite {
    float age = 0.0f;
    float life = 0.0f;
    float speed = 1.0f;
};
void ArcadeShine_Start(CArcadeShine& shine, float x, float y, float z);
void ArcadeShine_Update(CArcadeShine& shine);
bool ArcadeShine_IsFinished(const CArcadeShine& shine);

// Places one star of a burst for the eased progress e from the origin.
void ArcadeStar_SetBurst(CArcadeStar& star, float e, float originX, float originY);

struct SArcadeCapsuleMachine {
    bool revealHint = false; // a pet shows the machine's burst in phase 4
    bool grabHint = false;   // a pet shows the grab sparkle in crane step 2
    float phaseTime = 0.0f;
    float stepTime = 0.0f;
    float openness = 0.0f;
    float flash = 0.0f;
    float clock = 0.0f;
    float craneTravel = 0.0f;
    int32_t prizeDef = 0;
    int32_t bonusDef = 0;
    int32_t rarity = 0;
    int32_t phase = 11; // 11: idle
    int32_t craneStep = 0;
    CTexture* uiTexture = nullptr;
    const SUnitGraphics* bonusGraphics = nullptr;
    int32_t bonusVoiceSet = 826;
    CBasicSprite machineBody, machineGlow, machinesBackdrop, vornPicture, prizePicture, rarityBackground, rays,
        machineLayer, domeFront, domeBack;
    CArcadeAvatar playerFigure, prizePet, bonusPresenter;
    CArcadeCrane claw;
    CBasicSprite sphere, halo, rarityStar;
    float area[6] = {};
    float band[6] = {}; // left x, centre y, z, width, height, depth
    std::vector<CArcadeStar> starBurst = std::vector<CArcadeStar>(16);
    std::vector<CArcadeStar> grabBurst = std::vector<CArcadeStar>(5);
    std::vector<CArcadeShine> shines = std::vector<CArcadeShine>(16);
    STextObject caption;
    float captionScale = 1.0f;
    bool burstShown = false; // the big burst is drawn this frame
    bool grabShown = false;  // the grab burst is drawn this frame
    std::map<int, int> soundsPlayed;
};

struct SArcadeDomePet {
    int32_t pose = 0;
    float rotation = 0.0f;
    int32_t petId = 0;
    uint32_t colour = 0xFFFFFFFFu;
    float x = 0, y = 0, z = 0, width = 0, height = 0, depth = 0;
};
void ArcadeDomePet_Init(SArcadeDomePet& pet);

struct SArcadePrizeDisplay {
    float elapsedTotal = 0.0f;
    float openness = 0.0f;
    float phaseTime = 0.0f;
    float clock = 0.0f;
    int32_t oldPet = -1, newPet = -1;
    int32_t phase = 6; // 6: idle
    float area[6] = {};
    float band[6] = {};
    CBasicSprite background;
    CArcadeAvatar rightCopy, leftCopy, newPetFrame;
    CQZALabelButton caption;
    bool captionShown = false;
    bool loaded = false;
    std::vector<CArcadeStar> starBurst = std::vector<CArcadeStar>(16);
    CBasicSprite sphere, halo, rays;
    std::map<int, int> soundsPlayed;
};

extern SArcadeCapsuleMachine g_ArcadeMachine;
extern SArcadePrizeDisplay g_ArcadePrizeDisplay;

// What the machine asks of the screens above the shop: the player's figure in a rectangle
// (mirrored when left > right) in a pose and colour, and the unit it shows (for its voice lines).
// Unset, the figure is not drawn and speaks as unit 0.
struct SArcadeFigureCalls {
    void (*drawPlayer)(int left, int top, int right, int bottom, int pose, uint32_t colour) = nullptr;
    int32_t (*playerUnit)() = nullptr;
};
extern SArcadeFigureCalls g_ArcadeFigureCalls;

// Plays the effect when it played exactly n times in this phase (or crane step); true when it did.
bool ArcadeMachine_PlaySoundOnce(std::map<int, int>& played, int effect, int n);

void ArcadeMachine_Start(int32_t prizeDef, float x, float y, float z, float width, float height, float depth);
void ArcadeMachine_SetBonusPrize(int32_t bonusDef, const SUnitGraphics* presenter, int32_t voiceSet);
void ArcadeMachine_Update(const SInputState& input);
void ArcadeMachine_Draw();
bool ArcadeMachine_IsIdle();
float ArcadeMachine_GetOpenness();
float ArcadeMachine_CaptionScale(const SArcadeCapsuleMachine& m, float s); // the reveal caption's scale
void ArcadeMachine_NextPhase();
void ArcadeMachine_UnlockRarityAchievement(int32_t rarity);
// Releases the machine's and the display's own pictures (not the arcade's sheet).
void ArcadeMachine_ReleasePictures();

void ArcadePrizeDisplay_Start(int32_t oldPet, int32_t newPet, float x, float y, float z, float width, float height,
                              float depth);
void ArcadePrizeDisplay_Update(const SInputState& input);
void ArcadePrizeDisplay_Draw();
bool ArcadePrizeDisplay_IsIdle();
float ArcadePrizeDisplay_GetOpenness();

// Hue in degrees (360 or more counts as 0), saturation and value to 0xFFRRGGBB; saturation 0 or
// less gives grey v.
uint32_t Arcade_HsvToArgb(float h, float s, float v);

// e(t, T) = min(t / T, 1) and ease(t, T) = sin(pi / 2 e(t, T)).
float Arcade_Progress(float t, float duration);
float Arcade_Ease(float t, float duration);
