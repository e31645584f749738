// One square of the board. The board keeps its panels in one vector in cell order, row by row; a
// panel's index there is its identity everywhere (player positions, highlights, messages).
#pragma once

#include <cstdint>
#include <vector>

#include "board/game_object.h"
#include "board/panel_objects.h"
#include "board/panel_overlays.h"
#include "board/panel_records.h"

constexpr int kHighlightGroupCount = 15;

// Direction bits of a panel's arrows: forwards, then backwards, towards the cell on that side.
enum EPanelArrow : uint8_t {
    ArrowLeft = 0x01,
    ArrowUp = 0x02,
    ArrowRight = 0x04,
    ArrowDown = 0x08,
    ArrowBackLeft = 0x10,
    ArrowBackUp = 0x20,
    ArrowBackRight = 0x40,
    ArrowBackDown = 0x80,
};

// Panel kinds (the base kind comes from the field file).
enum EPanelKind : int32_t {
    PanelNone = 0,
    PanelPlain = 1,
    PanelHome = 2,
    PanelEncounter = 3,
    PanelDraw = 4,
    PanelBonus = 5,
    PanelDrop = 6,
    PanelWarp = 7,
    PanelDraw2 = 8,
    PanelBonus2 = 9,
    PanelDrop2 = 10,
    PanelBase = 11,
    PanelSpecial = 18,
    PanelBoss = 19,
    PanelEncounter2 = 20,
    PanelMove = 21,
    PanelMove2 = 22,
    PanelWarpMove = 23,
    PanelWarpMove2 = 24,
    PanelIce = 25,
    PanelSnow = 26,
    PanelHeal = 27,
    PanelHeal2 = 28,
    PanelMinigame = 29,
    PanelArea = 30,
    PanelBossBattle = 31,
};

struct SPanelPin {
    int32_t player = 0;
    float seconds = 0.0f;
};

// True for the kinds that are real panels: 1..10, 12..15, 20..29, 31.
bool Board_IsPanelKind(int32_t kind);
// The kinds a field file may hold: 0..11, 18, 20..31.
bool Board_IsFileKind(int32_t kind);

class CPanel final : public CQZAGameObject {
public:
    CPanel();

    void SetPosition(const SVector3& position) override;
    void Update() override;
    void Draw() override;

    // Kinds.
    int32_t GetBaseKind() const { return baseKind; }
    int32_t GetCurrentKind() const { return currentKind; }
    bool IsPanel() const { return Board_IsPanelKind(baseKind); }
    void SetBaseKind(int32_t kind);
    void PushKindChange(const SPanelKindChange& change);
    void CountDownKindChanges(bool all);
    void ClearKindChanges();

    // Objects lying on the panel.
    void AddObject(const CPanelCardObject& object);
    const std::vector<CPanelCardObject>& GetCardObjects() const { return cardObjects; }
    int CountObjectsWithCard(int32_t cardId) const;
    void ClearCardObjects() { cardObjects.clear(); }
    void CountDownCardObjects(bool all);
    bool HasReplaceableCard() const;
    void SpawnChocolateChip(int32_t variant, float chipParam);
    int ChipCount() const { return int(chips.size()); }
    // The match's rules of the chips and the snow going to the players, and of a player entering
    // the panel: defined with the match's player records (match/panel_player_rules.cpp).
    void CollectChipsTo(int player);
    void CollectChipsToPlayersOn(int panelIndex);
    void CollectSnow(int player);

    // Pins.
    void AddPin(int player);
    void RemovePin(int player);

    // Visits.
    void OnPlayerEnter(int player);

    // Colour overlays, one per highlight group. A panel gets its groups' overlays when one is
    // first started (the field list's panels never are); until then each reads as a new one.
    void StartColourOverlay(int group, const SHighlightColour& colour);
    const CPanelColorOverlay& ColourOverlay(int group) const;
    void StopColourOverlay(int group);
    void DrawOverlays();

    // Hop animation.
    void StartHop(int32_t mode, float speed, float delay);
    void StopHop();
    bool IsHopping() const { return hopActive != 0; }

    // Nothing to animate: an update would do nothing.
    bool IsIdle() const
    {
        return !hopActive && startedOverlays == 0 && !grass.IsActive() && !snow.IsActive() &&
               cardObjects.empty() && pins.empty();
    }
    // Puts a panel of the match board on the list of the per-update pass (board/awake_panels.h):
    // for whoever starts its grass or snow directly.
    void Wake() const;

    // What the update reads of every panel first, side by side: most panels are idle.
    uint8_t hopActive = 0;
    // The groups whose overlay was started since an update last found it stopped, one bit each:
    // the update looks at those only (a board has hundreds of panels and fifteen groups).
    uint32_t startedOverlays = 0;
    std::vector<CPanelCardObject> cardObjects;
    std::vector<SPanelPin> pins;
    CPanelGrass grass;
    CPanelSnow snow;

    int32_t arrows = 0;
    int32_t modelVariant = 0;
    SPanelCard card;
    SPanelBomb bomb;
    SPanelPlacement placement;
    std::vector<CQZAGameObject_ChocolateChip> chips;
    uint8_t visited = 0;
    int32_t turnsSinceVisit = -1;
    int32_t shownPin = -1;
    int32_t baseKind = 0;
    int32_t currentKind = 0;
    std::vector<SPanelKindChange> kindChanges;
    std::vector<CPanelColorOverlay> colourOverlays; // empty, or one per highlight group
    float hopSpeed = 0.0f;
    float hopDelay = 0.0f;
    int32_t hopMode = 0;

private:
    void SendChipTo(const CQZAGameObject_ChocolateChip& chip, int player);
};
