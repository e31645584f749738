/*
 * Keeps one program-wide log of presentation calls, which callers append to, read whole or by
 * kind, and clear.
 */
#include "match/presentation/presentation_calls.h"

#include <utility>

namespace {

std::vector<SPresentationCall>& Calls()
{
    static std::vector<SPresentationCall> calls;
    return calls;
}

} // namespace

void Match_RecordPresentationCall(SPresentationCall call)
{
    std::vector<SPresentationCall>& calls = Calls();
    // With 4096 entries kept, the oldest 2048 go before the new one is added, which leaves 2049.
    // Dropping half at once keeps the costly erase at the front rare.
    if (calls.size() >= kMaxPresentationCalls)
        calls.erase(calls.begin(), calls.begin() + std::ptrdiff_t(kMaxPresentationCalls / 2));
    calls.push_back(std::move(call));
}

const std::vector<SPresentationCall>& Match_GetPresentationCalls()
{
    return Calls();
}

std::vector<SPresentationCall> Match_ListPresentationCalls(EPresentationCall kind)
{
    std::vector<SPresentationCall> out;
    for (const SPresentationCall& call : Calls())
        if (call.kind == kind)
            out.push_back(call);
    return out;
}

void Match_ClearPresentationCalls()
{
    Calls().clear();
}
