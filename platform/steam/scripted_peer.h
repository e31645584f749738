// A scripted peer for tests: another user signed in on a service core beside the player, who
// sends and reads raw packets (the game's message codecs build and read their bytes on top),
// joins lobbies and keeps every notification it got. It accepts every session asked of it.
// A peer must end before its core does.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/steam/service_core.h"

class CScriptedPeer {
public:
    // Signs in user `account` on the core with `persona`.
    CScriptedPeer(CSteamServiceCore& core, uint32_t account, const std::string& persona);
    ~CScriptedPeer();
    CScriptedPeer(const CScriptedPeer&) = delete;
    CScriptedPeer& operator=(const CScriptedPeer&) = delete;

    SteamId Id() const { return m_Id; }
    ISteamServices& Services() { return *m_Services; }

    // Delivers what is due (notifications are kept in Events()).
    void Pump();
    const std::vector<SSteamEvent>& Events() const { return m_Events; }
    void ClearEvents() { m_Events.clear(); }

    bool Send(SteamId to, const std::vector<uint8_t>& bytes, int32_t channel,
              int32_t sendType = SteamSendReliable);
    // The next packet waiting on the channel; false when none.
    bool Receive(int32_t channel, std::vector<uint8_t>* bytes, SteamId* sender = nullptr);
    // Every packet waiting on the channel, in order.
    std::vector<std::vector<uint8_t>> ReceiveAll(int32_t channel);

    // Joins the lobby at once (the entered notification arrives with the next Pump).
    bool Join(SteamId lobby);
    void Leave(SteamId lobby);
    // The peer's connection is lost (its lobbies see it drop).
    void Drop();

private:
    CSteamServiceCore& m_Core;
    SteamId m_Id = 0;
    ISteamServices* m_Services = nullptr;
    int m_Listener = 0;
    std::vector<SSteamEvent> m_Events;
};
