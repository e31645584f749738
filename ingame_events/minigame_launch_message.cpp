/*
 * Packs a minigame launch into fixed packet offsets and unpacks it again, turning values this
 * machine's board or card data does not know into "none".
 */
#include "ingame_events/minigame_launch_message.h"

#include "board/field_info.h"
#include "database/card_def.h"

namespace {

bool IsBoardPanel(int32_t index)
{
    return index >= 0 && size_t(index) < g_Board.panels.size() && g_Board.panels[size_t(index)].IsPanel();
}

} // namespace

void Evt_EncodeMinigameLaunch(const SMinigameLaunchMessage& message, SGamePacket& packet)
{
    packet = Match_MakeGameMessage(kMinigameLaunchKind);
    Match_PutMessageByte(packet, 8, uint8_t(message.game));
    // The seed passes through a signed short and the decoder's cast restores it: 40000 travels as
    // -25536 and is read as 40000 again.
    Match_PutMessageShort(packet, 10, int16_t(message.seed));
    Match_PutMessageByte(packet, 12, uint8_t(int8_t(message.opponent)));
    Match_PutMessageShort(packet, 14, int16_t(message.destination));
    Match_PutMessageWord(packet, 16, message.hyperCard);
}

EMinigameLaunchDecode Evt_DecodeMinigameLaunch(const SGamePacket& packet, SMinigameLaunchMessage& out)
{
    if (Match_GetMessageKind(packet) != kMinigameLaunchKind)
        return MinigameLaunchOtherKind;
    const int32_t game = Match_GetMessageByte(packet, 8);
    // Refused before any field is written, so out keeps its old content unless the message is
    // accepted.
    if (game > 3)
        return MinigameLaunchBadGame;
    out.game = game;
    out.seed = uint16_t(Match_GetMessageShort(packet, 10));
    // The cast brings the sign back: "none" is sent as byte 255 and becomes -1 again.
    const int32_t opponent = int8_t(Match_GetMessageByte(packet, 12));
    out.opponent = opponent >= -1 && opponent <= 3 ? opponent : -1;
    const int32_t destination = Match_GetMessageShort(packet, 14);
    out.destination = IsBoardPanel(destination) ? destination : -1;
    const int32_t card = Match_GetMessageWord(packet, 16);
    out.hyperCard = Db_HasCard(card) ? card : 0;
    return MinigameLaunchAccepted;
}
