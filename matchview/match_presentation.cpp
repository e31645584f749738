/*
 * Routes the match's requests for messages, popups, pickups, particles, deck previews, confetti
 * and stage lights to matchview. Installing hands the match a pointer to one adapter per topic;
 * each request then arrives as a virtual call and goes on to a View_* function, or is written into
 * g_DeckPreview. The adapters hold no data of their own, so what is shown lives behind those
 * functions and in that global. Uninstalling passes null for the same topics.
 */
#include "matchview/match_presentation.h"

#include <algorithm>

#include "match/presentation/match_confetti_view.h"
#include "match/presentation/match_deck_preview_view.h"
#include "match/presentation/match_message_view.h"
#include "match/presentation/match_particle_view.h"
#include "match/presentation/match_pickup_view.h"
#include "match/presentation/match_popup_view.h"
#include "match/presentation/match_stage_lights_view.h"
#include "matchview/deck_preview.h"
#include "match/effect_particles.h"
#include "matchview/message_bubble.h"
#include "matchview/message_popups.h"
#include "matchview/pickup_sprites.h"
#include "matchview/stage_lights.h"
#include "matchview/star_confetti.h"

namespace {

class CMessageBubbleView final : public IMatchMessageView {
public:
    void ShowGameMessage(int32_t id, float x, float y, int32_t duration, bool force, int32_t followedPlayer, float lift,
                         const std::string& customText) override
    {
        // The arguments go through unchanged, so a new parameter in the interface has to be
        // carried through here as well.
        View_ShowGameMessage(id, x, y, duration, force, followedPlayer, lift, customText);
    }
    void SetMessageDuration(int32_t n) override
    {
        View_SetMessageBubbleDuration(n);
    }
    void ShowFieldEventMessage(int32_t eventId, float x, float y, int32_t duration, bool force) override
    {
        View_ShowFieldEventMessage(eventId, x, y, duration, force);
    }
    void HideMessage() override
    {
        View_HideMessageBubble();
    }
};

class CMessagePopupView final : public IMatchPopupView {
public:
    void AddPopup(int32_t picture, int32_t value, int32_t player, SVector3 position, int32_t mode, int32_t lifetime,
                  bool lifetimeInMs) override
    {
        View_AddMessagePopup(picture, value, player, position, mode, lifetime, lifetimeInMs);
    }
};

class CPickupSpriteView final : public IMatchPickupView {
public:
    void SpawnPickup(const SPickupSpawn& spawn) override
    {
        View_AddPickupSprite(spawn);
    }
};

class CEffectParticleView final : public IMatchParticleView {
public:
    void SpawnParticle(int32_t kind, int32_t startAge, int32_t owner, const SVector3& point, float angle, float p1,
                       float p2, float p3, int32_t p4) override
    {
        // Four floats stand side by side here, so the compiler would accept two of them swapped;
        // keep the interface's order.
        View_SpawnEffectParticle(kind, startAge, owner, point, angle, p1, p2, p3, p4);
    }
};

class CDeckPreviewView final : public IMatchDeckPreviewView {
public:
    void ShowDeckPreview(const std::vector<int32_t>& cards) override
    {
        // Cards beyond kDeckPreviewSlots are dropped, which keeps the loop below inside the slots.
        // The minimum is taken as size_t, before the narrowing to int32_t. An empty list sets the
        // count to 0.
        g_DeckPreview.count = int32_t(std::min<size_t>(cards.size(), size_t(kDeckPreviewSlots)));
        // Slots from count on are not rewritten and can still hold cards of an earlier preview, so
        // a reader must stop at count.
        for (int32_t i = 0; i < g_DeckPreview.count; ++i)
            g_DeckPreview.cards[i] = cards[size_t(i)];
    }
};

class CStarConfettiView final : public IMatchConfettiView {
public:
    void ShowStarConfetti(const std::vector<SStarConfetti>& stars) override
    {
        View_ShowStarConfetti(stars);
    }
};

class CStageLightsView final : public IMatchStageLightsView {
public:
    void StartStageLights() override
    {
        View_StartStageLights();
    }
    void StopStageLights() override
    {
        View_StopStageLights();
    }
};

// The match is given plain pointers to these objects. Their static storage keeps the pointers
// valid between matches, and nobody may delete them.
CMessageBubbleView g_MessageBubbleView;
CMessagePopupView g_MessagePopupView;
CPickupSpriteView g_PickupSpriteView;
CEffectParticleView g_EffectParticleView;
CDeckPreviewView g_DeckPreviewView;

CStarConfettiView g_StarConfettiView;
CStageLightsView g_StageLightsView;

} // namespace

// Each topic is installed by its own call, so a topic added here needs its null counterpart in
// View_UninstallMatchPresentation, or its adapter stays in place after uninstalling.
void View_InstallMatchPresentation()
{
    Match_InstallMessageView(&g_MessageBubbleView);
    Match_InstallPopupView(&g_MessagePopupView);
    Match_InstallPickupView(&g_PickupSpriteView);
    Match_InstallParticleView(&g_EffectParticleView);
    Match_InstallDeckPreviewView(&g_DeckPreviewView);

    Match_InstallConfettiView(&g_StarConfettiView);
    Match_InstallStageLightsView(&g_StageLightsView);
}

void View_UninstallMatchPresentation()
{
    Match_InstallMessageView(nullptr);
    Match_InstallPopupView(nullptr);
    Match_InstallPickupView(nullptr);
    Match_InstallParticleView(nullptr);
    Match_InstallDeckPreviewView(nullptr);

    Match_InstallConfettiView(nullptr);
    Match_InstallStageLightsView(nullptr);
}
