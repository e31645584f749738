/*
 * Encodes names into fixed-length codes, turns them into text objects or glyph cells, and creates,
 * resets, orders and releases the match records. A new record is appended to g_Players, goes
 * through the common reset and gets its index last. The random orders reseed the global std::rand
 * generator, so each call also restarts the sequence for other users of std::rand.
 */
#include "match/state/player_records.h"

#include "engine/random.h"

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <utility>

#include "match/state/match_globals.h"
#include "shell/base/plain_shuffle.h"
#include "text/font_slots.h"
#include "text/text_format.h"

// Weak symbols: a strong definition elsewhere in the link replaces them. Until a sheet is loaded
// the pointer stays null.
__attribute__((weak)) CTexture* g_LetterTexture = nullptr;
__attribute__((weak)) CTexture* g_SmallLetterTexture = nullptr;

namespace {

// The fixed names, padded with the pad code (our own choice of names).
void SetName(uint8_t* name, const char* text)
{
    // Text longer than kNameCodeLength is cut and no terminator is written. "Ash" fills three
    // places and the rest are pads; a character whose code is not positive also becomes a pad.
    size_t length = std::strlen(text);
    for (int i = 0; i < kNameCodeLength; ++i) {
        int code = size_t(i) < length ? Text_CharToNameCode(text[i]) : -1;
        name[i] = code > 0 ? uint8_t(code) : kNameCodePad;
    }
}

bool Glyph(CTexture* sheet, int code, CTexture** texture, int* cell)
{
    // Either output pointer may be null. Code 35 gives cell 25. True means only that the code is
    // in range, as the sheet itself can still be null.
    if (code < kNameCodeFirstGlyph || code >= kNameCodeFirstGlyph + kNameCodeGlyphCount) {
        if (texture)
            *texture = nullptr;
        if (cell)
            *cell = 0;
        return false;
    }
    if (texture)
        *texture = sheet;
    if (cell)
        *cell = code - kNameCodeFirstGlyph;
    return true;
}

void MakeNameText(int font, STextObject& out, const uint8_t* name, float scale)
{
    STextFitSpec spec;
    spec.text = Text_DecodePlayerName(name);
    spec.scale = scale;
    out = Text_MakeFittedTextObject(font, spec);
}

} // namespace

void Game_ClearEncodedName(uint8_t* name)
{
    std::memset(name, kNameCodeBlank, kNameCodeLength);
}

void Game_SetCpuPlayerName(int32_t unit, uint8_t* name)
{
    switch (unit) {
    case 100:
    case 20002: SetName(name, "Ash"); break;
    case 101: SetName(name, "Bryn"); break;
    case 102: SetName(name, "Cole"); break;
    case 103: SetName(name, "Dara"); break;
    case 104:
    case 20023: SetName(name, "Eno"); break;
    case 105: SetName(name, "Fenn"); break;
    case 106: SetName(name, "Gale"); break;
    default: SetName(name, "CPU"); break;
    }
}

void Game_SetSlotDefaultName(int kind, uint8_t* name)
{
    static const char* kNames[4] = {"Player", "Rival", "Contender", "Challenger"};
    // An unknown kind gives a name of pads, not the blanks that Game_ClearEncodedName writes.
    if (kind >= 0 && kind <= 3)
        SetName(name, kNames[kind]);
    else
        std::memset(name, kNameCodePad, kNameCodeLength);
}

void Game_MakePlayerNameText(STextObject& out, const uint8_t* name, float scale)
{
    MakeNameText(g_FontSystemMedium, out, name, scale);
}

void Game_MakeSmallPlayerNameText(STextObject& out, const uint8_t* name, float scale)
{
    MakeNameText(g_FontGameSystemSmall, out, name, scale);
}

bool Game_GetLetterGlyph(int code, CTexture** texture, int* cell)
{
    return Glyph(g_LetterTexture, code, texture, cell);
}

bool Game_GetSmallLetterGlyph(int code, CTexture** texture, int* cell)
{
    return Glyph(g_SmallLetterTexture, code, texture, cell);
}

void Game_ResetPlayerGraphics(CInGamePlayer& record)
{
    // Existing sets survive the resize, so the loop initialises both, new or not.
    record.unitGraphics.resize(2);
    for (SUnitGraphics& set : record.unitGraphics)
        Shop_InitUnitGraphics(set);
}

void Game_ResetPlayerRecord(CInGamePlayer& record)
{
    // This also drops the old playerIndex, so a caller must assign the index after the reset.
    record = CInGamePlayer();
    Game_ResetPlayerGraphics(record);
    // The name must be cleared before the two text objects are built, because they decode it.
    Game_ClearEncodedName(record.encodedName);
    Game_MakePlayerNameText(record.nameText, record.encodedName, 1.0f);
    Game_MakeSmallPlayerNameText(record.nameTextSmall, record.encodedName, 1.0f);
    record.controllerKind = 0;
    record.unitId = 0;
    record.looks[0] = SUnitLook();
    record.looks[1] = SUnitLook();
    record.diceSkin = 0;
    record.homeMark = 0;
    record.panel = record.nextPanel = -1;
    record.moveProgress = 0.0f;
    record.spriteFlip = 0;
    record.facingAngle = 0.0f;
    for (int32_t& card : record.deck)
        card = 0;
    record.hand.clear();
    record.statusEffects.clear();
    record.hp = 0;
    record.seatState = 1;
    record.teamId = -1;
}

bool Game_CreatePlayerRecords(int n)
{
    for (int i = 0; i < n; ++i) {
        // Records are added after those already present: with four there, the next gets index 4.
        // Growth may move the vector's storage, so earlier pointers to records must not be kept
        // across this call.
        g_Players.emplace_back();
        Game_ResetPlayerRecord(g_Players.back());
        g_Players.back().playerIndex = int32_t(g_Players.size() - 1);
    }
    return true;
}

void Game_ReleasePlayerRecords(std::vector<CInGamePlayer>& players, bool destroy)
{
    // Graphics are released for every record before the list shrinks, including those about to be
    // dropped. Without destroy, six records become four, while three stay three.
    for (CInGamePlayer& p : players) {
        p.hand.clear();
        p.statusEffects.clear();
        for (SUnitGraphics& set : p.unitGraphics)
            Db_ReleaseUnitGraphics(set);
    }
    if (destroy)
        players.clear();
    else if (players.size() >= 5)
        players.resize(4);
}

int Game_FindPlayerIndexById(int slot)
{
    // The search compares turnSlot, not the record's index. A slot that nobody holds also returns
    // 0, the same answer as a match on the first record.
    for (size_t i = 0; i < g_Players.size(); ++i)
        if (g_Players[i].turnSlot == slot)
            return int(i);
    return 0;
}

void Game_ShufflePlayerSlots()
{
    std::srand(Eng_ClockSeed());
    // k is 0..99, and 0 leaves the order as 0, 1, 2, 3. Both shuffles below use the same k.
    int k = std::rand() % 100;
    std::vector<int32_t> order = {0, 1, 2, 3};
    for (int i = 0; i < k; ++i)
        Game_ShuffleInts(order);
    // Only the first four records take shuffled slots; record 5 keeps turn slot 5, and records
    // past the fourth all share home slot 4.
    for (size_t i = 0; i < g_Players.size(); ++i)
        g_Players[i].turnSlot = i < 4 ? order[i] : int32_t(i);
    std::vector<int32_t> second = {0, 1, 2, 3};
    for (int i = 0; i < k; ++i)
        Game_ShuffleInts(second);
    for (size_t i = 0; i < g_Players.size(); ++i)
        g_Players[i].homeSlot = i < 4 ? second[i] : 4;
}

void Game_MakeRandomByteOrder(uint8_t* buffer, int n)
{
    if (!buffer || n <= 0)
        return;
    // The rounds below only swap entries, so the buffer stays a permutation of 0..n-1 for n up to
    // 256; beyond that the byte values wrap and repeat.
    for (int i = 0; i < n; ++i)
        buffer[i] = uint8_t(i);
    std::srand(Eng_ClockSeed());
    int rounds = 10 + std::rand() % 20;
    for (int r = 0; r < rounds; ++r)
        for (int i = 0; i < n; ++i)
            std::swap(buffer[i], buffer[std::rand() % n]);
}
