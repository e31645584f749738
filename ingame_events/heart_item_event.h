// The heart party item: a player sends a heart to another player. The event does both halves: the
// choice of the receiver among the other players' portraits (on the sender's machine), and, once
// the item use has reached every machine, the flight of a coloured heart from the sender's unit to
// the receiver's with a burst of small hearts. It changes nothing in the game beyond the show.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/graphics/vector_math.h"
#include "match/state/game_event.h"

struct SHeartParticle {
    float life = 1.0f;  // 1 down to 0
    float angle = 0.0f; // radians
    SVector3 position{};
};

enum EHeartState : int32_t { HeartFlying = 0, HeartCircling = 1, HeartBursting = 2, HeartHidden = 3 };

// The flying heart.
class CHeart {
public:
    void Start(int32_t sender, int32_t receiver, int32_t kind);
    // One update of the heart's state and particles; dt in seconds.
    void Update(float dt);
    void Burst();
    void Hide();
    void Draw() const;

    float m_Timer = 0.0f;         // milliseconds
    float m_ParticleTimer = 0.0f; // seconds
    int32_t m_Sender = -1;
    int32_t m_Receiver = -1;
    int32_t m_State = HeartHidden;
    int32_t m_Kind = 0;
    SVector3 m_Position{};
    SVector3 m_Velocity{};
    std::vector<SHeartParticle> m_Particles;
    // The sprite as drawn.
    float m_Scale[2] = {0.2f, 0.2f};
    uint32_t m_Colour = 0xFFFF9696u;
    int32_t m_Blend = 1;

private:
    SVector3 Target() const;
};

// The heart's colour by kind: 0 pink, 1 grey, 2 purple, 3 blue; any other pink.
uint32_t Evt_HeartColour(int32_t kind);

struct SHeartPortrait {
    int32_t player = -1;
    float x = 0.0f, y = 0.0f; // centre, screen pixels
};

class CQZAGameEvent_Item_Heart : public CQZAGameEvent {
public:
    // Drawn after the heads-up display.
    CQZAGameEvent_Item_Heart();
    void Update() override;
    void Draw() override;
    // The receiver choice: one portrait for every other player.
    void StartChooser();
    // The heart's flight from sender to receiver, tinted by kind.
    void StartGive(int32_t sender, int32_t receiver, int32_t kind);
    bool WasCancelled() const { return m_Cancelled != 0; }

    int32_t m_Receiver = -1;
    uint8_t m_Cancelled = 0;
    CHeart m_Heart;
    std::vector<SHeartPortrait> m_Portraits;
};

// A portrait is a 144 x 144 button centred on its point.
constexpr float kHeartPortraitHalf = 72.0f;

std::unique_ptr<CQZAGameEvent_Item_Heart> Evt_MakeItemHeart();
// The match's heart event (its slot), or null.
CQZAGameEvent_Item_Heart* Evt_GetItemHeartEvent();
// The chosen receiver once the choice has ended, -1 when none.
int32_t Evt_GetHeartReceiver();
// Starts the choice on the match's event and pushes it.
bool Evt_StartHeartChooser();
// Starts the flight for an item use when both players are valid, and pushes it.
bool Evt_StartHeartGive(int32_t sender, int32_t receiver, int32_t kind);

// How the choice draws a player's portrait button (the match view installs it).
void Evt_SetHeartPortraitDraw(void (*draw)(int32_t player, float x, float y, bool hovered));
