// The chat over the match at 1280 x 720 and 800 x 600 (build/frames/MatchChat_<size>.png): a
// system line, a player's line and a spectator's long line wrapped in the darkened log between
// the top player windows, the input box below it with a line being typed, and the hide and size
// icons at the log's top right. The checks compare the frame with the HUD alone.
#include <string>
#include <vector>

#include "online/chat.h"
#include "match/state/online_session.h"
#include "shell/game_globals.h"
#include "shell/base/frame_globals.h"
#include "shell/base/window_services.h"
#include "text/text_format.h"
#include "tests/matchview/display/battle_display.h"

namespace {

using battledisplay::BattleDisplay;
using battledisplay::SSize;

void Name(SLobbyMember& m, const std::string& name)
{
    for (size_t i = 0; i < sizeof m.nameCode; ++i)
        m.nameCode[i] = uint8_t(Text_CharToNameCode(i < name.size() ? name[i] : ' '));
}

class MatchChatDisplay : public BattleDisplay {
protected:
    void SetUp() override
    {
        BattleDisplay::SetUp();
        g_FrameTickCount = 100000;
        Net_InitChat();
        Net_RelayoutChat(1);
        g_LobbyMembers.assign(8, SLobbyMember());
        Name(g_LobbyMembers[1], "Mira");
        Name(g_LobbyMembers[4], "Quill");
    }
    void TearDown() override
    {
        Net_ClearChatInput();
        Net_ReleaseChat();
        g_LobbyMembers.clear();
        BattleDisplay::TearDown();
    }
    static void Say(int32_t slot, const std::string& text)
    {
        SChatMessage m;
        m.text = text;
        m.slot = slot;
        m.kind = 1;
        Net_AddChatLine(m, false);
    }
};

TEST_P(MatchChatDisplay, MatchChat)
{
    Frame(hudscene::DrawHud);
    const std::vector<uint8_t> hud = frame;

    Net_AddSystemChatMessage("CHAT_SYSTEM_PLAYERJOINEDLOBBY", "Quill");
    Say(g_Players[1].turnSlot, "Good luck, everyone!");
    Say(54, "I will watch this one and ask for a seat when a computer player takes over, so do not wait for me.");
    ASSERT_EQ(g_ChatLines.size(), 3u);
    EXPECT_GT(g_ChatLines[2].lineCount, 1) << "the long line wraps";
    g_Chat.inputRecord = SInputState();
    g_Chat.inputRecord.keyEnter = INPUT_PRESSED;
    Net_StepChat(1, false);
    ASSERT_TRUE(g_Chat.typing);
    for (char c : std::string("gl hf"))
        g_CharHandler(uint32_t(c), 0);
    g_Chat.caretVisible = true;

    Frame([] { hudscene::DrawHud(); Net_DrawChat(1); }, "MatchChat");
    const SChatRect& log = g_Chat.rects[1][ChatRectLog];
    const SChatRect& text = g_Chat.rects[1][ChatRectText];
    const SChatRect& input = g_Chat.rects[1][ChatRectInput];
    EXPECT_EQ(log.left, W >= 900 ? 340 : 222);
    // The log is darkened all over, its lines are lettered in white and the system line's name in
    // yellow.
    const int area = (log.right - log.left) * (log.bottom - log.top);
    EXPECT_GT(Changed(hud, log.left + 12, log.top + 12, log.right - 12, log.bottom - 12), area / 3);
    EXPECT_GT(Count(0xFFFFFF, text.left, text.top, text.right, text.bottom), 150) << "white letters";
    if (H >= 720) { // the smaller log shows only the newest lines
        EXPECT_GT(Count(0xF4E75B, text.left, text.top, text.right, text.bottom), 20) << "the system line's name";
    }
    // The input box with the typed line, right under the log.
    EXPECT_GT(Changed(hud, input.left + 12, input.top + 6, input.right - 12, input.bottom - 6),
              (input.right - input.left) * 10);
    EXPECT_GT(Count(0xFFFFFF, input.left + 12, input.top + 4, input.left + 120, input.bottom - 4), 30) << "the typed text";
    // The icons at the top right; nothing of the chat below the input box or beside the log.
    EXPECT_GT(Changed(hud, log.right - 32, log.top + 4, log.right - 8, log.top + 20), 60) << "the hide icon";
    EXPECT_GT(Changed(hud, log.right - 58, log.top + 4, log.right - 34, log.top + 20), 60) << "the size icon";
    EXPECT_EQ(Changed(hud, log.left, input.bottom + 8, log.right, input.bottom + 40), 0);
    EXPECT_EQ(Changed(hud, log.left - 40, log.top + 30, log.left - 6, log.bottom), 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, MatchChatDisplay, ::testing::Values(SSize{1280, 720}, SSize{800, 600}),
                         battledisplay::SizeName);

} // namespace
