#include "platform/steam/steam_types.h"

namespace {

constexpr uint64_t kUniversePublic = 1;
constexpr uint64_t kTypeIndividual = 1;
constexpr uint64_t kTypeChat = 7;
constexpr uint64_t kInstanceDesktop = 1;
constexpr uint64_t kInstanceLobby = 0x40000;

uint64_t Compose(uint64_t universe, uint64_t type, uint64_t instance, uint32_t account)
{
    return (universe << 56) | (type << 52) | (instance << 32) | account;
}

} // namespace

SteamId Steam_MakeUserId(uint32_t account)
{
    return account ? Compose(kUniversePublic, kTypeIndividual, kInstanceDesktop, account) : 0;
}

SteamId Steam_MakeLobbyId(uint32_t number)
{
    return number ? Compose(kUniversePublic, kTypeChat, kInstanceLobby, number) : 0;
}

bool Steam_IsUserId(SteamId id)
{
    return (id >> 32) == (Compose(kUniversePublic, kTypeIndividual, kInstanceDesktop, 0) >> 32) &&
           uint32_t(id) != 0;
}

bool Steam_IsLobbyId(SteamId id)
{
    return (id >> 32) == (Compose(kUniversePublic, kTypeChat, kInstanceLobby, 0) >> 32) &&
           uint32_t(id) != 0;
}
