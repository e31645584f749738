/*
 * Gives the loader an empty body, so calling it changes nothing.
 */
#include "shop/challenge_texts_stub.h"

void Shop_LoadChallengeTexts() {}
