/*
 * Manages the two object lists a player record owns: carried objects and floating gain texts.
 * Attaching and gain calls fill them, the update moves their entries and removes finished ones,
 * and drawing picks the carried objects by their tag. An index without a record leaves both lists
 * untouched.
 */
#include "match/state/player_objects.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "match/presentation/match_popup_view.h"
#include "match/state/match_globals.h"
#include "match/state/player_queries.h"
#include "text/font_slots.h"

void Match_AttachPlayerObject(int player, std::unique_ptr<CQZAGameObject_Movable> object)
{
    // Without a record the object isn't stored and is destroyed with the parameter.
    if (CInGamePlayer* p = Match_GetPlayer(player))
        p->carriedObjects.push_back(std::move(object));
}

void Match_ShowPlayerGainText(int player, int number, uint32_t colour)
{
    CInGamePlayer* p = Match_GetPlayer(player);
    if (!p)
        return;
    const SVector3& at = p->boardPos;
    for (auto& text : p->floatingTexts) {
        const SVector3 pos = text->GetPosition();
        // A "+3" still near the unit takes a gain of 2 and becomes "+5", keeping its own colour
        // and ignoring the caller's. The first text in range takes it.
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

void Match_AddPopupAtUnit(int player, int32_t kind, int32_t value)
{
    // Match_ComputePlayerUnitPos leaves the vector unchanged for an invalid index, so it needs a
    // start value.
    SVector3 at = Board_Vector(0.0f, 0.0f, 0.0f);
    Match_ComputePlayerUnitPos(player, at);
    Match_PopupView().AddPopup(kind, value, player, Board_Vector(at.x, at.y, at.z), 1, 200, false);
}

void Match_ClearPlayerObjects(int player)
{
    if (CInGamePlayer* p = Match_GetPlayer(player)) {
        p->carriedObjects.clear();
        p->floatingTexts.clear();
    }
}

namespace {

// Out of line: most updates find a player with nothing to move, and that test stays small.
[[gnu::noinline]] void UpdateObjectsOf(CInGamePlayer* p)
{
    for (auto& object : p->carriedObjects) {
        // The target is set anew each frame so that the object follows a moving unit.
        SVector3 target = p->boardPos;
        target.z -= 20.0f;
        object->SetTarget(target);
        object->Update();
    }
    for (auto& text : p->floatingTexts)
        text->Update();
    auto& objects = p->carriedObjects;
    // Removal comes after the updates, so an object that finishes in this frame is gone before the
    // next draw. The order of the others, and so their drawing order, is kept.
    objects.erase(std::remove_if(objects.begin(), objects.end(), [](const auto& o) { return o->IsDone(); }),
                  objects.end());
    auto& texts = p->floatingTexts;
    texts.erase(std::remove_if(texts.begin(), texts.end(), [](const auto& t) { return t->IsDone(); }),
                texts.end());
}

} // namespace

void Match_UpdatePlayerObjects(int player)
{
    CInGamePlayer* p = Match_GetPlayer(player);
    if (p && !(p->carriedObjects.empty() && p->floatingTexts.empty()))
        UpdateObjectsOf(p);
}

void Match_DrawCarriedObjects(int player, int layer)
{
    CInGamePlayer* p = Match_GetPlayer(player);
    if (!p)
        return;
    for (auto& object : p->carriedObjects)
        if (object->GetTag() == layer)
            object->Draw();
    if (layer == 3)
        for (auto& text : p->floatingTexts)
            text->Draw();
}
