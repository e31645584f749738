#include "room/lobby_texts_stub.h"

// Weak, so that the room screens' own table wins. Holds nothing yet.
__attribute__((weak)) STextObject* Room_GetLobbyText(int)
{
    return nullptr;
}
