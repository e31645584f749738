/*
 * Steps the clicked column's sort state, then reorders the entries with the comparator that the
 * column index picks from a table. The comparators work on the entries' text, so numbers sort as
 * text too: "10" comes before "2" when ascending. All of them are strict, returning false for
 * equal keys, as std::stable_sort requires.
 */
#include "room/lobby_list_sort.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace {

// Byte order, unsigned; a prefix first.
int CompareBytes(const std::string& a, const std::string& b)
{
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        // Unsigned, so that UTF-8 bytes from 0x80 up sort after ASCII even where plain char is
        // signed.
        const unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool Ordered(const std::string& a, const std::string& b, bool descending)
{
    const int c = CompareBytes(a, b);
    // Descending tests c > 0 rather than negating c < 0, which would return true for equal keys
    // and break the strict ordering.
    return descending ? c > 0 : c < 0;
}

std::string Upper(const std::string& text)
{
    std::string out = text;
    // Only ASCII letters change; the bytes of multi-byte UTF-8 characters pass through intact.
    for (char& c : out)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return out;
}

} // namespace

bool LobbyList_CompareStatus(const SLobbyListEntry& a, const SLobbyListEntry& b, bool second)
{
    return Ordered(a.status, b.status, second);
}

// Descending reverses only the characters' order: a proper prefix still comes first.
bool LobbyList_CompareName(const SLobbyListEntry& a, const SLobbyListEntry& b, bool second)
{
    const std::string x = Upper(a.nameText.text), y = Upper(b.nameText.text);
    const size_t n = std::min(x.size(), y.size());
    for (size_t i = 0; i < n; ++i) {
        const unsigned char p = static_cast<unsigned char>(x[i]), q = static_cast<unsigned char>(y[i]);
        if (p != q)
            return second ? p > q : p < q;
    }
    return x.size() < y.size();
}

bool LobbyList_ComparePublic(const SLobbyListEntry& a, const SLobbyListEntry& b, bool second)
{
    // The flag is inverted: the first click sorts descending, the second ascending.
    return Ordered(a.publicText.text, b.publicText.text, !second);
}

bool LobbyList_ComparePlayers(const SLobbyListEntry& a, const SLobbyListEntry& b, bool second)
{
    return Ordered(a.playersText.text, b.playersText.text, second);
}

bool LobbyList_CompareSpeed(const SLobbyListEntry& a, const SLobbyListEntry& b, bool second)
{
    return Ordered(a.speedText.text, b.speedText.text, !second);
}

bool LobbyList_CompareEvents(const SLobbyListEntry& a, const SLobbyListEntry& b, bool second)
{
    return Ordered(a.eventsText.text, b.eventsText.text, second);
}

bool LobbyList_CompareField(const SLobbyListEntry& a, const SLobbyListEntry& b, bool second)
{
    return Ordered(a.fieldText.text, b.fieldText.text, second);
}

void LobbyList_SortByColumn(int32_t (&sortState)[kLobbyListColumns], int column,
                            std::vector<SLobbyListEntry>* entries)
{
    if (column < 0 || column >= kLobbyListColumns)
        return;
    // States 0 and 2 both lead to 1, so clicks run 0, 1, 2, 1. This is read before the fill below
    // clears it.
    const int32_t next = sortState[column] == 1 ? 2 : 1;
    std::fill(std::begin(sortState), std::end(sortState), 0);
    sortState[column] = next;
    using Compare = bool (*)(const SLobbyListEntry&, const SLobbyListEntry&, bool);
    // Indexed by column number, so the order must match the headers.
    static const Compare kCompare[kLobbyListColumns] = {
        LobbyList_CompareStatus, LobbyList_CompareName,  LobbyList_ComparePublic, LobbyList_ComparePlayers,
        nullptr,                 LobbyList_CompareSpeed, LobbyList_CompareEvents, LobbyList_CompareField,
    };
    const Compare compare = kCompare[column];
    // The state has already stepped here, even with no list or no comparator.
    if (!entries || !compare)
        return;
    const bool second = next == 2;
    std::stable_sort(entries->begin(), entries->end(),
                     [compare, second](const SLobbyListEntry& a, const SLobbyListEntry& b) {
                         return compare(a, b, second);
                     });
}
