/*
 * Classifies the party item definitions and turns a use record into a packet and back. Kind,
 * variant and image are derived from the definition alone. A receiver decodes first, which checks
 * nothing but the message kind, and then validates, which bounds the fields and rewrites those the
 * definition decides. Until then the record holds the peer's raw values.
 */
#include "ingame_events/party_item_message.h"

#include <cmath>
#include <cstring>

const int32_t kPartyItemDefinitionIds[kPartyItemDefinitionCount] = {11001, 11002, 11003, 11004,
                                                                    11020, 11021, 11030, 11040};

bool Evt_IsPartyItemDefinition(int32_t definition)
{
    for (int32_t d : kPartyItemDefinitionIds)
        if (d == definition)
            return true;
    return false;
}

int32_t Evt_PartyItemKind(int32_t definition)
{
    if (!Evt_IsPartyItemDefinition(definition))
        return PARTY_ITEM_NONE;
    // The ranges are tested from the top down, so each lower bound is enough; the membership test
    // above has already refused gaps such as 11025.
    if (definition >= 11040)
        return PARTY_ITEM_CLOUD;
    if (definition >= 11030)
        return PARTY_ITEM_BALLOONS;
    if (definition >= 11020)
        return PARTY_ITEM_HEART;
    return PARTY_ITEM_FIREWORKS;
}

uint8_t Evt_PartyItemVariant(int32_t definition)
{
    // Each offset moves the kind's first id to 11008, which is 43 * 256, so the low byte counts
    // from 0: 11003 + 7 = 11010 gives 2, and 11021 - 12 = 11009 gives 1.
    switch (Evt_PartyItemKind(definition)) {
    case PARTY_ITEM_FIREWORKS: return uint8_t((definition + 7) & 0xFF);
    case PARTY_ITEM_HEART: return uint8_t((definition - 12) & 0xFF);
    case PARTY_ITEM_BALLOONS: return uint8_t((definition - 22) & 0xFF);
    case PARTY_ITEM_CLOUD: return uint8_t((definition - 32) & 0xFF);
    default: return 0;
    }
}

int32_t Evt_PartyItemImage(int32_t definition)
{
    switch (definition) {
    case 11001: return 0;
    case 11002: return 1;
    case 11003: return 2;
    case 11004: return 3;
    case 11020: return 4;
    case 11021: return 5;
    case 11030: return 8;
    case 11040: return 12;
    default: return -1;
    }
}

SGamePacket Evt_EncodePartyItemMessage(const SPartyItemRecord& r)
{
    SGamePacket packet = Match_MakeGameMessage(kPartyItemMessageKind);
    Match_PutMessageByte(packet, 8, r.player);
    Match_PutMessageByte(packet, 9, r.target);
    Match_PutMessageByte(packet, 10, r.variant);
    // The float travels as its bit pattern; memcpy reinterprets it without breaking the aliasing
    // rules.
    int32_t bits = 0;
    std::memcpy(&bits, &r.parameter, 4);
    Match_PutMessageWord(packet, 12, bits);
    Match_PutMessageShort(packet, 16, r.definition);
    return packet;
}

bool Evt_DecodePartyItemMessage(const SGamePacket& packet, SPartyItemRecord& r)
{
    if (Match_GetMessageKind(packet) != kPartyItemMessageKind)
        return false;
    r.player = Match_GetMessageByte(packet, 8);
    r.target = Match_GetMessageByte(packet, 9);
    r.variant = Match_GetMessageByte(packet, 10);
    const int32_t bits = Match_GetMessageWord(packet, 12);
    std::memcpy(&r.parameter, &bits, 4);
    r.definition = Match_GetMessageShort(packet, 16);
    return true;
}

bool Evt_ValidatePartyItemRecord(SPartyItemRecord& r, int32_t sender, int32_t playerCount)
{
    const int32_t players = playerCount < 4 ? playerCount : 4;
    if (sender < 0 || int32_t(r.player) != sender || r.player >= players || r.target >= players)
        return false;
    if (!Evt_IsPartyItemDefinition(r.definition))
        return false;
    r.variant = Evt_PartyItemVariant(r.definition);
    if (Evt_PartyItemKind(r.definition) == PARTY_ITEM_FIREWORKS) {
        constexpr float kPi = 3.14159265f;
        // The small tolerance lets an angle at the very limit through after float rounding. NaN
        // would slip past both comparisons, hence the isfinite test.
        if (!std::isfinite(r.parameter) || r.parameter < kPi / 4.0f - 1e-4f || r.parameter > 3.0f * kPi / 4.0f + 1e-4f)
            return false;
    } else {
        r.parameter = 0.0f;
        if (Evt_PartyItemKind(r.definition) != PARTY_ITEM_HEART)
            r.target = r.player;
    }
    return true;
}
