// Alpha masks of a look: which of a unit's sixteen masks (per alternate outfit) go over the body,
// the hair and the hat for a unit and look, their loading into a graphics set and their binding
// to the set's planes.
#pragma once

#include <cstdint>

#include "database/unit_def.h"
#include "database/unit_graphics.h"
#include "database/unit_look.h"

// Mask numbers 0..15 chosen for one pose; -1 for none.
struct SLookMaskChoice {
    int32_t body = -1;
    int32_t hairA = -1;
    int32_t hairB = -1;
    int32_t hat = -1;
    bool operator==(const SLookMaskChoice&) const = default;
};

// What the choice depends on besides the unit and the look.
struct SLookMaskQuery {
    bool hatShown = false;  // the set's hat was loaded
    bool hairShown = false; // hair masks may be chosen
    // The single-pose reload of menu figures: rules 1 and 2 for any hat 5, units 101 and 105
    // with any outfit for hats 3 and 4.
    bool poseReload = false;
};

// The first rule of the table that applies decides; no rule, no masks. Hair masks only when the
// hair is shown.
SLookMaskChoice Db_ChooseLookAlphaMasks(int32_t unitId, const SUnitLook& look,
                                        const SLookMaskQuery& query);

// The whole-set loader's step for pose slot `pose` (its slots already empty): loads the chosen
// masks and, when the set has planes, binds each loaded mask to its plane (the body mask on the
// body plane's stage 1; hair A on the hair plane's stage 1 and, when the rule gives no hair B,
// stage 2; hair B on stage 2; the hat mask on the hat plane's stage 1).
void Db_LoadPoseAlphaMasks(SUnitGraphics& set, const UnitTableEntry& unit, int32_t pose,
                           const SUnitLook& look);
// Menu figures after reloading one pose's body, hair or hat: releases and reloads the four mask
// slots of the pose, without plane bindings. Hair masks are loaded whenever the look has a hair
// colour; the hat counts as shown when the set's hat is loaded.
void Db_ReloadPoseAlphaMasks(SUnitGraphics& set, const UnitTableEntry& unit, int32_t unitId,
                             int32_t pose, const SUnitLook& look);
