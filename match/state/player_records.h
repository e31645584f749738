// Players' names in the 10-byte name code (clearing, fixed names, text objects, letter-sheet glyphs)
// and the per-player match records: reset, creation, release and the random orders of slots.
#pragma once

#include <cstdint>
#include <vector>

#include "match/state/in_game_player.h"
#include "text/text_object.h"

class CTexture;

// The glyph sheets of the name code (loaded by the system start-up).
extern CTexture* g_LetterTexture;
extern CTexture* g_SmallLetterTexture;

void Game_ClearEncodedName(uint8_t* name);
void Game_SetCpuPlayerName(int32_t unit, uint8_t* name);
void Game_SetSlotDefaultName(int kind, uint8_t* name);
void Game_MakePlayerNameText(STextObject& out, const uint8_t* name, float scale);
void Game_MakeSmallPlayerNameText(STextObject& out, const uint8_t* name, float scale);
// Codes 10..99: the sheet and the cell code - 10, true; otherwise no texture, cell 0, false.
bool Game_GetLetterGlyph(int code, CTexture** texture, int* cell);
bool Game_GetSmallLetterGlyph(int code, CTexture** texture, int* cell);

void Game_ResetPlayerGraphics(CInGamePlayer& record);
void Game_ResetPlayerRecord(CInGamePlayer& record);
bool Game_CreatePlayerRecords(int n);
void Game_ReleasePlayerRecords(std::vector<CInGamePlayer>& players, bool destroy);
int Game_FindPlayerIndexById(int slot);
void Game_ShufflePlayerSlots();
void Game_MakeRandomByteOrder(uint8_t* buffer, int n);
