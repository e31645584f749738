/*
 * Looks up, starts, updates and counts the board's animated sequences through a table handed in
 * from outside. Setting the table builds an index by kind number and a list of the blocking
 * entries, and the lookups behind start, update and active test read that index. Until a table is
 * set both are empty, so starts and updates return without doing anything. The file also shares
 * out the host's choices between machines and scales panel counts.
 */
#include "match/sequences/effect_sequences.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "engine/debug_log.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"

namespace {

const SEffectSequenceKind* s_Kinds = nullptr;
size_t s_KindCount = 0;
void (*s_ResetRecords)() = nullptr;
uint32_t s_TableVersion = 0;
// The table's first entry of each kind by number: the scene asks for every kind each update.
std::vector<const SEffectSequenceKind*> s_KindIndex;
// The entries that hold back the event queue, in the table's order: asked every update.
std::vector<const SEffectSequenceKind*> s_Blocking;

} // namespace

void Match_SetEffectSequenceKinds(const SEffectSequenceKind* kinds, size_t count, void (*resetRecords)())
{
    s_Kinds = kinds;
    s_KindCount = kinds ? count : 0;
    s_ResetRecords = resetRecords;
    ++s_TableVersion;
    int32_t highest = 0;
    for (size_t i = 0; i < s_KindCount; ++i)
        highest = std::max(highest, s_Kinds[i].kind);
    // One slot for each number from 0 to the highest kind, null where the table has none: a
    // highest kind of 137 gives 138 slots. The pointers lead into the caller's table, so both
    // lists are rebuilt from scratch with each new one.
    s_KindIndex.assign(s_KindCount ? size_t(highest) + 1 : 0, nullptr);
    for (size_t i = 0; i < s_KindCount; ++i)
        if (s_Kinds[i].kind >= 0 && !s_KindIndex[size_t(s_Kinds[i].kind)])
            s_KindIndex[size_t(s_Kinds[i].kind)] = &s_Kinds[i];
    s_Blocking.clear();
    for (size_t i = 0; i < s_KindCount; ++i)
        if (s_Kinds[i].blocksDispatch)
            s_Blocking.push_back(&s_Kinds[i]);
}

uint32_t Match_GetEffectSequenceTableVersion()
{
    return s_TableVersion;
}

void (*g_HostChoiceResyncHook)(int32_t, int32_t) = nullptr;

namespace {

std::map<int32_t, int32_t> s_Starts;

} // namespace

int32_t View_CountEffectSequenceStarts(int32_t kind)
{
    const auto it = s_Starts.find(kind);
    return it == s_Starts.end() ? 0 : it->second;
}

void View_ClearEffectSequenceStarts()
{
    s_Starts.clear();
}

const SEffectSequenceKind* View_FindEffectSequence(int32_t kind)
{
    return kind >= 0 && size_t(kind) < s_KindIndex.size() ? s_KindIndex[size_t(kind)] : nullptr;
}

bool View_StartEffectSequence(const SPlayerEvent& event)
{
    // The gift kind is in the table but is no event kind, so an event carrying its number is
    // turned away here.
    const SEffectSequenceKind* k = event.kind == kGiftSequenceKind ? nullptr : View_FindEffectSequence(event.kind);
    if (!k)
        return false;
    k->start(event);
    // Asked after the start, as only the start shows whether there was something to do.
    if (k->IsActive())
        ++s_Starts[event.kind];
    return true;
}

void Match_StartGiftSequence(int user)
{
    const SEffectSequenceKind* k = View_FindEffectSequence(kGiftSequenceKind);
    if (!k)
        return;
    SPlayerEvent event;
    event.player = user;
    k->start(event);
}

bool View_IsEffectSequenceActive(int32_t kind)
{
    const SEffectSequenceKind* k = View_FindEffectSequence(kind);
    return k && k->IsActive();
}

bool View_RunEffectSequence(int32_t kind)
{
    const SEffectSequenceKind* k = View_FindEffectSequence(kind);
    if (!k || !k->IsActive())
        return false;
    k->update();
    return true;
}

bool View_IsAnyBlockingSequenceActive()
{
    for (const SEffectSequenceKind* k : s_Blocking)
        if (k->IsActive())
            return true;
    return false;
}

void View_ResetEffectSequences()
{
    if (s_ResetRecords)
        s_ResetRecords();
}

int View_ScalePanelCount(int base, int max, int count)
{
    // At 32 panels the extra is trunc(0.5) = 0, at 44 it is trunc(1.5) = 1 and at 68 it is
    // trunc(3.5) = 3. With 8 panels it is trunc(-1.5) = -1, so base is returned as it is, without
    // the cap.
    const double extra = std::trunc((double(count - 32) / 36.0) * 3.0 + 0.5);
    if (extra < 0.0)
        return base;
    const double n = double(base) + extra;
    return n > double(max) ? max : int(n);
}

bool View_ExchangeHostChoice(SEffectSequenceRecord& record, int32_t channel, int32_t messageType,
                             void (*fill)(SGamePacket& message), void (*read)(const SGamePacket& message))
{
    if (record.ready)
        return true;
    // The host fills its message and is ready in the same call. It does not run read, so fill has
    // to leave the host's own record complete as well.
    if (g_IsMatchHost) {
        SGamePacket message = Match_MakeGameMessage(messageType);
        if (fill)
            fill(message);
        Match_SendGameMessage(record.player, message, channel);
        record.ready = 1;
        return true;
    }
    // One poll per update; anything but the expected type is ignored and polling goes on. There is
    // no time limit (the session's own timeouts cover a lost host), but a long wait is logged once.
    SGamePacket message{};
    const bool received = Match_ReceiveGameMessage(-1, message, channel);
    if (received && Match_GetMessageWord(message, 0) != messageType)
        Eng_DebugLog("  A sequence ignored a message of type %d on channel %d (waiting for type %d)\n",
                     Match_GetMessageWord(message, 0), channel, messageType);
    if (!received || Match_GetMessageWord(message, 0) != messageType) {
        // The frame count belongs to the caller's update, which raises it; this function only
        // compares it. Testing for equality keeps the log line and the hook to one update of the
        // wait.
        if (record.frames == kHostChoiceWaitLogUpdates) {
            Eng_DebugLog("  A sequence has waited %d updates for the host's choice (type %d, channel %d)\n",
                         kHostChoiceWaitLogUpdates, messageType, channel);
            if (g_HostChoiceResyncHook)
                g_HostChoiceResyncHook(channel, messageType);
        }
        return false;
    }
    if (read)
        read(message);
    record.ready = 1;
    return true;
}
