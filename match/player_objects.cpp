/*
 * Keeps two lists per player: objects that chase the player's board position, and floating texts
 * for gains. Match_UpdatePlayerObjects moves both and then drops what has finished;
 * Match_DrawCarriedObjects draws them by layer. The lists own their entries, and calls with an
 * invalid player index do nothing.
 */
#include "match/player_objects.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "match/match_globals.h"
#include "match/player_queries.h"
#include "text/font_slots.h"

namespace {

CInGamePlayer* Player(int n)
{
    return Match_IsValidPlayerIndex(n) ? &g_Players[size_t(n)] : nullptr;
}

} // namespace

void Match_AttachPlayerObject(int player, std::unique_ptr<CQZAGameObject_Movable> object)
{
    // With an invalid index the object is not moved into a list and is destroyed when this call's
    // parameter goes.
    if (CInGamePlayer* p = Player(player))
        p->carriedObjects.push_back(std::move(object));
}

void Match_ShowPlayerGainText(int player, int number, uint32_t colour)
{
    CInGamePlayer* p = Player(player);
    if (!p)
        return;
    const SVector3& at = p->boardPos;
    for (auto& text : p->floatingTexts) {
        const SVector3 pos = text->GetPosition();
        // A gain close to a text already showing is added to it: a text of value 5 and a gain of 3
        // give "+8". That text keeps its own colour, and the new one is ignored.
        if (std::fabs(pos.x - at.x) < 10.0f && std::fabs(pos.y - at.y) < 10.0f) {
            const int sum = text->GetValue() + number;
            text->SetText("+" + std::to_string(sum), sum);
            return;
        }
    }
    auto text = std::make_unique<CQZAGameObject_2DFloatingText>(at, "+" + std::to_string(number),
                                                                g_FontFloatingText, 1.0f, number);
    text->SetOffset(40, 20);
    text->SetColour(colour);
    p->floatingTexts.push_back(std::move(text));
}

void Match_ClearPlayerObjects(int player)
{
    if (CInGamePlayer* p = Player(player)) {
        p->carriedObjects.clear();
        p->floatingTexts.clear();
    }
}

void Match_UpdatePlayerObjects(int player)
{
    CInGamePlayer* p = Player(player);
    if (!p)
        return;
    for (auto& object : p->carriedObjects) {
        // The target is set again on each update because the player may have moved since the last
        // one.
        SVector3 target = p->boardPos;
        target.z -= 20.0f;
        object->SetTarget(target);
        object->Update();
    }
    for (auto& text : p->floatingTexts)
        text->Update();
    // Removal waits until the loops above are over, since erasing inside them would invalidate
    // their iterators.
    auto& objects = p->carriedObjects;
    objects.erase(std::remove_if(objects.begin(), objects.end(), [](const auto& o) { return o->IsDone(); }),
                  objects.end());
    auto& texts = p->floatingTexts;
    texts.erase(std::remove_if(texts.begin(), texts.end(), [](const auto& t) { return t->IsDone(); }),
                texts.end());
}

void Match_DrawCarriedObjects(int player, int layer)
{
    CInGamePlayer* p = Player(player);
    if (!p)
        return;
    for (auto& object : p->carriedObjects)
        if (object->GetTag() == layer)
            object->Draw();
    // Floating texts have no layer test of their own; they go over the objects of layer 3.
    if (layer == 3)
        for (auto& text : p->floatingTexts)
            text->Draw();
}
