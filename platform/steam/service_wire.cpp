/*
 * Encodes and decodes the values, notifications and item lists that travel in service frames, and
 * builds the keys of the mirror. The writer appends little-endian bytes whatever the machine's
 * order; the reader takes them back through one bounds check whose failure sticks, so a caller can
 * read a whole frame and test it once at the end. Notifications use one field list per type for
 * both directions, which keeps writer and reader in step. Mirror keys use the same integer
 * encoding inside strings.
 */
#include "platform/steam/service_wire.h"

#include <cstring>
#include <tuple>
#include <type_traits>
#include <variant>

void CWireWriter::U32(uint32_t v)
{
    // Lowest byte first: 0x01020304 is written as 04 03 02 01.
    for (int i = 0; i < 4; ++i)
        m_Bytes.push_back(uint8_t(v >> (8 * i)));
}

void CWireWriter::U64(uint64_t v)
{
    for (int i = 0; i < 8; ++i)
        m_Bytes.push_back(uint8_t(v >> (8 * i)));
}

void CWireWriter::F32(float v)
{
    // The bit pattern is copied, not converted, so every value, NaN and negative zero included,
    // keeps its bits.
    uint32_t bits = 0;
    std::memcpy(&bits, &v, 4);
    U32(bits);
}

void CWireWriter::F64(double v)
{
    uint64_t bits = 0;
    std::memcpy(&bits, &v, 8);
    U64(bits);
}

void CWireWriter::Bytes(const void* data, uint32_t size)
{
    U32(size);
    const auto* p = static_cast<const uint8_t*>(data);
    if (size)
        m_Bytes.insert(m_Bytes.end(), p, p + size);
}

// Every read passes through here. m_Pos never exceeds m_Size, so comparing with the remainder
// cannot wrap, where m_Pos + n could. After one failure later reads fail too, even if their bytes
// are there.
const uint8_t* CWireReader::Take(size_t n)
{
    if (!m_Ok || n > m_Size - m_Pos) {
        m_Ok = false;
        return nullptr;
    }
    const uint8_t* p = m_Data + m_Pos;
    m_Pos += n;
    return p;
}

uint8_t CWireReader::U8()
{
    const uint8_t* p = Take(1);
    return p ? p[0] : 0;
}

uint32_t CWireReader::U32()
{
    const uint8_t* p = Take(4);
    if (!p)
        return 0;
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= uint32_t(p[i]) << (8 * i);
    return v;
}

uint64_t CWireReader::U64()
{
    const uint8_t* p = Take(8);
    if (!p)
        return 0;
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i)
        v |= uint64_t(p[i]) << (8 * i);
    return v;
}

float CWireReader::F32()
{
    const uint32_t bits = U32();
    float v = 0;
    std::memcpy(&v, &bits, 4);
    return v;
}

double CWireReader::F64()
{
    const uint64_t bits = U64();
    double v = 0;
    std::memcpy(&v, &bits, 8);
    return v;
}

std::string CWireReader::Str(uint32_t maxBytes)
{
    const uint32_t n = U32();
    // The length is checked against the caller's bound and, in Take, against the bytes left before
    // anything is allocated, so a false length costs no memory.
    if (n > maxBytes) {
        m_Ok = false;
        return std::string();
    }
    const uint8_t* p = Take(n);
    return p ? std::string(reinterpret_cast<const char*>(p), n) : std::string();
}

std::vector<uint8_t> CWireReader::Bytes(uint32_t maxBytes)
{
    const uint32_t n = U32();
    if (n > maxBytes) {
        m_Ok = false;
        return {};
    }
    const uint8_t* p = Take(n);
    return p ? std::vector<uint8_t>(p, p + n) : std::vector<uint8_t>();
}

namespace {

// The fields of each notification, in wire order.
auto Fields(SSteamLobbyCreated& e) { return std::tie(e.call, e.result, e.lobby); }
// std::tie gives references, so one list serves to write the fields and to fill them. Changing the
// order of a list changes the wire format, and both ends must change together.
auto Fields(SSteamLobbyEntered& e) { return std::tie(e.call, e.lobby, e.response); }
auto Fields(SSteamLobbyList& e) { return std::tie(e.call, e.count); }
auto Fields(SSteamLobbyDataUpdate& e) { return std::tie(e.lobby, e.member, e.success); }
auto Fields(SSteamLobbyMembersChanged& e) { return std::tie(e.lobby, e.changed, e.makingChange, e.change); }
auto Fields(SSteamLobbyChatMessage& e) { return std::tie(e.lobby, e.sender, e.entry); }
auto Fields(SSteamSessionRequest& e) { return std::tie(e.remote); }
auto Fields(SSteamSessionConnectFail& e) { return std::tie(e.remote, e.error); }
auto Fields(SSteamAuthResponse& e) { return std::tie(e.peer, e.response, e.owner); }
auto Fields(SSteamPersonaChange& e) { return std::tie(e.user); }
auto Fields(SSteamUserStatsReceived& e) { return std::tie(e.gameId, e.result, e.user); }
auto Fields(SSteamUserStatsStored& e) { return std::tie(e.gameId, e.result); }
auto Fields(SSteamAchievementStored& e) { return std::tie(e.gameId, e.name); }
auto Fields(SSteamGlobalStatsReceived& e) { return std::tie(e.call, e.gameId, e.result); }
auto Fields(SSteamLeaderboardFound& e) { return std::tie(e.call, e.board, e.found); }
auto Fields(SSteamScoreUploaded& e) { return std::tie(e.call, e.success, e.board, e.score, e.changed); }
auto Fields(SSteamInventoryResultReady& e) { return std::tie(e.handle, e.result); }
auto Fields(SSteamInventoryFullUpdate& e) { return std::tie(e.handle); }

// Get binds each field by reference, so its type must match one of these overloads exactly; a
// field of another type needs its own Put and Get pair.
void Put(CWireWriter& w, uint64_t v) { w.U64(v); }
void Put(CWireWriter& w, int32_t v) { w.I32(v); }
void Put(CWireWriter& w, uint32_t v) { w.U32(v); }
void Put(CWireWriter& w, bool v) { w.Bool(v); }
void Put(CWireWriter& w, const std::string& v) { w.Str(v); }
void Get(CWireReader& r, uint64_t& v) { v = r.U64(); }
void Get(CWireReader& r, int32_t& v) { v = r.I32(); }
void Get(CWireReader& r, uint32_t& v) { v = r.U32(); }
void Get(CWireReader& r, bool& v) { v = r.Bool(); }
// Strings inside a notification are held to 1024 bytes, far tighter than the reader's default; a
// longer one fails the whole event.
void Get(CWireReader& r, std::string& v) { v = r.Str(1024); }

// Turns the index read at run time into a type known at compile time. For index 2, the steps for 0
// and 1 pass it on and step 2 reads that type's fields; an index past the last type ends in the
// false branch.
template <size_t I = 0> bool GetAlternative(size_t index, CWireReader& r, SSteamEvent* out)
{
    if constexpr (I < std::variant_size_v<SSteamEvent>) {
        if (index != I)
            return GetAlternative<I + 1>(index, r, out);
        std::variant_alternative_t<I, SSteamEvent> e;
        std::apply([&r](auto&... f) { (Get(r, f), ...); }, Fields(e));
        *out = std::move(e);
        // The event is assigned even if a field failed, so its content counts only when this
        // returns true.
        return r.Ok();
    } else {
        (void)index;
        (void)r;
        (void)out;
        return false;
    }
}

std::string Id64(SteamId id)
{
    CWireWriter w;
    w.U64(id);
    return std::string(w.Data().begin(), w.Data().end());
}

} // namespace

void Wire_PutEvent(CWireWriter& w, const SSteamEvent& event)
{
    // The position in the variant is the type's number on the wire, so reordering the alternatives
    // of SSteamEvent breaks clients built with the old order.
    w.U8(uint8_t(event.index()));
    std::visit(
        [&w](const auto& e) {
            // Fields takes a non-const reference, hence the copy. The comma fold writes the fields
            // from left to right.
            auto copy = e;
            std::apply([&w](auto&... f) { (Put(w, f), ...); }, Fields(copy));
        },
        event);
}

bool Wire_GetEvent(CWireReader& r, SSteamEvent* event)
{
    const size_t index = r.U8();
    return r.Ok() && GetAlternative(index, r, event);
}

void Wire_PutItems(CWireWriter& w, const std::vector<SSteamItem>& items)
{
    w.U32(uint32_t(items.size()));
    for (const SSteamItem& item : items) {
        w.U64(item.instanceId);
        w.I32(item.definition);
        w.U32(item.quantity);
    }
}

std::vector<SSteamItem> Wire_GetItems(CWireReader& r)
{
    const uint32_t n = r.U32();
    std::vector<SSteamItem> items;
    // An item takes 16 bytes (8 + 4 + 4), so a larger count could not fit in a frame and is
    // refused before the loop.
    if (n > kServiceMaxFrameBytes / 16) {
        r.Fail();
        return items;
    }
    for (uint32_t i = 0; i < n && r.Ok(); ++i) {
        SSteamItem item;
        item.instanceId = r.U64();
        item.definition = r.I32();
        const uint32_t quantity = r.U32();
        // The quantity travels as 32 bits but is held in 16; 70000 fails here instead of becoming
        // 4464. The items read so far are still returned, so the caller must check the reader.
        if (quantity > 0xffff)
            r.Fail();
        item.quantity = uint16_t(quantity);
        items.push_back(item);
    }
    return items;
}

namespace ServiceMirror {

// The first letter keeps the kinds of key apart. Ids are 8 raw bytes and free text comes last, so
// no separator is needed: LobbyData with key "map" is 1 + 8 + 1 + 3 = 13 bytes. Keys can hold zero
// bytes and must be handled with their length, not as C strings.
std::string Scalar(char name) { return std::string("$") + name; }
std::string Persona(SteamId user) { return "N" + Id64(user); }
std::string FriendGame(SteamId user) { return "G" + Id64(user); }
std::string Lobby(SteamId lobby, char what) { return "L" + Id64(lobby) + what; }
std::string LobbyData(SteamId lobby, const std::string& key) { return Lobby(lobby, 'd') + key; }
std::string MemberData(SteamId lobby, SteamId member, const std::string& key)
{
    // The member id has a fixed width, so the key text starts at byte 18.
    return Lobby(lobby, 'e') + Id64(member) + key;
}
std::string ChatEntry(SteamId lobby, int32_t entry) { return Lobby(lobby, 'c') + Id64(uint64_t(entry)); }
std::string Stat(const std::string& name) { return "S" + name; }
std::string Achievement(const std::string& name) { return "H" + name; }
std::string GlobalStat(const std::string& name) { return "W" + name; }
std::string Score(SteamLeaderboard board) { return "B" + Id64(board); }
// Going through uint32_t prevents sign extension: handle -1 becomes 0x00000000FFFFFFFF.
std::string Result(SteamItemResult handle) { return "I" + Id64(uint64_t(uint32_t(handle))); }

std::string Ids(const std::vector<SteamId>& ids)
{
    std::string bytes;
    for (SteamId id : ids)
        bytes += Id64(id);
    return bytes;
}

std::vector<SteamId> GetIds(const std::string& bytes)
{
    std::vector<SteamId> ids;
    CWireReader r(bytes.data(), bytes.size());
    // Whole ids only: 20 bytes give two ids and the last 4 bytes are ignored.
    for (size_t i = 0; i < bytes.size() / 8; ++i)
        ids.push_back(r.U64());
    return ids;
}

} // namespace ServiceMirror
