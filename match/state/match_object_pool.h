// The match's pool of short-lived board objects that belong to no panel and no sequence (star
// clouds, snowballs, their hit effects and chunks). The pool owns what it is given, updates it once
// per match update, deletes it when it is finished and draws it in the board pass. Objects handed
// over during a pass wait in a pending list and join the live list when the pass is over.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "board/game_object.h"
#include "match/state/match_object_pool_record.h"

void View_AddAnimatableObject(std::unique_ptr<CQZAGameObject_Animatable> object);
void View_AddMovableObject(std::unique_ptr<CQZAGameObject_Movable> object);
// One pass: the animatable half, then the movable half.
void View_UpdateMatchObjects();
void View_UpdateAnimatableObjects();
// Every live animatable, then every live movable, in list order.
void View_DrawMatchObjects();
// Deletes every object without updating it (the match setup).
void View_ClearMatchObjects();
const std::vector<std::unique_ptr<CQZAGameObject_Movable>>& View_GetMovableObjects();
