// The minigame launch message (kind 44, message channel 70): the game, its seed, the encounter
// the game carries and the two parameters the warp and card outcomes use, as the controlling
// machine decided them. Encoding and decoding only; the launcher sends and reads it.
#pragma once

#include <cstdint>

#include "match/state/game_packet.h"

constexpr int32_t kMinigameLaunchKind = 44;
constexpr int kMinigameLaunchChannel = 70;

struct SMinigameLaunchMessage {
    int32_t game = 0;         // 0..3
    uint16_t seed = 0;
    int32_t opponent = -1;    // encounter part 0..3, -1 none
    int32_t destination = -1; // warp destination panel, -1 none
    int32_t hyperCard = 0;    // card of the card outcome, 0 none
};

enum EMinigameLaunchDecode : int32_t {
    MinigameLaunchAccepted = 0,
    MinigameLaunchOtherKind = 1, // not a launch message
    MinigameLaunchBadGame = 2,   // a game above 3: wait for another message
};

// u8 game @8, u16 seed @10, i8 opponent @12, i16 destination @14, i32 hyper card @16; the header
// is the send's.
void Evt_EncodeMinigameLaunch(const SMinigameLaunchMessage& message, SGamePacket& packet);
// Reads the fields and puts every one the receiver cannot use back to "none": an opponent outside
// -1..3 to -1, a destination that is no panel of the board to -1, a hyper card that is no card to
// 0. A game index above 3 refuses the message.
EMinigameLaunchDecode Evt_DecodeMinigameLaunch(const SGamePacket& packet, SMinigameLaunchMessage& out);
