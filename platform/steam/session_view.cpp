// A session as a service host's client sees it: the answers of its synchronous getters as the
// entries of the client's mirror, and its packets as they become readable.
#include <cstring>

#include "platform/steam/app_schema.h"
#include "platform/steam/internal/steam_session.h"
#include "platform/steam/service_wire.h"

namespace {

std::string Bytes(const CWireWriter& w)
{
    return std::string(w.Data().begin(), w.Data().end());
}

} // namespace

void CSteamSession::Describe(std::map<std::string, std::string>& view) const
{
    using namespace ServiceMirror;
    CWireWriter scalars;
    scalars.Bool(IsRunning());
    scalars.Bool(IsLoggedOn());
    scalars.Bool(IsVacBanned());
    scalars.Bool(IsOverlayEnabled());
    scalars.U32(GetServerRealTime());
    scalars.U32(GetAppId());
    scalars.U64(m_User);
    view[Scalar('s')] = Bytes(scalars);
    view[Scalar('p')] = m_Persona;
    // The users a packet reaches now: the client sends to them without waiting for an answer.
    std::vector<SteamId> reachable;
    for (const auto& [user, session] : m_Core.m_Sessions)
        if (user != m_User && session && session->IsRunning())
            reachable.push_back(user);
    view[Scalar('r')] = Ids(reachable);

    for (const auto& [user, persona] : m_Core.m_Personas)
        if (std::string name = GetPersonaNameOf(user); !name.empty())
            view[ServiceMirror::Persona(user)] = name;
    std::vector<SteamId> friends;
    for (int32_t i = 0; i < GetFriendCount(); ++i)
        friends.push_back(GetFriendByIndex(i));
    view[Scalar('f')] = Ids(friends);
    for (SteamId user : friends) {
        SSteamFriendGame game;
        if (GetFriendGamePlayed(user, &game)) {
            CWireWriter w;
            w.U32(game.appId);
            w.U64(game.lobby);
            view[FriendGame(user)] = Bytes(w);
        }
    }

    view[Scalar('l')] = Ids(m_LastList);
    std::set<SteamId> lobbies(m_KnownLobbies.begin(), m_KnownLobbies.end());
    lobbies.insert(m_LastList.begin(), m_LastList.end());
    for (const auto& [id, lobby] : m_Core.m_Lobbies)
        if (InLobby(id))
            lobbies.insert(id);
    for (SteamId id : lobbies) {
        const auto* lobby = m_Core.FindLobby(id);
        if (!lobby)
            continue;
        std::vector<SteamId> members;
        for (int32_t i = 0; i < GetLobbyMemberCount(id); ++i)
            members.push_back(GetLobbyMemberByIndex(id, i));
        if (!members.empty())
            view[Lobby(id, 'm')] = Ids(members);
        if (SteamId owner = GetLobbyOwner(id))
            view[Lobby(id, 'o')] = Ids({owner});
        for (const auto& [key, value] : lobby->data)
            if (std::string v = GetLobbyData(id, key); !v.empty())
                view[LobbyData(id, key)] = v;
        for (const auto& [member, data] : lobby->memberData)
            for (const auto& [key, value] : data)
                if (std::string v = GetLobbyMemberData(id, member, key); !v.empty())
                    view[MemberData(id, member, key)] = v;
        if (InLobby(id))
            for (size_t entry = 0; entry < lobby->chat.size(); ++entry) {
                CWireWriter w;
                w.U64(lobby->chat[entry].first);
                w.Bytes(lobby->chat[entry].second.data(), uint32_t(lobby->chat[entry].second.size()));
                view[ChatEntry(id, int32_t(entry))] = Bytes(w);
            }
    }

    const SSteamAppSchema& schema = Steam_GetAppSchema();
    for (const SSteamStatDef& def : schema.stats) {
        int32_t i = 0;
        float f = 0;
        const bool hasInt = GetStat(def.name, &i);
        const bool hasFloat = GetStat(def.name, &f);
        if (!hasInt && !hasFloat)
            continue;
        CWireWriter w;
        w.U8(uint8_t((hasInt ? 1 : 0) | (hasFloat ? 2 : 0)));
        w.I32(i);
        w.F32(f);
        view[Stat(def.name)] = Bytes(w);
    }
    for (const SSteamAchievementDef& def : schema.achievements) {
        bool achieved = false;
        if (GetAchievement(def.name, &achieved))
            view[Achievement(def.name)] = std::string(1, achieved ? '\1' : '\0');
    }
    for (const std::string& name : schema.globalStats) {
        int64_t value = 0;
        if (GetGlobalStat(name, &value)) {
            CWireWriter w;
            w.I64(value);
            view[GlobalStat(name)] = Bytes(w);
        }
    }
    for (size_t board = 1; board <= schema.leaderboards.size(); ++board) {
        int32_t score = 0;
        if (GetLeaderboardScore(board, &score)) {
            CWireWriter w;
            w.I32(score);
            view[Score(board)] = Bytes(w);
        }
    }
    for (const auto& [handle, items] : m_Results) {
        CWireWriter w;
        Wire_PutItems(w, items);
        view[Result(handle)] = Bytes(w);
    }
}

bool CSteamSession::TakePacket(SteamId* from, int32_t* channel, std::vector<uint8_t>* bytes)
{
    if (!IsRunning())
        return false;
    const uint64_t now = m_Core.Now();
    for (auto it = m_Packets.begin(); it != m_Packets.end(); ++it)
        if (it->deliverAt <= now && m_Accepted.count(it->from)) {
            *from = it->from;
            *channel = it->channel;
            *bytes = std::move(it->bytes);
            m_Packets.erase(it);
            return true;
        }
    return false;
}
