/*
 * Turns frames from a client back into calls on an ISteamServices. Service_RunCall reads a call's
 * arguments with the templates below, lets the matching method run once the frame has proved
 * whole, and writes the result for the reply. Packets go through Service_RunSend, which tells an
 * unreadable frame from a packet that was refused. The order and types of the reads must match
 * what CSteamServiceClient writes, because the code here checks no type tags: a change on one side
 * needs the same change on the other.
 */
#include "platform/steam/internal/service_calls.h"

#include <tuple>
#include <vector>

namespace {

// The general form has no body, so an argument type without a specialisation below fails to build
// instead of being read in some default way.
template <class T> T Get(CWireReader& r);
template <> int32_t Get<int32_t>(CWireReader& r) { return r.I32(); }
template <> uint32_t Get<uint32_t>(CWireReader& r) { return r.U32(); }
template <> uint64_t Get<uint64_t>(CWireReader& r) { return r.U64(); }
template <> float Get<float>(CWireReader& r) { return r.F32(); }
template <> double Get<double>(CWireReader& r) { return r.F64(); }
template <> std::string Get<std::string>(CWireReader& r) { return r.Str(8192); }
template <> std::vector<uint8_t> Get<std::vector<uint8_t>>(CWireReader& r) { return r.Bytes(); }

// Reads a count and then that many elements, the layout the client's Put writes for a vector.
template <class T> std::vector<T> GetList(CWireReader& r)
{
    const uint32_t n = r.U32();
    std::vector<T> list;
    // The count comes off the wire, so it is bounded before anything is read for it: 1024 passes,
    // 1025 marks the reader failed. The caller sees that when it asks whether the frame read
    // whole, not from the empty list.
    if (n > 1024) {
        r.Fail();
        return list;
    }
    // Stops at the first failed read. A frame that announces 1000 elements but carries three does
    // not fill the list with a thousand made-up values.
    for (uint32_t i = 0; i < n && r.Ok(); ++i)
        list.push_back(Get<T>(r));
    return list;
}

// The arguments in order (a braced list reads left to right).
template <class... T> std::tuple<T...> Args(CWireReader& r)
{
    // With parentheses in place of the braces, the order of the reads would be unspecified, and
    // two arguments of one frame could change places.
    return std::tuple<T...>{Get<T>(r)...};
}

} // namespace

// True for these three calls and false for the rest, SendPacket among them.
bool Service_CallKeepsMirror(EServiceCall call)
{
    // A packet sent as a call (to a user the client's mirror did not list) brings the mirror up
    // to date, so the next packets to that user go without waiting.
    return call == EServiceCall::AcceptSession || call == EServiceCall::CloseSession ||
           call == EServiceCall::SetPlayedWith;
}

// Reads receiver, send type, channel, length and bytes, the layout that follows the kind byte of a
// Send frame and the call byte of a SendPacket call. BadFrame means the frame could not be read;
// Refused means it could, but the packet goes nowhere, with the reason in send->refusal. The
// receiver, channel and size are stored before a refusal is decided, so the caller can name the
// packet it reports.
EServiceSendResult Service_RunSend(ISteamServices& s, CWireReader& r, SServiceSend* send,
                                   const ServiceLog& log)
{
    send->to = r.U64();
    const int32_t sendType = r.I32();
    send->channel = r.I32();
    send->size = r.U32();
    // Checked before the bytes are read: an oversized packet counts as refused rather than as a
    // bad frame, and what follows in the frame is left unread.
    if (r.Ok() && send->size > kSteamMaxPacketBytes) {
        log("refused a packet of " + std::to_string(send->size) + " bytes from user " +
            std::to_string(s.GetUserId()) + ": over the cap");
        send->refusal = "over the cap";
        return EServiceSendResult::Refused;
    }
    const uint8_t* bytes = r.Raw(send->size);
    // Done also fails when bytes are left over. It must come before `bytes` is used, since a
    // length larger than the rest of the frame gives nothing valid to point at.
    if (!r.Done())
        return EServiceSendResult::BadFrame;
    if (send->channel < 0) {
        log("refused a packet from user " + std::to_string(s.GetUserId()) + ": channel " +
            std::to_string(send->channel));
        send->refusal = "channel " + std::to_string(send->channel);
        return EServiceSendResult::Refused;
    }
    // Nothing is logged for this case here, unlike the two refusals above; the reason travels only
    // in send->refusal.
    if (!s.SendPacket(send->to, bytes, send->size, sendType, send->channel)) {
        send->refusal = "not relayed";
        return EServiceSendResult::Refused;
    }
    return EServiceSendResult::Sent;
}

// Runs one call whose number has already been read, so `r` stands at the first argument. False
// means the frame was malformed or the call unknown, and then nothing has been written to `w`. A
// method that itself answers false still gives true here: its false is the content of the reply.
bool Service_RunCall(ISteamServices& s, EServiceCall call, CWireReader& r, CWireWriter& w,
                     const ServiceLog& log)
{
    using C = EServiceCall;
    // A call runs only once its frame read whole and to its end.
    auto whole = [&r] { return r.Done(); };
    switch (call) {
    case C::GetAuthTicket: {
        if (!whole())
            return false;
        // Both start at zero, so if the method fills in neither, the reply carries an empty
        // ticket. The client reads the handle first and the bytes second.
        uint8_t ticket[kSteamAuthTicketBytes] = {};
        uint32_t length = 0;
        w.U32(s.GetAuthTicket(ticket, sizeof ticket, &length));
        w.Bytes(ticket, length);
        return true;
    }
    case C::CancelAuthTicket: {
        auto [handle] = Args<uint32_t>(r);
        if (!whole())
            return false;
        s.CancelAuthTicket(handle);
        // `w` stays empty for a call without a result, yet the outcome is still true: the client's
        // Call waits for a reply to these as well.
        return true;
    }
    case C::BeginAuthSession: {
        auto [ticket, peer] = Args<std::vector<uint8_t>, uint64_t>(r);
        // A ticket over the limit is treated as a malformed frame. The client turns such a ticket
        // away before sending it, so its own calls do not end here.
        if (!whole() || ticket.size() > kSteamAuthTicketBytes)
            return false;
        w.I32(s.BeginAuthSession(ticket.data(), uint32_t(ticket.size()), peer));
        return true;
    }
    case C::EndAuthSession: {
        auto [peer] = Args<uint64_t>(r);
        if (!whole())
            return false;
        s.EndAuthSession(peer);
        return true;
    }
    case C::SetPlayedWith: {
        auto [user] = Args<uint64_t>(r);
        if (!whole())
            return false;
        s.SetPlayedWith(user);
        return true;
    }
    case C::OpenOverlayToUser: {
        auto [dialog, user] = Args<std::string, uint64_t>(r);
        if (!whole())
            return false;
        s.OpenOverlayToUser(dialog, user);
        return true;
    }
    case C::OpenOverlayToWebPage: {
        auto [url] = Args<std::string>(r);
        if (!whole())
            return false;
        s.OpenOverlayToWebPage(url);
        return true;
    }
    case C::CreateLobby: {
        auto [type, members] = Args<int32_t, int32_t>(r);
        if (!whole())
            return false;
        // The answer is the handle of the call. The client uses 0 for a call that could not be
        // made.
        w.U64(s.CreateLobby(type, members));
        return true;
    }
    case C::JoinLobby: {
        auto [lobby] = Args<uint64_t>(r);
        if (!whole())
            return false;
        w.U64(s.JoinLobby(lobby));
        return true;
    }
    case C::LeaveLobby: {
        auto [lobby] = Args<uint64_t>(r);
        if (!whole())
            return false;
        s.LeaveLobby(lobby);
        return true;
    }
    case C::AddLobbyListStringFilter: {
        auto [key, value, comparison] = Args<std::string, std::string, int32_t>(r);
        if (!whole())
            return false;
        s.AddLobbyListStringFilter(key, value, comparison);
        return true;
    }
    case C::AddLobbyListDistanceFilter: {
        auto [distance] = Args<int32_t>(r);
        if (!whole())
            return false;
        s.AddLobbyListDistanceFilter(distance);
        return true;
    }
    case C::AddLobbyListResultCountFilter: {
        auto [count] = Args<int32_t>(r);
        if (!whole())
            return false;
        s.AddLobbyListResultCountFilter(count);
        return true;
    }
    case C::RequestLobbyList:
        if (!whole())
            return false;
        w.U64(s.RequestLobbyList());
        return true;
    case C::RequestLobbyData: {
        auto [lobby] = Args<uint64_t>(r);
        if (!whole())
            return false;
        w.Bool(s.RequestLobbyData(lobby));
        return true;
    }
    case C::SetLobbyData: {
        auto [lobby, key, value] = Args<uint64_t, std::string, std::string>(r);
        if (!whole())
            return false;
        w.Bool(s.SetLobbyData(lobby, key, value));
        return true;
    }
    case C::SetLobbyMemberData: {
        auto [lobby, key, value] = Args<uint64_t, std::string, std::string>(r);
        if (!whole())
            return false;
        s.SetLobbyMemberData(lobby, key, value);
        return true;
    }
    case C::SetLobbyOwner: {
        auto [lobby, member] = Args<uint64_t, uint64_t>(r);
        if (!whole())
            return false;
        w.Bool(s.SetLobbyOwner(lobby, member));
        return true;
    }
    case C::SendLobbyChatMessage: {
        auto [lobby, bytes] = Args<uint64_t, std::vector<uint8_t>>(r);
        if (!whole())
            return false;
        w.Bool(s.SendLobbyChatMessage(lobby, bytes.data(), uint32_t(bytes.size())));
        return true;
    }
    case C::SendPacket: {
        SServiceSend send;
        // Same path as a Send frame, but this sender waits for the outcome. A refusal is therefore
        // a normal answer of false, and only an unreadable frame fails the call.
        const EServiceSendResult result = Service_RunSend(s, r, &send, log);
        if (result == EServiceSendResult::BadFrame)
            return false;
        w.Bool(result == EServiceSendResult::Sent);
        return true;
    }
    case C::AcceptSession: {
        auto [remote] = Args<uint64_t>(r);
        if (!whole())
            return false;
        w.Bool(s.AcceptSession(remote));
        return true;
    }
    case C::CloseSession: {
        auto [remote] = Args<uint64_t>(r);
        if (!whole())
            return false;
        w.Bool(s.CloseSession(remote));
        return true;
    }
    case C::RequestCurrentStats:
        if (!whole())
            return false;
        w.Bool(s.RequestCurrentStats());
        return true;
    case C::SetStatInt: {
        auto [name, value] = Args<std::string, int32_t>(r);
        if (!whole())
            return false;
        // The type of `value` picks the overload of SetStat. That is why integer and float have
        // separate call numbers: the four bytes on the wire do not tell which one was meant.
        w.Bool(s.SetStat(name, value));
        return true;
    }
    case C::SetStatFloat: {
        auto [name, value] = Args<std::string, float>(r);
        if (!whole())
            return false;
        w.Bool(s.SetStat(name, value));
        return true;
    }
    case C::UpdateAvgRateStat: {
        auto [name, count, seconds] = Args<std::string, float, double>(r);
        if (!whole())
            return false;
        w.Bool(s.UpdateAvgRateStat(name, count, seconds));
        return true;
    }
    case C::SetAchievement:
    case C::ClearAchievement: {
        auto [name] = Args<std::string>(r);
        if (!whole())
            return false;
        // Two calls with the same argument share one read; `call` then decides between them, as it
        // does for the promo item and the drop further down.
        w.Bool(call == C::SetAchievement ? s.SetAchievement(name) : s.ClearAchievement(name));
        return true;
    }
    case C::StoreStats:
        if (!whole())
            return false;
        w.Bool(s.StoreStats());
        return true;
    case C::RequestGlobalStats: {
        auto [days] = Args<int32_t>(r);
        if (!whole())
            return false;
        w.U64(s.RequestGlobalStats(days));
        return true;
    }
    case C::FindLeaderboard: {
        auto [name] = Args<std::string>(r);
        if (!whole())
            return false;
        w.U64(s.FindLeaderboard(name));
        return true;
    }
    case C::UploadLeaderboardScore: {
        auto [board, method, score] = Args<uint64_t, int32_t, int32_t>(r);
        if (!whole())
            return false;
        w.U64(s.UploadLeaderboardScore(board, method, score));
        return true;
    }
    case C::GetAllItems:
        if (!whole())
            return false;
        w.I32(s.GetAllItems());
        return true;
    case C::ConsumeItem: {
        auto [instance, quantity] = Args<uint64_t, uint32_t>(r);
        if (!whole())
            return false;
        w.I32(s.ConsumeItem(instance, quantity));
        return true;
    }
    case C::ExchangeItems: {
        // Read one statement at a time, in the order the client's ExchangeItems passes its lists.
        // If one of them is too long, the reader stays failed and the check below stops the whole
        // exchange.
        auto makeDefs = GetList<int32_t>(r);
        auto makeCounts = GetList<uint32_t>(r);
        auto takeIds = GetList<uint64_t>(r);
        auto takeCounts = GetList<uint32_t>(r);
        if (!whole())
            return false;
        w.I32(s.ExchangeItems(makeDefs, makeCounts, takeIds, takeCounts));
        return true;
    }
    case C::TransferItemQuantity: {
        auto [source, quantity, destination] = Args<uint64_t, uint32_t, uint64_t>(r);
        if (!whole())
            return false;
        w.I32(s.TransferItemQuantity(source, quantity, destination));
        return true;
    }
    case C::AddPromoItem:
    case C::TriggerItemDrop: {
        auto [definition] = Args<int32_t>(r);
        if (!whole())
            return false;
        w.I32(call == C::AddPromoItem ? s.AddPromoItem(definition) : s.TriggerItemDrop(definition));
        return true;
    }
    case C::DestroyResult: {
        auto [handle] = Args<int32_t>(r);
        if (!whole())
            return false;
        s.DestroyResult(handle);
        return true;
    }
    }
    // A value that matches no case ends here and is handled like a frame that could not be read.
    return false;
}
