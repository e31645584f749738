/*
 * Reads and writes the binary save file, which holds three player slots followed by one block that
 * the slots share. A read goes through ParseBytes: ReadSlots finds V, the highest version among
 * the used slots, and V decides which fields the rest of the file has. Shared values land in a
 * copy of g_SaveData until Game_ReadSaveFile commits them, while event records go straight into
 * the season registry. Game_ApplySaveSlot then fills the per-slot part of the image. A write
 * parses the current file raw, replaces one slot and encodes everything again, so the encoder must
 * keep the reader's field order and version gates.
 */
#include "shell/save_file.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "database/roster.h"
#include "engine/app_shell.h"
#include "engine/debug_log.h"
#include "engine/random.h"
#include "online/steam/steam_services.h"
#include "shell/seasonal_events.h"
#include "shell/base/save_backup.h"
#include "shell/base/save_keys.h"
#include "shell/base/save_stream.h"
#include "shell/pet_choice_check.h"
#include "shell/player_name_texts.h"
#include "shell/unit_availability.h"

// Message texts by numeric id for TooNewText, which falls back to a built-in English text when an
// entry is absent or empty.
std::map<int, std::string> g_SaveErrorTexts;

namespace {

// ReadSlots takes a different value at the marker's place for the first byte of the next section,
// so changing this number would make existing files parse as if they had no marker.
constexpr uint8_t kMarkerByte = 99;
// The play time ends the header: it starts at byte 56 and takes nine 4-byte words, 56 + 36 = 92.
constexpr int kHeaderBytes = 92;
// The header's spare bytes that hold the slot's once-only field notices (older files hold 0).
constexpr int kStageNoticeOnceAt[kStageNoticeOnceBytes] = {15, 18, 19, 33, 34};
constexpr char kSaveName[] = "user.dat";
// Target of Game_WriteSaveFile with toBackup set; the slots that are not being saved still come
// from user.dat.
constexpr char kBackupName[] = "user.bak";
constexpr char kDamagedCopyName[] = "user_damaged_backup.dat";

void ShowTooNewAndExit(const std::string& message, const std::string& caption)
{
    Eng_ShowMessageBoxText(message.c_str(), caption.c_str());
    // The program cannot go on with this file; a failure code, not success.
    std::exit(1);
}

// Lowest byte first, whatever the machine's own order: 0x10, 0x27, 0, 0 gives 10000. The bytes are
// widened to uint32_t because a top byte of 128 or more, shifted by 24, does not fit a signed int.
int32_t LoadI32(const uint8_t* p)
{
    return int32_t(uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24));
}

// Counterpart of LoadI32. Shifting the unsigned bit pattern keeps negative values intact: -1
// becomes four bytes of 0xFF.
void StoreI32(uint8_t* p, int32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = uint8_t(uint32_t(v) >> (8 * i));
}

std::string SavePath(const char* name)
{
    return Game_JoinPath(g_SaveFolder, name);
}

int SlotVersion(const SSaveSlotData& s)
{
    return s.header.Version();
}

// V picks the layout for the whole file, not just for one slot. Slots that are not in use do not
// count: used slots of 1900 and 2060 beside an unused one of 2200 give 2060. With no used slot V
// is 0, and the version-gated sections drop out.
int ComputeV(const SSaveFileSlots& slots)
{
    int v = 0;
    for (const SSaveSlotData& s : slots.slots)
        if (s.header.Used() && s.header.Version() > v)
            v = s.header.Version();
    return v;
}

// Even an empty slot gets two looks and full default lists, so code that indexes them needs no
// special case.
void DefaultSlot(SSaveSlotData& s)
{
    s = SSaveSlotData();
    s.looks.assign(2, SUnitLook());
    s.decks = Game_MakeDefaultDeckList();
    s.lookSets = Game_MakeDefaultLookSets();
}

// Per-unit gates of the shared block.
bool HairUnitPresent(int u, int v)
{
    // The tests build on one another, so their order matters: unit 25 falls through to the u <= 26
    // line and needs version 1980. From index 30 on, the unit's intro version decides.
    if (u <= 17)
        return true;
    if (u <= 19)
        return v >= 1750;
    if (u == 20)
        return v >= 1790;
    if (u <= 22)
        return v >= 1800;
    if (u <= 24)
        return v >= 1950;
    if (u <= 26)
        return v >= 1980;
    if (u == 27)
        return v >= 1990;
    if (u <= 29)
        return v >= 1994;
    return Game_GetUnitIntroVersion(u) <= v;
}

// Width of one unit's hair record in the file. It grew in steps, so a reader that used the wrong
// step would shift everything behind the hair block.
int HairBytesStored(int v)
{
    if (v < 2060)
        return 4;
    if (v < 2088)
        return 8;
    if (v < 2145)
        return 9;
    return 12;
}

// Colour records: how many bytes of record r the file holds (0 when the record is absent).
int ColourBytesStored(int r, int v)
{
    // ReadShared and the encoder ask for this from version 1750 on. A file of version 1900 has
    // five records of 11 bytes, 55 in all; one of 2000 has twenty full records.
    if (v < 1910)
        return r <= 4 ? 11 : 0;
    if (v < 2069)
        return r <= 19 ? kColourRecordBytes : 0;
    return kColourRecordBytes;
}

// Units up to alwaysUpTo have data whenever the section exists; later ones depend on their intro
// version. The section's own version gate is the caller's job.
bool LaterUnitPresent(int u, int alwaysUpTo, int v)
{
    return u <= alwaysUpTo || Game_GetUnitIntroVersion(u) <= v;
}

// First version that stores hat byte j. The values must not decrease from left to right, because
// HatBytesStored stops counting at the first gate above V.
int HatByteGate(int j)
{
    static const int kGates[kHatBytes] = {0,    0,    0,    2010, 2011, 2025, 2025, 2079, 2084, 2084, 2107,
                                          2114, 2123, 2123, 2123, 2124, 2161, 2162, 2185, 2198, 2220};
    return kGates[j];
}

// Counts the leading gates that V has reached. For V = 2025 the gates 0, 0, 0, 2010, 2011, 2025,
// 2025 pass and 2079 stops the loop, so 7 bytes are stored for each unit.
int HatBytesStored(int v)
{
    int n = 0;
    while (n < kHatBytes && HatByteGate(n) <= v)
        ++n;
    return n;
}

// Look sets of a slot that the file holds: up to the first index from 37 on that is newer than V.
int LookSetsStored(int v)
{
    // Stops at the first newer unit instead of skipping it, because the file holds one unbroken
    // run of sets from index 0.
    for (int u = 37; u < kUnitSaveIndexCount; ++u)
        if (Game_GetUnitIntroVersion(u) > v)
            return u;
    return kUnitSaveIndexCount;
}

// Number of pet sets per slot. From 2192 on the file states it, so with a reader this call
// consumes four bytes and must come exactly where the count stands. The encoder passes null and
// gets the count it has to write. The clamp keeps a huge count from turning negative as an int.
int PetSetsStored(int v, CSaveReader* file)
{
    if (v >= 2192)
        return file ? int(std::min<uint32_t>(file->ReadU32(), 0x7FFFFFFFu)) : kUnitSaveIndexCount;
    if (v >= 2169)
        return 50;
    return 48;
}

// Tells whether a slot has its stage marks, decks and profile in the file. Without the marker byte
// the version alone decides, so an unused slot of version 1700 or later still has them. Reader and
// encoder must both use this test, or later sections shift.
bool SlotSectionsPresent(const SSaveSlotData& s, bool markerPresent)
{
    if (markerPresent)
        return s.header.Used() && SlotVersion(s) >= 1700;
    return SlotVersion(s) >= 1700;
}

// The parse of one file.
struct SParse {
    // Bound to the reader that SFullParse owns. Assigning a new CSaveReader to that member changes
    // what is read here without rebinding the reference.
    CSaveReader& r;
    // Raw parses leave masked words, card ids and check bytes as the file has them, so that
    // Game_WriteSaveFile can put the other slots back unchanged. Check bytes and look values are
    // not tested in this mode.
    bool raw = false;
    // Set without stopping the parse; what follows from it is left to the caller.
    bool damaged = false; // a check byte that does not match
    bool broken = false;  // short, or a count that cannot be true
    bool tooNew = false;
    bool markerPresent = true;
    // The file's layout version from ComputeV, set once the headers are read. The later gates go
    // by this and not by the version of a single slot.
    int v = 0;
    uint8_t fileMask = 0;
    // Set for files older than 2016, which have no dice list; Game_ReadSaveFile then grants dice
    // from the unlock marks.
    bool diceMigration = false;
};

// Parses sections 1 to 11, the per-slot part. Returns false for a short file, a count that cannot
// fit or a version above kSaveVersion; tooNew tells the last case apart. On success the reader
// stands at the start of the shared block, where ReadShared goes on.
bool ReadSlots(SParse& p, SSaveFileSlots& out)
{
    CSaveReader& r = p.r;
    for (SSaveSlotData& s : out.slots) {
        s = SSaveSlotData();
        r.ReadBytes(s.header.bytes, kHeaderBytes);
        if (!p.raw) {
            // Words 36 and 40, the stars and the owned-card count, are XORed with the slot's own
            // mask word, which the header carries in plain form.
            s.header.SetI32(36, s.header.I32(36) ^ s.header.MaskWord());
            s.header.SetI32(40, s.header.I32(40) ^ s.header.MaskWord());
        }
    }
    if (r.Short())
        return false;
    // V needs the headers alone: a newer release's file is known as such even when the rest of it
    // follows a layout this reader cannot follow.
    p.v = ComputeV(out);
    if (p.v > kSaveVersion) {
        p.tooNew = true;
        return false;
    }

    // Sections 2 to 4 for all three slots, whatever the used flag.
    for (SSaveSlotData& s : out.slots) {
        // A raw header still has its count masked, so it is unmasked here for the loop only. The
        // Fits test comes before resize, so that a nonsense count fails the parse instead of
        // asking for a huge allocation.
        int32_t count = p.raw ? (s.header.I32(40) ^ s.header.MaskWord()) : s.header.OwnedCount();
        if (count < 0 || !r.Fits(uint64_t(count), 8))
            return false;
        s.owned.resize(size_t(count));
        for (SOwnedCardEntry& e : s.owned) {
            r.ReadBytes(e.bytes, 8);
            if (p.raw)
                continue;
            // The id is unmasked first because the check byte is computed from the plain id. The
            // stored check byte has a mask of its own, the slot's mask byte.
            e.SetCardId(e.CardId() ^ s.header.MaskWord());
            if (Game_GetOwnedCardCheckByte(e.CardId()) != uint8_t(e.bytes[5] ^ s.header.MaskByte()))
                p.damaged = true;
        }
    }
    for (SSaveSlotData& s : out.slots) {
        // Unlike the owned-card count, this one is stored without a mask, so raw and full parses
        // read it alike.
        int32_t count = s.header.ObtainedCount();
        if (count < 0 || !r.Fits(uint64_t(count), 16))
            return false;
        s.obtained.resize(size_t(count));
        for (SObtainedCardEntry& e : s.obtained) {
            r.ReadBytes(e.bytes, 16);
            if (p.raw)
                continue;
            e.SetCardId(e.CardId() ^ s.header.MaskWord());
            if (Game_GetObtainedCardCheckByte(e.CardId()) != uint8_t(e.bytes[12] ^ s.header.MaskByte()))
                p.damaged = true;
        }
    }
    for (SSaveSlotData& s : out.slots) {
        int32_t count = s.header.StageCount();
        // Sections 4 and 6 both hold this many 8-byte entries.
        if (count < 0 || !r.Fits(uint64_t(count), 8))
            return false;
        s.oldStages.resize(size_t(count));
        for (SOldStageClear& e : s.oldStages) {
            e.stageId = r.ReadI32();
            e.cleared = r.ReadU8();
            r.Skip(3);
        }
    }

    // The marker byte; older files lack it.
    p.markerPresent = false;
    // A byte other than the marker already belongs to the next section and is handed back with
    // Unread. At the end of the data there is nothing to look at, and the file counts as having no
    // marker.
    if (r.Remaining() > 0) {
        if (r.ReadU8() == kMarkerByte)
            p.markerPresent = true;
        else
            r.Unread();
    }

    for (SSaveSlotData& s : out.slots) {
        s.stages.clear();
        size_t n = s.oldStages.size();
        // The newer list may lack entries that the old list has. On an id mismatch the mark is
        // made from the old cleared flag and the reader goes back, so the same bytes are tried
        // against the next old entry. Old ids 1, 2, 3 with newer ids 1, 3: entry 2 is derived,
        // then 3 matches.
        if (SlotSectionsPresent(s, p.markerPresent)) {
            for (size_t i = 0; i < n; ++i) {
                size_t at = r.Position();
                int32_t id = r.ReadI32();
                uint8_t mark = r.ReadU8();
                r.Skip(3);
                const SOldStageClear& old = s.oldStages[i];
                if (id != old.stageId) {
                    s.stages.push_back({old.stageId, uint8_t(old.cleared ? 5 : 0)});
                    r.Seek(at);
                } else {
                    s.stages.push_back({id, mark});
                }
            }
        } else {
            // A slot without the newer list gets its marks from the old flags: cleared becomes 5,
            // anything else 0. Game_MakeStoredSlot goes the other way and calls marks above 4
            // cleared.
            for (const SOldStageClear& old : s.oldStages)
                s.stages.push_back({old.stageId, uint8_t(old.cleared ? 5 : 0)});
        }
    }

    // Mask of the shared block. Zero for older files, where XOR with it changes nothing.
    p.fileMask = p.v >= 1700 ? r.ReadU8() : 0;

    // Section 8: saved decks.
    for (SSaveSlotData& s : out.slots) {
        // Defaults come first, so a slot without this section still has a full deck list.
        s.decks = Game_MakeDefaultDeckList();
        if (!SlotSectionsPresent(s, p.markerPresent))
            continue;
        for (int i = 0; i < kUnitDeckRecords; ++i) {
            SUnitDeckRecord& d = s.decks[size_t(i)];
            // Files before 1994 hold 30 records; the remaining ones become blank records and no
            // bytes are read for them.
            if (p.v < 1994 && i >= 30) {
                d = SUnitDeckRecord();
                continue;
            }
            d.unitId = r.ReadI32();
            // Files before 2024 hold three decks per record. The further decks are zeroed here
            // without touching the reader.
            int decks = p.v < 2024 ? 3 : kDecksPerRecord;
            for (int k = 0; k < kDecksPerRecord; ++k) {
                for (int c = 0; c < kCardsPerDeck; ++c) {
                    if (k < decks) {
                        d.cards[k][c] = r.ReadI32();
                        r.Skip(4);
                    } else {
                        d.cards[k][c] = 0;
                    }
                }
            }
            // For these records the roster decides the unit id and the value from the file is
            // dropped. It still has to be read above to stay in step.
            if (i >= 12 && i <= 53)
                d.unitId = Text_GetUnitIdForRosterIndex(i);
        }
    }

    // Section 9: look sets.
    for (SSaveSlotData& s : out.slots) {
        // Look sets are stored for all three slots from 2060 on, used or not, so there is no
        // SlotSectionsPresent test here and the encoder has none either.
        s.lookSets = Game_MakeDefaultLookSets();
        if (p.v < 2060)
            continue;
        int stored = LookSetsStored(p.v);
        for (int u = 0; u < stored; ++u) {
            for (SUnitLook& look : s.lookSets[size_t(u)].looks) {
                look.colourVariant = r.ReadI32();
                look.hairColour = r.ReadI32();
                look.hat = r.ReadI32();
                look.extraValue = r.ReadI32();
                look.pose = r.ReadI32();
            }
        }
    }

    // Section 10: profile records.
    for (SSaveSlotData& s : out.slots) {
        if (!SlotSectionsPresent(s, p.markerPresent)) {
            const int32_t profile[9] = {2, s.header.StartingUnit(), 0, -1, -1, 0, -1, -1, -1};
            std::memcpy(s.profile, profile, sizeof profile);
            continue;
        }
        for (int32_t& w : s.profile)
            w = r.ReadI32();
        // Words that older versions did not use are overwritten, so that leftover file content is
        // not taken for a choice.
        if (p.v < 1820)
            s.profile[4] = s.profile[6] = s.profile[7] = s.profile[8] = -1;
        // Word 5 packs the dice in its low half and the home mark in its high half. The dice half
        // counts from 2016, the home mark half from 2060. A file of version 2000 passes both tests
        // and ends with 0.
        if (p.v < 2016)
            s.profile[5] = int32_t(uint32_t(s.profile[5]) & 0xFFFF0000u);
        if (p.v < 2060)
            s.profile[5] = int32_t(uint32_t(s.profile[5]) & 0x0000FFFFu);
    }

    // Section 11: look lists.
    for (SSaveSlotData& s : out.slots) {
        s.looks.clear();
        // Before 2045 there was one look, kept in the profile. It becomes the first entry and a
        // default look the second.
        if (p.v < 2045) {
            SUnitLook first;
            first.colourVariant = s.profile[2];
            first.hairColour = s.profile[3];
            first.hat = s.profile[4];
            s.looks.push_back(first);
            s.looks.push_back(SUnitLook());
            continue;
        }
        // A used slot older than 1700 in a newer file has no look list; it still gets the two
        // looks below, since every user of the image takes the first two for granted.
        const bool stored = s.header.Used() && SlotVersion(s) >= 1700;
        // The count exists only for slots that have a list; reading it for the others would eat
        // bytes of the next slot.
        uint16_t n = stored ? r.ReadU16() : 0;
        // Three 4-byte fields make 12 bytes; extraValue and pose bring a look to 20 from 2060 on.
        // WriteLook follows the same split.
        uint64_t lookBytes = p.v < 2060 ? 12 : 20;
        if (!r.Fits(n, lookBytes))
            return false;
        int32_t unit = s.profile[1];
        for (uint16_t i = 0; i < n; ++i) {
            SUnitLook look;
            look.colourVariant = r.ReadI32();
            look.hairColour = r.ReadI32();
            look.hat = r.ReadI32();
            if (p.v >= 2060) {
                look.extraValue = r.ReadI32();
                look.pose = r.ReadI32();
            }
            // Values that do not suit the current unit fall back to defaults. Colour is checked
            // first, because the later checks are given the corrected colour. Raw looks stay
            // untouched, as they are written back to the file.
            if (!p.raw) {
                if (!Game_IsLookColourValid(unit, look.colourVariant))
                    look.colourVariant = 0;
                if (!Game_IsLookHairColourValid(unit, look))
                    look.hairColour = -1;
                if (!Game_IsLookHatValid(unit, look.colourVariant, look.hat))
                    look.hat = -1;
                if (!Game_IsLookOutfitValid(unit, look))
                    look.extraValue = 0;
            }
            s.looks.push_back(look);
        }
        if (!p.raw && unit != 0)
            while (s.looks.size() < 2)
                s.looks.push_back(SUnitLook());
    }
    // Single reads above are not tested one by one; running past the end is caught here.
    return !r.Short();
}

// XOR undoes itself, so the encoder applies the same mask to write the byte.
int8_t Masked(CSaveReader& r, uint8_t mask)
{
    return int8_t(r.ReadU8() ^ mask);
}

// Clears ok on failure but never sets it, so a caller can read several lists in a row and test
// once afterwards.
std::vector<uint16_t> ReadU16List(CSaveReader& r, bool& ok)
{
    std::vector<uint16_t> list;
    uint16_t n = r.ReadU16();
    if (!r.Fits(n, 2)) {
        ok = false;
        return list;
    }
    list.resize(n);
    for (uint16_t& x : list)
        x = r.ReadU16();
    return list;
}

// Changes the event in the registry directly, not in the copy of the image, which is why
// ParseBytes takes a snapshot first. An id without an event reads nothing, and WriteEvent skips it
// in the same way.
void ReadEvent(CSaveReader& r, int id, int gate, int v)
{
    CQZAEvent* event = Season_GetEventById(id);
    if (!event)
        return;
    if (v >= gate)
        event->Load(r, v);
    else
        event->Reset(false, -1);
}

// Step 16: the shared block, item by item, into `t` (the caller's copy of the image).
bool ReadShared(SParse& p, SSaveFileSlots& slots, SSaveData& t, SDailyChallenge* challenges)
{
    // Items stand in file order and each must consume exactly what Game_EncodeSaveFile writes for
    // the same version. Fix-ups that depend on earlier items, such as the unlock marks, have to
    // stay behind them. Returns false when a count does not fit or the data ends early; `t` may
    // then be half filled.
    CSaveReader& r = p.r;
    const int v = p.v;
    const uint8_t fm = p.fileMask;
    bool ok = true;

    // S1 HairColourUnlocks.
    for (int u = 0; u < kUnitSaveIndexCount; ++u) {
        int8_t* bytes = t.HairColourUnlocks[u];
        if (v < 1700 || !HairUnitPresent(u, v)) {
            for (int j = 0; j < kHairColourBytes; ++j)
                bytes[j] = Game_SaveFiller();
            continue;
        }
        int stored = HairBytesStored(v);
        // The keystream index moves on by four per unit, so records wider than four bytes overlap
        // in it: unit 1 byte 4 and unit 2 byte 0 both use index 8. Reader and encoder must keep
        // this formula.
        for (int j = 0; j < stored; ++j)
            bytes[j] = Masked(r, uint8_t(Game_SaveKeystreamA(4 * u + j) ^ fm));
        // Files of 2088 to 2144 store nine bytes per unit, so the remaining ones are filled here.
        if (v >= 2088 && v <= 2144)
            for (int j = 9; j < kHairColourBytes; ++j)
                bytes[j] = Game_SaveFiller();
    }
    // S2 ColourUnlocks.
    for (int rec = 0; rec < kColourRecords; ++rec) {
        int8_t* bytes = t.ColourUnlocks[rec];
        // A record the file lacks entirely gets the colour mark in byte 0 and filler elsewhere. A
        // record that is merely shorter, such as 11 bytes before 1910, gets filler for its missing
        // tail.
        int stored = v >= 1750 ? ColourBytesStored(rec, v) : 0;
        for (int j = 0; j < kColourRecordBytes; ++j) {
            if (j < stored)
                bytes[j] = Masked(r, uint8_t(Game_SaveKeystreamA(4 * rec + j) ^ fm));
            else
                bytes[j] = (j == 0 && stored == 0) ? savemark::kColour : Game_SaveFiller();
        }
    }
    // S3, S4.
    if (v >= 1770) {
        // Both marks of a pair share one key. The encoder writes them under the same 1770 gate.
        t.UnlockMark1 = Masked(r, fm ^ savekeys::kM1);
        t.UnlockMark2 = Masked(r, fm ^ savekeys::kM1);
    } else {
        t.UnlockMark1 = 0;
        t.UnlockMark2 = Game_SaveFiller();
    }
    if (v >= 1820) {
        t.UnlockMark3 = Masked(r, fm ^ savekeys::kM2);
        t.UnlockMark4 = Masked(r, fm ^ savekeys::kM2);
    } else {
        t.UnlockMark3 = 0;
        t.UnlockMark4 = Game_SaveFiller();
    }
    // S5 FieldUnlocks.
    for (int i = 0; i < kFieldUnlockBytes; ++i)
        t.FieldUnlocks[i] = v >= 1820 ? Masked(r, Game_SaveKeystreamB(i)) : Game_SaveFiller();
    // These four fields are unlocked whatever the file says, so the loop has to follow the one
    // that reads the bytes.
    for (int i : {0, 2, 4, 5})
        t.FieldUnlocks[i] = savemark::kField;
    // S6.
    if (v >= 1910) {
        t.UnlockMark5 = Masked(r, fm ^ savekeys::kM3);
        t.UnlockMark6 = Masked(r, fm ^ savekeys::kM3);
    } else {
        t.UnlockMark5 = Game_SaveFiller();
        t.UnlockMark6 = Game_SaveFiller();
    }
    // One mark unlocks a whole column: mark 5 sets colour byte 11 in every record, mark 6 sets
    // byte 12. This must run after S2, which fills those bytes from the file.
    if (t.UnlockMark5 == savemark::kMark56)
        for (auto& rec : t.ColourUnlocks)
            rec[11] = savemark::kColour;
    if (t.UnlockMark6 == savemark::kMark56)
        for (auto& rec : t.ColourUnlocks)
            rec[12] = savemark::kColour;
    // S7 UnitExtraUnlocks.
    for (int u = 0; u < kUnitSaveIndexCount; ++u)
        t.UnitExtraUnlocks[u] = (v >= 2041 && LaterUnitPresent(u, 33, v))
                                    ? Masked(r, uint8_t(Game_SaveKeystreamB(u % 5) ^ fm))
                                    : Game_SaveFiller();
    // S8..S10 random filters.
    if (v >= 1980) {
        // Fields, field events, units: the order is fixed by the file, and one test of ok covers
        // the three lists.
        t.RandomFilterFields = ReadU16List(r, ok);
        t.RandomFilterFieldEvents = ReadU16List(r, ok);
        t.RandomFilterUnits = ReadU16List(r, ok);
        if (!ok)
            return false;
    } else {
        t.RandomFilterFields.clear();
        t.RandomFilterFieldEvents.clear();
        t.RandomFilterUnits.clear();
    }
    // S11.
    if (v >= 1981) {
        t.UnlockWord1 = r.ReadI16();
        t.UnlockWord2 = r.ReadI16();
    } else {
        t.UnlockWord1 = t.UnlockWord2 = 0;
    }
    // S12 HatUnlocks.
    const int hatStored = HatBytesStored(v);
    for (int u = 0; u < kUnitSaveIndexCount; ++u) {
        int8_t* bytes = t.HatUnlocks[u];
        // Units up to index 29 have hat bytes from 1999 on, later ones by intro version. How many
        // bytes a unit has comes from HatBytesStored and is the same for all units of a file.
        bool present = v >= 1999 && LaterUnitPresent(u, 29, v);
        for (int j = 0; j < kHatBytes; ++j)
            bytes[j] = (present && j < hatStored) ? Masked(r, uint8_t(Game_SaveKeystreamB(4 * u + j) ^ fm))
                                                  : Game_SaveFiller();
        // Hat byte 5 is stored from 2025 on; before that its state follows from unlock mark 2.
        if (present && v < 2025)
            bytes[5] = t.UnlockMark2 == savemark::kMark2 ? savemark::kHat : Game_SaveFiller();
    }
    if (t.UnlockMark4 == savemark::kMark4)
        for (auto& unit : t.HatUnlocks)
            unit[0] = savemark::kHat;
    if (v >= 1999) {
        // For these hat bytes the first unit speaks for everyone: if its mark is set, the whole
        // column is set. This also reaches units whose own bytes the file does not hold.
        for (int j : {3, 4, 9, 11, 16})
            if (t.HatUnlocks[0][j] == savemark::kHat)
                for (auto& unit : t.HatUnlocks)
                    unit[j] = savemark::kHat;
        if (t.UnlockMark2 == savemark::kMark2)
            for (auto& unit : t.HatUnlocks)
                unit[5] = savemark::kHat;
    }
    // S13.
    t.UnlockMark7 = v >= 2014 ? Masked(r, fm ^ savekeys::kM4) : Game_SaveFiller();
    // S14, S15 owned dice and home marks.
    auto readOwned = [&](std::vector<SOwnedItemEntry>& list, uint16_t countMask) {
        // An entry takes three bytes, a 16-bit id and a masked check byte. The count has a mask of
        // its own per list, so it must be unmasked before the Fits test. The check byte is
        // unmasked here but not compared.
        list.clear();
        uint16_t n = uint16_t(r.ReadU16() ^ countMask);
        if (!r.Fits(n, 3)) {
            ok = false;
            return;
        }
        for (uint16_t i = 0; i < n; ++i) {
            SOwnedItemEntry e;
            e.id = r.ReadU16();
            e.checkByte = uint8_t(r.ReadU8() ^ savekeys::kOwnedCheckByteMask);
            list.push_back(e);
        }
    };
    if (v >= 2016) {
        readOwned(t.OwnedDice, savekeys::kDiceCountMask);
    } else {
        t.OwnedDice.clear();
        // Dice are not granted at this point, since the marks that decide it are still in the
        // copy.
        p.diceMigration = true;
    }
    if (v >= 2060)
        readOwned(t.OwnedHomeMarks, savekeys::kHomeMarkCountMask);
    else
        t.OwnedHomeMarks.clear();
    if (!ok)
        return false;
    // S16..S18.
    t.UnlockMark8 = v >= 2017 ? r.ReadI8() : Game_SaveFiller();
    t.ShopCurrency2 = v >= 2026 ? int32_t(r.ReadU32() ^ Game_SaveKeystreamB(7)) : 0;
    // Files before 2027 get 5 for each unit whose hat byte 6 is set, with a cap of 999: a stored
    // 990 and three such units make 1005, which becomes 999.
    if (v < 2027) {
        for (auto& unit : t.HatUnlocks)
            if (unit[6] == savemark::kHat)
                t.ShopCurrency2 += 5;
        if (t.ShopCurrency2 > 999)
            t.ShopCurrency2 = 999;
    }
    t.ShopCurrency3 = v >= 2041 ? int32_t(r.ReadU32() ^ Game_SaveKeystreamB(9)) : 0;
    // S19 daily challenges.
    if (v >= 2060) {
        for (int slot = 0; slot < 3; ++slot) {
            using namespace savekeys;
            // The kind is stored plain and the other words are masked with two alternating keys.
            // Words that came with later versions get neutral values when absent: no second unit,
            // fields -1, cards 0.
            int32_t kind = r.ReadI32();
            int32_t goal = int32_t(r.ReadU32() ^ kChallengeA);
            int32_t progress = int32_t(r.ReadU32() ^ kChallengeB);
            int32_t unitA = int32_t(r.ReadU32() ^ kChallengeA);
            int32_t unitB = v >= 2067 ? int32_t(r.ReadU32() ^ kChallengeB) : 0;
            int32_t fieldA = -1, fieldB = -1, cardA = 0, cardB = 0;
            if (v >= 2113) {
                fieldA = int32_t(r.ReadU32() ^ kChallengeA);
                fieldB = int32_t(r.ReadU32() ^ kChallengeB);
                cardA = int32_t(r.ReadU32() ^ kChallengeA);
                cardB = int32_t(r.ReadU32() ^ kChallengeB);
            }
            // The low 32 bits of the time, taken as unsigned (good until 2106).
            int64_t time = int64_t(uint32_t(r.ReadU32() ^ kChallengeB));
            // The claimed word has a key per slot. The value 1 means claimed and anything else
            // does not; the encoder writes 4 for an open challenge.
            uint32_t claimed = r.ReadU32() ^ Game_SaveKeystreamB(slot);
            // Order matters: in files of 2060 to 2062 kind 7 turns into 100 first, so it no longer
            // matches the last test. The goal of 15 thus reaches kind 7 of versions 2063 to 2066
            // only.
            if (v < 2063 && kind == 7)
                kind = 100;
            if (v < 2067 && kind == 6)
                goal = 250;
            if (v < 2067 && kind == 7)
                goal = 15;
            challenges[slot] = Shop_MakeDailyChallenge(kind, goal, time, unitA, unitB, fieldA, fieldB, cardA,
                                                       cardB, progress, claimed == 1);
        }
    }
    // S20 PoseUnlocks.
    for (int u = 0; u < kUnitSaveIndexCount; ++u) {
        int8_t* bytes = t.PoseUnlocks[u];
        // Units without stored poses get the mark in byte 0 and filler in the rest. The key
        // depends on the byte alone, not on the unit or the file mask.
        bool present = v >= 2060 && LaterUnitPresent(u, 36, v);
        for (int j = 0; j < kPoseBytes; ++j) {
            if (present)
                bytes[j] = Masked(r, Game_SaveKeystreamB(j));
            else
                bytes[j] = j == 0 ? savemark::kPose : Game_SaveFiller();
        }
    }
    // S21..S25.
    t.Vorns = v >= 2060 ? int32_t(r.ReadU32() ^ savekeys::kM5) : 0;
    t.ChallengeLevel = v >= 2063 ? int32_t(r.ReadU32() ^ savekeys::kM6) : 0;
    t.KnockoutCount = v >= 2088 ? int32_t(r.ReadU32() ^ Game_SaveKeystreamB(11)) : 0;
    // In these versions a knockout count above 8 also stands for hair byte 8 of unit 20005, so the
    // mark is set from it. The roster lookup is range-checked before it is used as an index.
    if (v >= 2088 && v <= 2144 && t.KnockoutCount > 8) {
        int r20005 = Text_GetUnitRosterIndex(20005);
        if (r20005 >= 0 && r20005 < kUnitSaveIndexCount)
            t.HairColourUnlocks[r20005][8] = savemark::kHair;
    }
    // These two versions have hair byte 8 taken back from every unit except index 23, with 60
    // Vorns in return for each set mark. The cap is applied at each step: 960 + 60 gives 999. The
    // Vorns must have been read before this point.
    if (v == 2088 || v == 2089) {
        for (int u = 0; u < kUnitSaveIndexCount; ++u) {
            if (u == 23)
                continue;
            if (t.HairColourUnlocks[u][8] == savemark::kHair) {
                t.Vorns += 60;
                if (t.Vorns > 999)
                    t.Vorns = 999;
            }
            t.HairColourUnlocks[u][8] = Game_SaveFiller();
        }
    }
    if (v >= 2096) {
        t.KnockoutPoints = int32_t(r.ReadU32() ^ savekeys::kM6);
        t.UnlockMark9 = r.ReadI8();
    }
    if (v >= 2114) {
        t.LegacyEvent5Progress = int32_t(r.ReadU32() ^ savekeys::kM7);
        t.ReservedCounter = int32_t(r.ReadU32() ^ savekeys::kM8);
        t.ResultsCounter = int32_t(r.ReadU32() ^ savekeys::kM9);
    } else {
        t.LegacyEvent5Progress = t.ReservedCounter = t.ResultsCounter = 0;
    }
    // Older files get 6 on top of their counter. Below 2114 there is none, so they start at 6.
    if (v < 2116)
        t.ReservedCounter += 6;
    // S26 last slot.
    t.LastSlot = v >= 2121 ? r.ReadI8() : int8_t(-1);
    // S27, S28 events 1 and 2.
    if (v >= 2122)
        Season_ReadCurrentEventId(r, v);
    ReadEvent(r, 1, 2122, v);
    ReadEvent(r, 2, 2136, v);
    // Files before 2139 carry this unlock under unit 20012; it is passed on to colour record 12.
    if (v < 2139) {
        int r20012 = Text_GetUnitRosterIndex(20012);
        if (r20012 >= 0 && r20012 < kColourRecords && t.ColourUnlocks[r20012][18] == savemark::kSpecialB)
            t.ColourUnlocks[12][18] = savemark::kColour;
    }
    // S29, S30.
    if (v >= 2142)
        t.CoopUnlockMark = r.ReadU8();
    // This flag is not stored. It is worked out from event 3 on each read, so that event has to be
    // loaded first. Progress of 50 or more also sets the co-op mark, whatever the byte before it
    // said.
    t.EventOutfitFlag1 = 0;
    ReadEvent(r, 3, 2146, v);
    if (v >= 2146) {
        if (CQZAEvent* e3 = Season_GetEventById(3)) {
            if (e3->GetProgress() > 49)
                t.CoopUnlockMark = 1;
            if (e3->IsCompleted())
                t.EventOutfitFlag1 = 1;
        }
    }
    // S31.
    if (v >= 2150) {
        t.BattleFeatCount = r.ReadI32();
        t.BattleFeatRewarded = r.ReadU8();
    } else {
        t.BattleFeatCount = 0;
        t.BattleFeatRewarded = 0;
    }
    // S32 pets.
    t.SlotPets.assign(3, -1);
    if (v >= 2160) {
        // The set count, when stored, stands before the three slot pets, so this call cannot move
        // below them.
        int n = PetSetsStored(v, &r);
        for (int32_t& pet : t.SlotPets)
            pet = r.ReadI32();
        // Three slots times n sets of 28 bytes. The product is taken in 64 bits because n can be
        // as large as 0x7FFFFFFF.
        if (!r.Fits(uint64_t(n) * 3, 7 * 4))
            return false;
        for (SSaveSlotData& s : slots.slots) {
            for (int u = 0; u < n; ++u) {
                for (int k = 0; k < kLooksPerSet; ++k) {
                    int32_t pet = r.ReadI32();
                    // Sets beyond the known units are read and dropped, which keeps the reader in
                    // step with the file.
                    if (u < kUnitSaveIndexCount)
                        s.lookSets[size_t(u)].pets[k] = pet;
                }
            }
        }
        // Moves pet ids above 36 down for files older than fromVersion. The two calls build on
        // each other and must run oldest first: id 70 from version 2180 becomes 64 and then 46,
        // from version 2190 it becomes 52.
        auto shiftPets = [&](int fromVersion, int by) {
            if (v >= fromVersion)
                return;
            auto shift = [&](int32_t& pet) {
                if (pet > 36)
                    pet -= by;
            };
            for (int32_t& pet : t.SlotPets)
                shift(pet);
            for (SSaveSlotData& s : slots.slots)
                for (SUnitLookSet& set : s.lookSets)
                    for (int32_t& pet : set.pets)
                        shift(pet);
        };
        shiftPets(2189, 6);
        shiftPets(2206, 18);
    }
    // S33 events 4..7.
    t.EventOutfitFlag2 = 0;
    ReadEvent(r, 4, 2163, v);
    // Before 2168 event 5 has no record of its own; it is rebuilt from the legacy progress word
    // read further up.
    if (v >= 2168) {
        ReadEvent(r, 5, 2168, v);
    } else if (CQZAEvent* e5 = Season_GetEventById(5)) {
        e5->Reset(true, t.LegacyEvent5Progress);
    }
    ReadEvent(r, 6, 2172, v);
    ReadEvent(r, 7, 2185, v);
    // Like the first outfit flag, this one is derived from an event, here event 7, and not stored.
    if (v >= 2185)
        if (CQZAEvent* e7 = Season_GetEventById(7))
            t.EventOutfitFlag2 = e7->IsCompleted() ? 1 : 0;
    // S34..S37.
    if (v >= 2198)
        Game_ReadUnitDeckGrid(r, v, t);
    ReadEvent(r, 8, 2199, v);
    t.GalleryUnlockFlag = v >= 2215 ? r.ReadU8() : 0;
    ReadEvent(r, 9, 2220, v);
    // Also catches a bad deck grid, which has no return value and reports through MarkShort.
    return !r.Short();
}

// The events' records as they are now, to put them back after a read that must not change them.
std::string SnapshotEvents()
{
    // Holds the current event id and events 1 to 9, the same set ReadShared can change.
    // RestoreEvents reads them back in this order; a new event id has to be added to both loops.
    CSaveWriter w;
    Season_WriteCurrentEventId(w);
    for (int id = 1; id <= 9; ++id)
        if (CQZAEvent* e = Season_GetEventById(id))
            e->Save(w);
    return w.Bytes();
}

void RestoreEvents(const std::string& snapshot)
{
    CSaveReader r(snapshot);
    Season_ReadCurrentEventId(r, kSaveVersion);
    for (int id = 1; id <= 9; ++id)
        if (CQZAEvent* e = Season_GetEventById(id))
            e->Load(r, kSaveVersion);
}

// Commits the shared block and nothing else: per-slot fields such as name, cards and decks come
// from Game_ApplySaveSlot. A new shared field needs a line here too, or it is parsed and then
// lost.
void CopyShared(const SSaveData& from, SSaveData& to)
{
    std::memcpy(to.ColourUnlocks, from.ColourUnlocks, sizeof to.ColourUnlocks);
    std::memcpy(to.HairColourUnlocks, from.HairColourUnlocks, sizeof to.HairColourUnlocks);
    std::memcpy(to.HatUnlocks, from.HatUnlocks, sizeof to.HatUnlocks);
    std::memcpy(to.UnitExtraUnlocks, from.UnitExtraUnlocks, sizeof to.UnitExtraUnlocks);
    std::memcpy(to.FieldUnlocks, from.FieldUnlocks, sizeof to.FieldUnlocks);
    std::memcpy(to.PoseUnlocks, from.PoseUnlocks, sizeof to.PoseUnlocks);
    to.UnlockMark1 = from.UnlockMark1;
    to.UnlockMark2 = from.UnlockMark2;
    to.UnlockMark3 = from.UnlockMark3;
    to.UnlockMark4 = from.UnlockMark4;
    to.UnlockMark5 = from.UnlockMark5;
    to.UnlockMark6 = from.UnlockMark6;
    to.UnlockMark7 = from.UnlockMark7;
    to.UnlockMark8 = from.UnlockMark8;
    to.UnlockMark9 = from.UnlockMark9;
    to.RandomFilterUnits = from.RandomFilterUnits;
    to.RandomFilterFieldEvents = from.RandomFilterFieldEvents;
    to.RandomFilterFields = from.RandomFilterFields;
    to.UnlockWord1 = from.UnlockWord1;
    to.UnlockWord2 = from.UnlockWord2;
    to.OwnedDice = from.OwnedDice;
    to.OwnedHomeMarks = from.OwnedHomeMarks;
    to.ShopCurrency2 = from.ShopCurrency2;
    to.ShopCurrency3 = from.ShopCurrency3;
    to.SlotPets = from.SlotPets;
    to.Vorns = from.Vorns;
    to.ChallengeLevel = from.ChallengeLevel;
    to.KnockoutCount = from.KnockoutCount;
    to.KnockoutPoints = from.KnockoutPoints;
    to.LegacyEvent5Progress = from.LegacyEvent5Progress;
    to.ReservedCounter = from.ReservedCounter;
    to.ResultsCounter = from.ResultsCounter;
    to.LastSlot = from.LastSlot;
    to.CoopUnlockMark = from.CoopUnlockMark;
    to.EventOutfitFlag1 = from.EventOutfitFlag1;
    to.BattleFeatCount = from.BattleFeatCount;
    to.BattleFeatRewarded = from.BattleFeatRewarded;
    to.EventOutfitFlag2 = from.EventOutfitFlag2;
    to.CoopDecks = from.CoopDecks;
    to.GalleryUnlockFlag = from.GalleryUnlockFlag;
}

// The shared-block fields of the image, copied out so that a failed read leaves the image as it was.
struct SSharedCopy {
    SSaveData data;
    SDailyChallenge challenges[3];
};

// Broken covers data that ends early or has impossible counts. A mere check byte mismatch still
// ends as Ok, with info.damaged set.
enum class EParse { NoFile, Ok, Broken, TooNew };

void EmptyOutputs(SSaveFileSlots& out)
{
    for (SSaveSlotData& s : out.slots)
        DefaultSlot(s);
}

std::string TooNewText(int id, const char* fallback)
{
    auto it = g_SaveErrorTexts.find(id);
    return it == g_SaveErrorTexts.end() || it->second.empty() ? std::string(fallback) : it->second;
}

// Returns to the caller if the handler does, or if none is set, so callers need a path of their
// own after it.
void ReportTooNew()
{
    std::string message = TooNewText(850, "Your save file appears to be from a later version than your current copy of "
                                          "the game! Please update to the latest version to continue playing! The "
                                          "game will now close!");
    std::string caption = TooNewText(849, "Error");
    if (g_SaveTooNewHandler)
        g_SaveTooNewHandler(message, caption);
}

// One parse of the file bytes; shared results go to `copy`, not yet to the image. Events are
// loaded into the registry; after a raw or failed parse they are put back as they were.
struct SFullParse {
    // Must stay declared before info, whose reference is bound to it. A copied SFullParse would
    // still refer to the reader of its source, so pass it by reference.
    CSaveReader reader;
    SParse info{reader};
    SSaveFileSlots slots;
    SSharedCopy copy;
    EParse result = EParse::NoFile;
};

void ParseBytes(const std::string& bytes, bool raw, SFullParse& out)
{
    out.reader = CSaveReader(bytes);
    out.info.raw = raw;
    // Starting from the current image lets fields that the file's version lacks keep their present
    // values. The challenges below start from the current ones for the same reason.
    out.copy.data = g_SaveData;
    for (int i = 0; i < 3; ++i)
        out.copy.challenges[i] = g_DailyChallenges[i];
    bool ok = ReadSlots(out.info, out.slots);
    // Leaves before any event is touched, so nothing needs restoring on this path.
    if (out.info.tooNew) {
        out.result = EParse::TooNew;
        return;
    }
    std::string snapshot = SnapshotEvents();
    if (ok)
        ok = ReadShared(out.info, out.slots, out.copy.data, out.copy.challenges);
    // After a successful full parse the loaded events stay in the registry. A caller that wants
    // the slots alone must restore them itself, as Game_DecodeSaveFile does.
    if (!ok || raw)
        RestoreEvents(snapshot);
    out.result = ok ? EParse::Ok : EParse::Broken;
}

} // namespace

// Replaceable hook. The default shows the message and ends the program, so with it ReportTooNew
// does not come back.
SaveTooNewFn g_SaveTooNewHandler = ShowTooNewAndExit;

int32_t SSaveSlotHeader::I32(int offset) const
{
    return LoadI32(bytes + offset);
}

void SSaveSlotHeader::SetI32(int offset, int32_t value)
{
    StoreI32(bytes + offset, value);
}

// The nine words follow the field order of the C library's struct tm.
SPlayTime SSaveSlotHeader::PlayTime() const
{
    SPlayTime t;
    t.seconds = I32(56);
    t.minutes = I32(60);
    t.hours = I32(64);
    t.dayOfMonth = I32(68);
    t.month = I32(72);
    t.year = I32(76);
    t.dayOfWeek = I32(80);
    t.dayOfYear = I32(84);
    t.daylightSaving = I32(88);
    return t;
}

// The id fills the first four of the entry's eight bytes; byte 5 is the check byte. In a raw slot
// the id returned is still masked.
int32_t SOwnedCardEntry::CardId() const
{
    return LoadI32(bytes);
}

void SOwnedCardEntry::SetCardId(int32_t id)
{
    StoreI32(bytes, id);
}

int32_t SObtainedCardEntry::CardId() const
{
    return LoadI32(bytes);
}

void SObtainedCardEntry::SetCardId(int32_t id)
{
    StoreI32(bytes, id);
}

// Index 0 is the card id, 1 the countdown and 2 the value. The next word starts with the check
// byte at offset 12.
int32_t SObtainedCardEntry::Word(int index) const
{
    return LoadI32(bytes + 4 * index);
}

void SObtainedCardEntry::SetWord(int index, int32_t value)
{
    StoreI32(bytes + 4 * index, value);
}

// Loads the shared block into g_SaveData and hands the slots out unmasked. The result is true on
// every path, including a missing, damaged or too new file, so callers learn what they got from
// the used flags.
bool Game_ReadSaveFile(SSaveFileSlots& out)
{
    g_SaveData.SelectedPet = -1;
    EmptyOutputs(out);
    std::string bytes;
    bool exists = false;
    if (!Game_ReadWholeFile(SavePath(kSaveName), bytes, &exists)) {
        if (exists)
            Eng_DebugLog("Save file %s cannot be read.\n", SavePath(kSaveName).c_str());
        return true;
    }

    SFullParse parse;
    ParseBytes(bytes, false, parse);
    if (parse.result == EParse::TooNew) {
        ReportTooNew();
        return true;
    }
    if (parse.result == EParse::Broken) {
        // Nothing of a damaged file is used: three empty slots and the no-file state.
        Eng_DebugLog("Save file %s is damaged; it reads as empty.\n", SavePath(kSaveName).c_str());
        Game_ResetSharedSaveData();
        return true;
    }

    // Reached only after a complete parse, so a file that fails halfway does not leave a mixture
    // in the image.
    CopyShared(parse.copy.data, g_SaveData);
    for (int i = 0; i < 3; ++i)
        g_DailyChallenges[i] = parse.copy.challenges[i];
    // Has to follow CopyShared, since the marks are tested in the image. Mark 4 gives dice 2 and
    // 1, mark 7 gives dice 3. The sort below then covers the added dice as well.
    if (parse.info.diceMigration) {
        if (g_SaveData.UnlockMark4 == savemark::kMark4) {
            Shop_AddDice({2, Shop_GetDiceCheckByte(2), 0});
            Shop_AddDice({1, Shop_GetDiceCheckByte(1), 0});
        }
        if (g_SaveData.UnlockMark7 == savemark::kMark7)
            Shop_AddDice({3, Shop_GetDiceCheckByte(3), 0});
    }
    Shop_SortDiceList();
    // The marks too, so that a stored list without the default mark still owns it.
    Shop_SortHomeMarkList();
    out = parse.slots;

    // Version backups of an older file, before anything writes over it.
    for (const SVersionBackup& b : Game_ListVersionBackups(parse.info.v, parse.info.markerPresent)) {
        if (b.programFolder)
            Game_CopyFileAtomically(SavePath(kSaveName), SavePath(b.name.c_str()));
        if (b.backupFolder)
            Game_CopyToBackupFolder(SavePath(kSaveName), b.name);
    }

    // A wrong check byte hides all three slots but keeps the shared block that was just loaded.
    // The test stands after the version backups, so those copies are still made.
    if (parse.info.damaged)
        for (SSaveSlotData& s : out.slots)
            s.header.SetUsed(false);
    return true;
}

// Decodes bytes from memory. A raw pass first settles whether the layout holds; a full request
// then parses again with unmasking. When a check byte fails, the result is Damaged but `out` still
// holds the decoded slots; in the other failure cases it holds empty ones.
ESaveDecode Game_DecodeSaveFile(const std::string& bytes, bool raw, SSaveFileSlots& out)
{
    EmptyOutputs(out);
    std::string snapshot = SnapshotEvents();
    SFullParse parse;
    ParseBytes(bytes, true, parse);
    if (!raw && parse.result == EParse::Ok) {
        // The full form: a second pass that unmasks and checks, events put back afterwards.
        SFullParse full;
        ParseBytes(bytes, false, full);
        RestoreEvents(snapshot);
        out = full.slots;
        return full.info.damaged ? ESaveDecode::Damaged : ESaveDecode::Ok;
    }
    if (parse.result == EParse::TooNew)
        return ESaveDecode::TooNew;
    if (parse.result != EParse::Ok)
        return ESaveDecode::Damaged;
    out = parse.slots;
    return ESaveDecode::Ok;
}

// Returns the slots still masked. No file counts as success with three empty slots; an unreadable,
// broken or too new file returns false.
bool Game_ReadSaveSlotsRaw(SSaveFileSlots& out)
{
    EmptyOutputs(out);
    std::string bytes;
    bool exists = false;
    if (!Game_ReadWholeFile(SavePath(kSaveName), bytes, &exists))
        return !exists;
    SFullParse parse;
    ParseBytes(bytes, true, parse);
    if (parse.result != EParse::Ok)
        return false;
    out = parse.slots;
    return true;
}

// Reads the three headers alone, without the version test or the card checks of a full parse. They
// go into a local array first, so a short file cannot leave some headers filled and others empty.
bool Game_ReadSaveSlotHeaders(SSaveSlotHeader (&headers)[kSaveSlots])
{
    for (SSaveSlotHeader& h : headers)
        h = SSaveSlotHeader();
    std::string bytes;
    if (!Game_ReadWholeFile(SavePath(kSaveName), bytes)) {
        Game_ResetSharedSaveData();
        return true;
    }
    CSaveReader r(bytes);
    SSaveSlotHeader read[kSaveSlots];
    for (SSaveSlotHeader& h : read) {
        r.ReadBytes(h.bytes, kHeaderBytes);
        h.SetI32(36, h.I32(36) ^ h.MaskWord());
        h.SetI32(40, h.I32(40) ^ h.MaskWord());
    }
    if (r.Short())
        return true; // a file too short for its headers shows three empty slots
    for (int i = 0; i < kSaveSlots; ++i)
        headers[i] = read[i];
    return true;
}

// Expects a slot from a full parse, because card ids are taken as plain values. Game_ReadSaveFile
// must have run before, since the selected pet comes from the shared SlotPets. A slot that is
// unused or out of range returns false with the image unchanged.
bool Game_ApplySaveSlot(int slot, const SSaveSlotData& data)
{
    if (!data.header.Used() || slot < 0 || slot >= kSaveSlots)
        return false;
    SSaveData& d = g_SaveData;
    d.SlotIndex = slot;
    d.HeaderReserved = data.header.Reserved();
    std::memcpy(d.PlayerName, data.header.Name(), 10);
    d.StartingUnit = data.header.StartingUnit();
    d.Stars = data.header.Stars();
    d.MatchesPlayed = data.header.MatchesPlayed();
    d.PlayTime = data.header.PlayTime();
    for (int i = 0; i < kStageNoticeOnceBytes; ++i)
        d.StageNoticeOnce[i] = data.header.bytes[kStageNoticeOnceAt[i]];
    // The image is in the current layout from here on, so the next save raises this slot, and with
    // it the file's V, to kSaveVersion.
    d.SaveVersion = kSaveVersion;
    // Start of the stretch that Game_WriteSaveFile adds to the play time.
    d.LastTimeStamp = int64_t(std::time(nullptr));
    d.OwnedCards.clear();
    for (const SOwnedCardEntry& e : data.owned)
        d.OwnedCards.push_back(e.CardId());
    d.ObtainedCards.clear();
    for (const SObtainedCardEntry& e : data.obtained)
        d.ObtainedCards.push_back({e.Word(0), e.Word(1), e.Word(2)});
    d.StageProgress = data.stages;
    d.UnitDecks = data.decks;
    // The resize guarantees the fixed record count that code indexing the decks relies on.
    d.UnitDecks.resize(kUnitDeckRecords);
    // The match reads the difficulty as one of four; a file's other value becomes the nearest.
    d.CampaignDifficulty =
        std::clamp(data.profile[0], int32_t(CAMPAIGN_DIFFICULTY_CASUAL), int32_t(CAMPAIGN_DIFFICULTY_EXTREME));
    if (d.CampaignDifficulty != data.profile[0])
        Eng_DebugLog("The save's campaign difficulty %d is not one of 0 to 3: %d is used.\n", data.profile[0],
                     d.CampaignDifficulty);
    d.CurrentUnit = data.profile[1];
    d.LegacyLookColour = data.profile[2];
    d.LegacyLookHair = data.profile[3];
    d.LegacyLookHat = data.profile[4];
    // Splits the packed word: 0x00020005 gives dice 5 and home mark 2. The unsigned type keeps the
    // right shift from dragging a sign bit along.
    d.SelectedDice = int16_t(uint32_t(data.profile[5]) & 0xFFFF);
    d.SelectedHomeMark = int16_t(uint32_t(data.profile[5]) >> 16);
    d.ProfileReserved1 = data.profile[6];
    d.ProfileReserved2 = data.profile[7];
    d.ProfileReserved3 = data.profile[8];
    d.UnitLooks = data.looks;
    d.UnitLookSets = data.lookSets;
    d.UnitLookSets.resize(kUnitSaveIndexCount);
    d.SelectedPet = size_t(slot) < d.SlotPets.size() ? d.SlotPets[size_t(slot)] : -1;
    Game_CheckSavedPetChoice();
    return true;
}

// An index out of range still loads the shared block before it returns false. An unused slot is
// turned down by Game_ApplySaveSlot.
bool Game_LoadSaveSlot(int slot)
{
    SSaveFileSlots slots;
    Game_ReadSaveFile(slots);
    if (slot < 0 || slot >= kSaveSlots)
        return false;
    return Game_ApplySaveSlot(slot, slots.slots[slot]);
}

// Builds the masked form of a slot, the same form a raw parse yields, so new and carried-over
// slots can go to the encoder together. The mask word and mask byte stand in the header unmasked,
// as the reader needs them to undo the rest.
SSaveSlotData Game_MakeStoredSlot(const SSaveData& image, int32_t maskWord, uint8_t maskByte)
{
    SSaveSlotData s;
    SSaveSlotHeader& h = s.header;
    h.SetI32(0, image.SaveVersion);
    h.bytes[4] = 1;
    std::memcpy(h.bytes + 5, image.PlayerName, 10);
    h.SetI32(20, image.StartingUnit);
    h.SetI32(24, image.HeaderReserved);
    h.SetI32(28, maskWord);
    h.bytes[32] = maskByte;
    h.SetI32(36, image.Stars ^ maskWord);
    h.SetI32(40, int32_t(image.OwnedCards.size()) ^ maskWord);
    h.SetI32(44, int32_t(image.ObtainedCards.size()));
    h.SetI32(48, int32_t(image.StageProgress.size()));
    h.SetI32(52, image.MatchesPlayed);
    for (int i = 0; i < kStageNoticeOnceBytes; ++i)
        h.bytes[kStageNoticeOnceAt[i]] = image.StageNoticeOnce[i];
    // Only hours, minutes and seconds are kept; the date fields are written as 0 and the daylight
    // saving word as -1.
    const int32_t time[9] = {image.PlayTime.seconds, image.PlayTime.minutes, image.PlayTime.hours, 0, 0, 0, 0, 0, -1};
    for (int i = 0; i < 9; ++i)
        h.SetI32(56 + 4 * i, time[i]);

    for (int32_t card : image.OwnedCards) {
        SOwnedCardEntry e;
        e.SetCardId(card ^ maskWord);
        // Computed from the plain card id and then masked, the reverse of the check in ReadSlots.
        e.bytes[5] = uint8_t(Game_GetOwnedCardCheckByte(card) ^ maskByte);
        s.owned.push_back(e);
    }
    for (const SObtainedCard& c : image.ObtainedCards) {
        SObtainedCardEntry e;
        e.SetCardId(c.cardId ^ maskWord);
        e.SetWord(1, c.countdown);
        e.SetWord(2, c.value);
        e.bytes[12] = uint8_t(Game_GetObtainedCardCheckByte(c.cardId) ^ maskByte);
        s.obtained.push_back(e);
    }
    for (const SStageProgress& st : image.StageProgress) {
        // The old list is derived from the mark: 5 gives cleared, 4 does not. Both lists get one
        // entry per stage, so a single header count fits both.
        s.oldStages.push_back({st.stageId, uint8_t(st.mark > 4 ? 1 : 0)});
        s.stages.push_back(st);
    }
    s.decks = image.UnitDecks;
    s.decks.resize(kUnitDeckRecords);
    s.lookSets = image.UnitLookSets;
    s.lookSets.resize(kUnitSaveIndexCount);
    // Same word order as Game_ApplySaveSlot reads. In word 5 both halves are cut to 16 bits first;
    // without that, a dice value of -1 would overwrite the home mark half with ones.
    const int32_t profile[9] = {image.CampaignDifficulty,
                                image.CurrentUnit,
                                image.LegacyLookColour,
                                image.LegacyLookHair,
                                image.LegacyLookHat,
                                int32_t((uint32_t(uint16_t(image.SelectedHomeMark)) << 16) | uint16_t(image.SelectedDice)),
                                image.ProfileReserved1,
                                image.ProfileReserved2,
                                image.ProfileReserved3};
    std::memcpy(s.profile, profile, sizeof profile);
    s.looks = image.UnitLooks;
    return s;
}

namespace {

void WriteLook(CSaveWriter& w, const SUnitLook& look, bool full)
{
    w.WriteI32(look.colourVariant);
    w.WriteI32(look.hairColour);
    w.WriteI32(look.hat);
    if (full) {
        w.WriteI32(look.extraValue);
        w.WriteI32(look.pose);
    }
}

// Writes nothing below the gate; ReadEvent does not expect bytes there and resets the event
// instead.
void WriteEvent(CSaveWriter& w, int id, int gate, int v)
{
    if (v < gate)
        return;
    if (CQZAEvent* e = Season_GetEventById(id))
        e->Save(w, v);
}

void WriteOwned(CSaveWriter& w, const std::vector<SOwnedItemEntry>& list, uint16_t countMask)
{
    // The count field has 16 bits. Without the cap 65536 entries would be written with a count of
    // 0, and the reader would take them for the next item.
    size_t n = list.size() > 0xFFFF ? 0xFFFF : list.size();
    w.WriteU16(uint16_t(uint16_t(n) ^ countMask));
    for (size_t i = 0; i < n; ++i) {
        w.WriteU16(uint16_t(list[i].id));
        w.WriteU8(uint8_t(list[i].checkByte ^ savekeys::kOwnedCheckByteMask));
    }
}

void WriteU16List(CSaveWriter& w, const std::vector<uint16_t>& list)
{
    size_t n = list.size() > 0xFFFF ? 0xFFFF : list.size();
    w.WriteU16(uint16_t(n));
    for (size_t i = 0; i < n; ++i)
        w.WriteU16(list[i]);
}

} // namespace

// Turns slots in raw form and the shared image into file bytes, in the layout of the highest used
// version. Event data comes from the registry, not from `t`. Every gate here has its twin in
// ReadSlots or ReadShared, and both sides must change together.
std::string Game_EncodeSaveFile(const SSaveFileSlots& stored, const SSaveData& t,
                                const SDailyChallenge (&challenges)[3], uint8_t fm, bool withMarker)
{
    const int v = ComputeV(stored);
    CSaveWriter w;
    // Section 1, with the counts taken from the lists so that they always agree.
    for (const SSaveSlotData& s : stored.slots) {
        SSaveSlotHeader h = s.header;
        h.SetI32(40, int32_t(s.owned.size()) ^ h.MaskWord());
        h.SetI32(44, int32_t(s.obtained.size()));
        h.SetI32(48, int32_t(s.oldStages.size()));
        w.WriteBytes(h.bytes, kHeaderBytes);
    }
    for (const SSaveSlotData& s : stored.slots)
        for (const SOwnedCardEntry& e : s.owned)
            w.WriteBytes(e.bytes, 8);
    for (const SSaveSlotData& s : stored.slots)
        for (const SObtainedCardEntry& e : s.obtained)
            w.WriteBytes(e.bytes, 16);
    for (const SSaveSlotData& s : stored.slots) {
        for (const SOldStageClear& e : s.oldStages) {
            w.WriteI32(e.stageId);
            w.WriteU8(e.cleared);
            w.WriteZeros(3);
        }
    }
    if (withMarker)
        w.WriteU8(kMarkerByte);
    for (const SSaveSlotData& s : stored.slots) {
        if (!SlotSectionsPresent(s, withMarker))
            continue;
        for (size_t i = 0; i < s.oldStages.size(); ++i) {
            // A missing mark is written as 0 under the old list's id, because the reader expects
            // as many entries here as the header counts.
            const SStageProgress st = i < s.stages.size() ? s.stages[i] : SStageProgress{s.oldStages[i].stageId, 0};
            w.WriteI32(st.stageId);
            w.WriteU8(st.mark);
            w.WriteZeros(3);
        }
    }
    if (v >= 1700)
        w.WriteU8(fm);
    for (const SSaveSlotData& s : stored.slots) {
        if (!SlotSectionsPresent(s, withMarker))
            continue;
        for (int i = 0; i < kUnitDeckRecords; ++i) {
            if (v < 1994 && i >= 30)
                continue;
            // A list that is too short is filled up with default records; the reader takes a fixed
            // number of them and has no count to go by.
            SUnitDeckRecord d = size_t(i) < s.decks.size() ? s.decks[size_t(i)] : Game_MakeDefaultDeckRecord(i);
            w.WriteI32(d.unitId);
            int decks = v < 2024 ? 3 : kDecksPerRecord;
            for (int k = 0; k < decks; ++k) {
                for (int c = 0; c < kCardsPerDeck; ++c) {
                    w.WriteI32(d.cards[k][c]);
                    w.WriteZeros(4);
                }
            }
        }
    }
    if (v >= 2060) {
        int sets = LookSetsStored(v);
        for (const SSaveSlotData& s : stored.slots)
            for (int u = 0; u < sets; ++u)
                for (const SUnitLook& look : (size_t(u) < s.lookSets.size() ? s.lookSets[size_t(u)] : SUnitLookSet()).looks)
                    WriteLook(w, look, true);
    }
    for (const SSaveSlotData& s : stored.slots) {
        if (!SlotSectionsPresent(s, withMarker))
            continue;
        for (int32_t word : s.profile)
            w.WriteI32(word);
    }
    if (v >= 2045) {
        for (const SSaveSlotData& s : stored.slots) {
            // Tested without regard to the marker, exactly as the reader does for this section.
            if (!(s.header.Used() && SlotVersion(s) >= 1700))
                continue;
            size_t n = s.looks.size() > 0xFFFF ? 0xFFFF : s.looks.size();
            w.WriteU16(uint16_t(n));
            for (size_t i = 0; i < n; ++i)
                WriteLook(w, s.looks[i], v >= 2060);
        }
    }

    // Section 12: the shared block.
    if (v >= 1700)
        for (int u = 0; u < kUnitSaveIndexCount; ++u)
            if (HairUnitPresent(u, v))
                for (int j = 0; j < HairBytesStored(v); ++j)
                    w.WriteU8(uint8_t(t.HairColourUnlocks[u][j] ^ Game_SaveKeystreamA(4 * u + j) ^ fm));
    if (v >= 1750)
        for (int rec = 0; rec < kColourRecords; ++rec)
            for (int j = 0; j < ColourBytesStored(rec, v); ++j)
                w.WriteU8(uint8_t(t.ColourUnlocks[rec][j] ^ Game_SaveKeystreamA(4 * rec + j) ^ fm));
    if (v >= 1770) {
        w.WriteU8(uint8_t(t.UnlockMark1 ^ fm ^ savekeys::kM1));
        w.WriteU8(uint8_t(t.UnlockMark2 ^ fm ^ savekeys::kM1));
    }
    if (v >= 1820) {
        w.WriteU8(uint8_t(t.UnlockMark3 ^ fm ^ savekeys::kM2));
        w.WriteU8(uint8_t(t.UnlockMark4 ^ fm ^ savekeys::kM2));
        for (int i = 0; i < kFieldUnlockBytes; ++i)
            w.WriteU8(uint8_t(t.FieldUnlocks[i] ^ Game_SaveKeystreamB(i)));
    }
    if (v >= 1910) {
        w.WriteU8(uint8_t(t.UnlockMark5 ^ fm ^ savekeys::kM3));
        w.WriteU8(uint8_t(t.UnlockMark6 ^ fm ^ savekeys::kM3));
    }
    if (v >= 2041)
        for (int u = 0; u < kUnitSaveIndexCount; ++u)
            if (LaterUnitPresent(u, 33, v))
                w.WriteU8(uint8_t(t.UnitExtraUnlocks[u] ^ Game_SaveKeystreamB(u % 5) ^ fm));
    if (v >= 1980) {
        WriteU16List(w, t.RandomFilterFields);
        WriteU16List(w, t.RandomFilterFieldEvents);
        WriteU16List(w, t.RandomFilterUnits);
    }
    if (v >= 1981) {
        w.WriteI16(t.UnlockWord1);
        w.WriteI16(t.UnlockWord2);
    }
    if (v >= 1999)
        for (int u = 0; u < kUnitSaveIndexCount; ++u)
            if (LaterUnitPresent(u, 29, v))
                for (int j = 0; j < HatBytesStored(v); ++j)
                    w.WriteU8(uint8_t(t.HatUnlocks[u][j] ^ Game_SaveKeystreamB(4 * u + j) ^ fm));
    if (v >= 2014)
        w.WriteU8(uint8_t(t.UnlockMark7 ^ fm ^ savekeys::kM4));
    if (v >= 2016)
        WriteOwned(w, t.OwnedDice, savekeys::kDiceCountMask);
    if (v >= 2060)
        WriteOwned(w, t.OwnedHomeMarks, savekeys::kHomeMarkCountMask);
    if (v >= 2017)
        w.WriteI8(t.UnlockMark8);
    if (v >= 2026)
        w.WriteU32(uint32_t(t.ShopCurrency2) ^ Game_SaveKeystreamB(7));
    if (v >= 2041)
        w.WriteU32(uint32_t(t.ShopCurrency3) ^ Game_SaveKeystreamB(9));
    if (v >= 2060) {
        using namespace savekeys;
        for (int slot = 0; slot < 3; ++slot) {
            const SDailyChallenge& c = challenges[slot];
            w.WriteI32(c.kind);
            w.WriteU32(uint32_t(c.goal) ^ kChallengeA);
            w.WriteU32(uint32_t(c.progress) ^ kChallengeB);
            w.WriteU32(uint32_t(c.unitA) ^ kChallengeA);
            if (v >= 2067)
                w.WriteU32(uint32_t(c.unitB) ^ kChallengeB);
            if (v >= 2113) {
                w.WriteU32(uint32_t(c.fieldA) ^ kChallengeA);
                w.WriteU32(uint32_t(c.fieldB) ^ kChallengeB);
                w.WriteU32(uint32_t(c.cardA) ^ kChallengeA);
                w.WriteU32(uint32_t(c.cardB) ^ kChallengeB);
            }
            // Only the low 32 bits of the time are stored; the reader widens them as unsigned.
            w.WriteU32(uint32_t(uint64_t(c.expiry)) ^ kChallengeB);
            w.WriteU32((c.claimed ? 1u : 4u) ^ Game_SaveKeystreamB(slot));
        }
        for (int u = 0; u < kUnitSaveIndexCount; ++u)
            if (LaterUnitPresent(u, 36, v))
                for (int j = 0; j < kPoseBytes; ++j)
                    w.WriteU8(uint8_t(t.PoseUnlocks[u][j] ^ Game_SaveKeystreamB(j)));
        w.WriteU32(uint32_t(t.Vorns) ^ kM5);
    }
    if (v >= 2063)
        w.WriteU32(uint32_t(t.ChallengeLevel) ^ savekeys::kM6);
    if (v >= 2088)
        w.WriteU32(uint32_t(t.KnockoutCount) ^ Game_SaveKeystreamB(11));
    if (v >= 2096) {
        w.WriteU32(uint32_t(t.KnockoutPoints) ^ savekeys::kM6);
        w.WriteI8(t.UnlockMark9);
    }
    if (v >= 2114) {
        w.WriteU32(uint32_t(t.LegacyEvent5Progress) ^ savekeys::kM7);
        w.WriteU32(uint32_t(t.ReservedCounter) ^ savekeys::kM8);
        w.WriteU32(uint32_t(t.ResultsCounter) ^ savekeys::kM9);
    }
    if (v >= 2121)
        w.WriteI8(t.LastSlot);
    if (v >= 2122)
        Season_WriteCurrentEventId(w);
    WriteEvent(w, 1, 2122, v);
    WriteEvent(w, 2, 2136, v);
    if (v >= 2142)
        w.WriteU8(t.CoopUnlockMark);
    WriteEvent(w, 3, 2146, v);
    if (v >= 2150) {
        w.WriteI32(t.BattleFeatCount);
        w.WriteU8(t.BattleFeatRewarded);
    }
    if (v >= 2160) {
        // With no reader to ask, the count is the known number of units from 2192 on, and 50 or 48
        // for older layouts. Only from 2192 on is it written out.
        int n = PetSetsStored(v, nullptr);
        if (v >= 2192)
            w.WriteU32(uint32_t(n));
        for (int i = 0; i < 3; ++i)
            w.WriteI32(size_t(i) < t.SlotPets.size() ? t.SlotPets[size_t(i)] : -1);
        for (const SSaveSlotData& s : stored.slots)
            for (int u = 0; u < n; ++u)
                for (int k = 0; k < kLooksPerSet; ++k)
                    w.WriteI32(size_t(u) < s.lookSets.size() ? s.lookSets[size_t(u)].pets[k] : -1);
    }
    WriteEvent(w, 4, 2163, v);
    WriteEvent(w, 5, 2168, v);
    WriteEvent(w, 6, 2172, v);
    WriteEvent(w, 7, 2185, v);
    if (v >= 2198)
        Game_WriteUnitDeckGrid(w, t);
    WriteEvent(w, 8, 2199, v);
    if (v >= 2215)
        w.WriteU8(t.GalleryUnlockFlag);
    WriteEvent(w, 9, 2220, v);
    // Section 13: the trailing filler.
    for (int i = 0; i < 64; ++i)
        w.WriteU8(uint8_t(Game_SaveFiller() ^ fm));
    // The reader stops after event 9, so the filler bytes at the end are not looked at when
    // loading.
    return w.Bytes();
}

void Game_ReadUnitDeckGrid(CSaveReader& file, int, SSaveData& target)
{
    // The shape of CoopDecks in the target decides what is kept: cards for lists or records it
    // does not have are read and dropped, and the lists do not grow. Unit ids are not in the file
    // and stay as they are.
    uint32_t lists = file.ReadU32();
    for (uint32_t l = 0; l < lists; ++l) {
        uint32_t records = file.ReadU32();
        // Guards the record loop against an impossible count; MarkShort makes ReadShared fail in
        // the end.
        if (!file.Fits(records, kDecksPerRecord * kCardsPerDeck * 4)) {
            file.MarkShort();
            return;
        }
        for (uint32_t rec = 0; rec < records; ++rec) {
            bool kept = l < target.CoopDecks.size() && rec < target.CoopDecks[l].size();
            for (int k = 0; k < kDecksPerRecord; ++k) {
                for (int c = 0; c < kCardsPerDeck; ++c) {
                    int32_t card = file.ReadI32();
                    if (kept)
                        target.CoopDecks[l][rec].cards[k][c] = card;
                }
            }
        }
        // Ends the loop at once when the data runs out, even if the list count claims many more.
        if (file.Short())
            return;
    }
}

// Stores list sizes and cards, lowest index first, without the unit ids; Game_ReadUnitDeckGrid
// relies on that order.
void Game_WriteUnitDeckGrid(CSaveWriter& file, const SSaveData& source)
{
    file.WriteU32(uint32_t(source.CoopDecks.size()));
    for (const std::vector<SUnitDeckRecord>& list : source.CoopDecks) {
        file.WriteU32(uint32_t(list.size()));
        for (const SUnitDeckRecord& rec : list)
            for (const auto& deck : rec.cards)
                for (int32_t card : deck)
                    file.WriteI32(card);
    }
}

// Saves the image into one slot and carries the other two over from user.dat. Their bytes stay
// masked with their own keys, so only the saved slot gets new ones. Returns false, with the save
// not written, for a bad slot, a file that is too new or unreadable, or a failed write.
bool Game_WriteSaveFile(int slot, bool toBackup)
{
    if (slot < 0 || slot >= kSaveSlots)
        return false;
    const std::string savePath = SavePath(kSaveName);
    SSaveFileSlots slots;
    EmptyOutputs(slots);
    std::string bytes;
    bool exists = false;
    if (Game_ReadWholeFile(savePath, bytes, &exists)) {
        SFullParse parse;
        ParseBytes(bytes, true, parse);
        if (parse.result == EParse::TooNew) {
            // A newer release's file is never overwritten.
            ReportTooNew();
            return false;
        }
        if (parse.result == EParse::Broken) {
            // Keep the damaged file beside the new one; its slots cannot be carried over.
            Eng_DebugLog("Save file %s is damaged; kept as %s.\n", savePath.c_str(), kDamagedCopyName);
            Game_WriteFileAtomically(SavePath(kDamagedCopyName), bytes);
        } else {
            slots = parse.slots;
        }
    } else if (exists) {
        // There is a file that cannot be read: do not write over it blindly.
        Eng_DebugLog("Save file %s cannot be read; nothing written.\n", savePath.c_str());
        return false;
    }

    SSaveData& d = g_SaveData;
    // Fresh masks for each save. A negative mask word has its upper 16 bits set, so it alters the
    // high half of the masked values too.
    int32_t maskWord = Eng_RandomInt(-32768, 32767);
    uint8_t maskByte = uint8_t(Eng_RandomInt(0, 255));
    uint8_t fileMask = uint8_t(Eng_RandomInt(0, 255));

    int64_t now = int64_t(std::time(nullptr));
    SPlayTime elapsed;
    if (Game_GetElapsedPlayTime(d.LastTimeStamp, now, elapsed))
        Game_AddPlayTime(d.PlayTime, elapsed);
    // Moving the stamp forward keeps the same stretch of play from being counted again at the next
    // save.
    d.LastTimeStamp = now;

    if (d.SlotPets.empty())
        d.SlotPets.assign(3, -1);
    // The pet choice lives in the shared block, one entry per slot, so it has to be stored there
    // before the encoder runs.
    if (size_t(slot) < d.SlotPets.size())
        d.SlotPets[size_t(slot)] = d.SelectedPet;
    slots.slots[slot] = Game_MakeStoredSlot(d, maskWord, maskByte);

    std::string file = Game_EncodeSaveFile(slots, d, g_DailyChallenges, fileMask, true);
    const char* name = toBackup ? kBackupName : kSaveName;
    // The folder copy below is made only after this write succeeded, so a failed save does not
    // replace the previous backup.
    if (!Game_WriteFileAtomically(SavePath(name), file)) {
        Eng_DebugLog("Save file %s could not be written.\n", SavePath(name).c_str());
        return false;
    }
    Game_CopyToBackupFolder(SavePath(name), name);
    return true;
}
