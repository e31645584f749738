/*
 * Carries what lies on the board's panels from the host to a member: the board is flattened into
 * eight byte lists, one per kind of panel part, and rebuilt from them on the other machine.
 * Net_BuildPanelState walks the host's panels and joins the lists into one message. On the member,
 * Net_ReadPanelState takes that message from the channel and has Net_ParsePanelState split it, and
 * Net_ApplyPanelState resets the board and replays the records. Both directions depend on the same
 * section order and record sizes, so a change to either must reach both machines.
 */
#include "online/snapshot_panel_state.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "board/field_info.h"
#include "board/panel.h"
#include "engine/byte_order.h"
#include "engine/debug_log.h"
#include "match/panel_packing.h"
#include "match/state/online_session.h"
#include "online/steam/game_packet_transport.h"

SPanelStateLists g_SnapshotPanelState;

namespace {

constexpr int32_t kPanelStateChannel = 27;
constexpr std::size_t kHeaderBytes = 4;
constexpr std::size_t kMaxMessageBytes = 0xFFFF;

// The values index both the sections array and kPanelStateRecordBytes and give the order on the
// wire, so this order is part of the message format.
enum ESection { KindChanges, CardObjects, PlacedCard, Bomb, Placement, Chips, Snow, Visits };

// Appends one record: the panel index and the part's bytes, padded to the section's size.
template <class Bytes>
void Add(SPanelStateLists& lists, ESection section, std::size_t panel, const Bytes& part)
{
    std::vector<uint8_t>& out = lists.sections[section];
    const std::size_t at = out.size();
    // Growing with zeros fills the spare bytes: a kind change uses 2 + 3 of its 6 bytes and leaves
    // one 0. The part must fit in the record size less 2, since the copy below does not check it.
    out.resize(at + kPanelStateRecordBytes[section], 0);
    Match_PutLe16(&out[at], int32_t(panel));
    std::memcpy(&out[at + 2], part.data(), part.size());
}

// Copies the N bytes behind the panel index. N + 2 must not exceed the section's record size: 88
// for a placed card fills its 90-byte record exactly.
template <std::size_t N>
std::array<uint8_t, N> Part(const uint8_t* record)
{
    std::array<uint8_t, N> part{};
    std::memcpy(part.data(), record + 2, N);
    return part;
}

// An absent part writes no record, so the receiver has to start from cleared panels. The visit
// record alone is written unconditionally.
void CollectPanel(SPanelStateLists& lists, std::size_t index, const CPanel& panel)
{
    for (const SPanelKindChange& change : panel.kindChanges)
        Add(lists, KindChanges, index, Board_PackIntsToBytes(change));
    for (const CPanelCardObject& object : panel.cardObjects) {
        // The object's panel and position are not packed; ApplyRecord takes them from the record's
        // index and the panel itself.
        SCardObjectEntry entry;
        entry.cardId = uint16_t(object.cardId);
        entry.turnsLeft = int8_t(object.turnsLeft);
        entry.everyTurn = object.everyTurn;
        Add(lists, CardObjects, index, Board_PackCardObject(entry));
    }
    if (panel.card.cardId != 0)
        Add(lists, PlacedCard, index, Board_PackPlacedCard(panel.card));
    if (panel.bomb.present)
        Add(lists, Bomb, index, Board_PackBombState(panel.bomb));
    if (panel.placement.present)
        Add(lists, Placement, index, Board_PackPlacementState(panel.placement));
    for (const CQZAGameObject_ChocolateChip& chip : panel.chips)
        Add(lists, Chips, index, std::array<uint8_t, 1>{Board_PackChip(chip.GetVariant())});
    // A pile, or a bare panel that shows the pile about to grow there. A bare panel that only still
    // names a level after a collect shows nothing, and its record would read as a preview.
    if (panel.snow.GetLevel() >= 0 || panel.snow.ShowsNextLevel())
        Add(lists, Snow, index,
            std::array<uint8_t, 2>{uint8_t(panel.snow.GetLevel()), uint8_t(panel.snow.GetPendingLevel())});
    std::array<uint8_t, 5> visit{};
    Match_PutLe32(visit.data(), panel.turnsSinceVisit);
    visit[4] = panel.visited;
    Add(lists, Visits, index, visit);
}

// Also empties the sections split off before the fault was found, so no half-parsed message
// remains.
bool Refuse(SPanelStateLists& lists, const char* why, std::size_t size)
{
    for (std::vector<uint8_t>& s : lists.sections)
        s.clear();
    Eng_DebugLog("Panel state of %zu bytes refused: %s\n", size, why);
    return false;
}

// Reverses CollectPanel for one record. `r` must point at a whole record of the section's size,
// because the fixed offsets are read without a length.
void ApplyRecord(ESection section, CPanel& panel, const uint8_t* r)
{
    switch (section) {
    case KindChanges: {
        SPanelKindChange change;
        if (Board_UnpackKindChange(Part<3>(r), change))
            panel.PushKindChange(change);
        break;
    }
    case CardObjects: {
        SCardObjectEntry entry;
        if (Board_UnpackCardObject(Part<4>(r), entry))
            panel.AddObject(CPanelCardObject(entry.cardId, entry.turnsLeft, entry.everyTurn,
                                             Match_GetLeU16(r), panel.GetPosition()));
        break;
    }
    case PlacedCard: Board_UnpackPlacedCard(Part<88>(r), panel.card); break;
    case Bomb: Board_UnpackBombState(Part<2>(r), panel.bomb); break;
    case Placement: Board_UnpackPlacementState(Part<8>(r), panel.placement); break;
    case Chips: {
        int32_t variant = 0;
        if (Board_UnpackChip(r[2], variant))
            panel.SpawnChocolateChip(variant, 0.0f);
        break;
    }
    case Snow:
        // The signed casts restore negative levels: -1 is sent as 255 and read back as -1.
        panel.snow.SetLevel(int8_t(r[2]));
        panel.snow.SetNextLevel(int8_t(r[3]));
        panel.Wake();
        break;
    case Visits:
        panel.turnsSinceVisit = std::max(-1, Match_GetLe32(r + 2));
        panel.visited = r[6] != 0;
        break;
    }
}

} // namespace

std::vector<uint8_t> Net_BuildPanelState()
{
    SPanelStateLists lists;
    for (std::size_t i = 0; i < g_Board.panels.size(); ++i)
        if (g_Board.panels[i].IsPanel())
            CollectPanel(lists, i, g_Board.panels[i]);
    std::vector<uint8_t> message(kHeaderBytes, 0);
    Match_PutLe16(&message[2], g_SessionId);
    // A section without records still writes its length of 0, because the parser finds sections by
    // position. One panel with nothing but its visit gives 4 + 8 * 2 + 8 = 28 bytes.
    for (const std::vector<uint8_t>& section : lists.sections) {
        const std::size_t at = message.size();
        message.resize(at + 2 + section.size());
        Match_PutLe16(&message[at], int32_t(section.size()));
        std::memcpy(message.data() + at + 2, section.data(), section.size());
    }
    Match_PutLe16(&message[0], int32_t(message.size()));
    // Too long a message is logged but still returned, so the sender must check the size itself.
    if (message.size() > kMaxMessageBytes)
        Eng_DebugLog("Panel state of %zu bytes is too long to send\n", message.size());
    return message;
}

bool Net_ParsePanelState(const uint8_t* data, std::size_t size, SPanelStateLists& lists)
{
    if (size < kHeaderBytes || Match_GetLeU16(data) != size)
        return Refuse(lists, "its length field differs", size);
    std::size_t at = kHeaderBytes;
    for (int s = 0; s < kPanelStateSections; ++s) {
        if (at + 2 > size)
            return Refuse(lists, "a section is missing", size);
        const std::size_t length = Match_GetLeU16(data + at);
        at += 2;
        // `at` is at most `size` here, so the subtraction cannot wrap. The remainder test keeps
        // partial records out: 12 bytes of kind changes are two records, 13 refuse the message.
        if (length > size - at || length % kPanelStateRecordBytes[s] != 0)
            return Refuse(lists, "a section's length does not hold", size);
        lists.sections[s].assign(data + at, data + at + length);
        at += length;
    }
    if (at != size)
        return Refuse(lists, "bytes are left over", size);
    return true;
}

bool Net_ReadPanelState(SPanelStateLists& lists)
{
    uint32_t waiting = 0;
    if (!Net_IsGamePacketAvailable(&waiting, kPanelStateChannel))
        return false;
    std::vector<uint8_t> message(std::max<uint32_t>(waiting, 1));
    uint32_t size = 0;
    uint64_t sender = 0;
    if (!Net_ReadGamePacket(message.data(), uint32_t(message.size()), &size, &sender, kPanelStateChannel))
        return false;
    // The size test comes first because the session id is read from bytes 2 and 3.
    if (size < kHeaderBytes || sender != g_HostSteamId ||
        !Net_IsValidSessionPacket(sender, g_HostMemberIndex, Match_GetLeU16(message.data() + 2))) {
        Eng_DebugLog("Panel state of %u bytes from %llu dropped\n", size, (unsigned long long)sender);
        return false;
    }
    // A refusal empties the lists being parsed, so a local takes it and the caller's lists keep
    // their content.
    SPanelStateLists parsed;
    if (!Net_ParsePanelState(message.data(), size, parsed))
        return false;
    lists = std::move(parsed);
    return true;
}

void Net_ApplyPanelState(const SPanelStateLists& lists)
{
    // The reset must precede the records: kind changes, objects and chips are added to what a
    // panel holds, and an absent part sends nothing that would overwrite an old one.
    Board_ResetPanelsForSnapshot();
    for (CPanel& panel : g_Board.panels)
        panel.placement = SPanelPlacement();
    int skipped = 0;
    for (int s = 0; s < kPanelStateSections; ++s) {
        const std::size_t recordBytes = kPanelStateRecordBytes[s];
        const std::vector<uint8_t>& section = lists.sections[s];
        // Records run in the order the host wrote them, so a panel's kind changes are pushed in
        // their original sequence.
        for (std::size_t at = 0; at + recordBytes <= section.size(); at += recordBytes) {
            const int32_t index = Match_GetLeU16(&section[at]);
            if (!Board_IsSnapshotPanelIndex(index)) {
                ++skipped;
                continue;
            }
            ApplyRecord(ESection(s), g_Board.panels[std::size_t(index)], &section[at]);
        }
    }
    if (skipped)
        Eng_DebugLog("Panel state: %d records of panels the board does not have skipped\n", skipped);
}
