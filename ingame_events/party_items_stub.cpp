#include "ingame_events/party_items_stub.h"

// Weak, so that the in-match events' own definitions win once they exist.
__attribute__((weak)) uint8_t g_PartyItemsEnabled = 0;
__attribute__((weak)) CTexture* g_PartyItemTextures[kPartyItemPictures] = {};

__attribute__((weak)) void Evt_DrawPartyItemBar()
{
}
