/*
 * Holds one replaceable callback and accepts the saved pet choice while none is set.
 */
#include "shell/pet_choice_check.h"

namespace {

bool (*s_Check)() = nullptr;

} // namespace

void Game_SetPetChoiceCheck(bool (*check)())
{
    s_Check = check;
}

bool Game_CheckSavedPetChoice()
{
    return s_Check ? s_Check() : true;
}
