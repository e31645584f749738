// The snow-castle event of game mode 5: one object per match holds the castle of every round (key
// 0 the intro castle, key n the pieces placed in round n), the round number, and writes and reads
// the castles block of the state snapshot.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <vector>

#include "engine/random.h"
#include "ingame_events/snow_castle_pieces.h"
#include "ingame_events/stage_band.h"
#include "match/state/game_event.h"
#include "text/text_object.h"

// The room of the castles block in a snapshot: byte 0 the round number, then per round a 16-bit
// count and 150 records. Only three rounds fit.
constexpr std::size_t kSnowCastleBlockBytes = 5412;
constexpr std::size_t kSnowCastleRoundBytes = 2 + 150 * kSnowCastleRecordBytes;
constexpr int kSnowCastleMaxPiecesPerRound = 150;
constexpr int kSnowCastleBlockRounds = 3;

class CQZAGameEvent_SnowCastle : public CQZAGameEvent {
public:
    using Castle = std::vector<std::unique_ptr<CSnowCastlePiece>>;

    CQZAGameEvent_SnowCastle();
    // The round's stages: 0 dealing, 1 readiness and countdown, 2 building (45 s), 3 tally.
    void Update() override;
    void Deactivate() override;
    // The whole-screen scene of the round (the screen's file).
    void Draw() override;
    // Starts the next round (the chapter-end check pushes the event afterwards).
    void StartRound();

    // What a round shows and decides (for the screen and for tests).
    struct SBuilder {
        int expression = 0;
        int state = 0; // 0 building, 3 finished or winner, 4 skipping the round or loser
    };
    int Price() const { return price_; }
    int SecondsLeft() const { return secondsLeft_; }
    int CountdownDigit() const { return countdownDigit_; }
    int Stage() const { return m_Stage; }
    const std::vector<int>& DealtPieces(int player) const { return dealt_.at(size_t(player)); }
    const std::vector<SBuilder>& Builders() const { return builders_; }
    const std::array<int, 4>& Scores() const { return scores_; }
    const std::vector<int>& Winners() const { return winners_; }
    bool IsDone(int player) const { return done_.at(size_t(player)) != 0; }
    // A computer builder's one drop point of the round (none until its first piece).
    bool DropPoint(int player, int& x, int& y) const;

    // Building: the player pays the price and the piece goes into this round's castle; a builder
    // run here announces it and finishes once he cannot pay another.
    void PlacePiece(int player, const CSnowCastlePiece& piece);
    void FinishBuilder(int player);

    // The person's tray: the six dealt pieces of this machine's player in slots left and right of
    // the end button, each on a button; a click on a slot takes a copy into the hand.
    struct STrayButton {
        int x = 0, y = 0, halfW = 0, halfH = 0;
        bool hovered = false;
        bool Contains(int px, int py) const { return px >= x - halfW && px <= x + halfW && py >= y - halfH && py <= y + halfH; }
    };
    void AddTrayPiece(int type);
    const Castle& TrayPieces() const { return tray_; }
    const std::vector<STrayButton>& TrayButtons() const { return trayButtons_; }
    const CSnowCastlePiece* HeldPiece() const { return held_.get(); }
    bool IntroDone() const { return introDone_ != 0; }
    const Castle& IntroPieces() const { return intro_; }
    int LogoSubState() const { return logoState_; }
    bool EndButtonHovered() const { return endHovered_; }
    int ScreenAlpha() const { return screenAlpha_; }
    int TrayAlpha() const { return trayAlpha_; }
    bool WaitingTextShown() const { return waitingText_; }
    const std::array<int, 4>& ShownScores() const { return shownScores_; }
    // The screen's local player: the one whose tray is built (-1 for a spectator).
    static int LocalBuilder();

    // Rounds started so far, the current one included; snow piles are worth this much more.
    uint8_t GetCastleCount() const { return round_; }
    void SetRoundNumber(uint8_t n) { round_ = n; }

    // The pieces of a round's castle (created empty on first use).
    Castle& CastleOf(uint8_t round) { return castles_[round]; }
    const std::map<uint8_t, Castle>& Castles() const { return castles_; }
    // Sorts a round's castle into stacking order.
    void SortCastle(uint8_t round);
    // Adds a piece to a round's castle; returns it.
    CSnowCastlePiece& AddPiece(uint8_t round, std::unique_ptr<CSnowCastlePiece> piece);

    // The castles of rounds 1..min(N, 3) into the snapshot's block (kSnowCastleBlockBytes), each
    // in stacking order and at most 150 pieces; byte 0 is the true round number N.
    void WriteCastles(uint8_t* block) const;
    // A joining machine: the castles of the block the match is rebuilt from. Reads at most min(N,
    // 3) rounds, counts clamped to 0..150; N above 4 is damaged (logged, round number kept 0).
    // Returns false for a damaged block.
    bool ReadCastles(const uint8_t* block);
    // What every machine of a match agrees on: the round number and each round's pieces in
    // stacking order (type, owner, order, turn; positions are screen pixels and differ by screen).
    uint64_t StateHash() const;

private:
    struct SSnowflake {
        float fall = 0.0f, spin = 0.0f, angle = 0.0f, size = 0.0f, x = 0.0f, y = 0.0f;
    };
    void HandleHeldPiece();
    void HandleTray();
    void LogBuildPanel() const;
    void UpdateIntro();
    void UpdateScreen();
    void StartScreen();
    void UpdateSnowflakes();
    void SpawnSnowflake(float factor, std::vector<SSnowflake>& list);
    void DrawScene() const;
    void DrawSnowflakes(const std::vector<SSnowflake>& list, int alpha) const;
    void DrawBuildPanel() const;
    void DrawBuilders() const;
    void DrawIntro() const;
    void BuildTexts();
    void DealPieces();
    void UpdateCountdown();
    void UpdateBuild();
    void UpdateBuildTimer();
    void UpdateBuilder(int player);
    void UpdateComputerBuilder(int player);
    void PollRemoteBuilder(int player);
    // The host reads each remote builder's pieces on its own channel; a client reads every other
    // machine's pieces and ends on the host's one channel, so they carry their player.
    bool TakeRemotePiece(int sender);
    void PollRelayedBuilders();
    void TakeLatePieces();
    void UpdateTally();
    void AddPieceToCastle(const CSnowCastlePiece& piece);
    bool IsRunHere(int player) const;
    int PlainRandom();

    std::map<uint8_t, Castle> castles_;
    uint8_t round_ = 0;
    uint16_t tag_ = 0;
    int buildFrame_ = -1;
    int price_ = 0;
    bool dealt_done_ = false;
    bool readySyncDone_ = false;
    bool countdownStarted_ = false;
    float countdownBase_ = -1.0f;
    int countdownDigit_ = -1;
    std::vector<uint8_t> done_;
    bool waitingText_ = false;
    bool allDone_ = false;
    bool clockRunning_ = false;
    bool scoresKnown_ = false;
    bool tallyDone_ = false;
    bool fadeOut_ = false;
    bool matchEndStarted_ = false;
    std::vector<int> snowAtStart_;
    std::array<int, 4> shownScores_{};
    std::array<int, 4> scores_{};
    std::vector<int> winners_;
    std::vector<std::vector<int>> dealt_;
    std::vector<std::unique_ptr<std::array<int, 2>>> dropPoints_;
    std::vector<SBuilder> builders_;
    int secondsLeft_ = -1;
    float clockBase_ = 0.0f;
    int screenAlpha_ = 255, panelAlpha_ = 255, trayAlpha_ = 255;
    Castle intro_;
    Castle tray_;
    std::vector<STrayButton> trayButtons_;
    std::unique_ptr<CSnowCastlePiece> held_;
    bool endHovered_ = false;
    uint8_t introDone_ = 0;
    int logoState_ = 0;
    float logoAngle_ = 10.0f, logoY_ = 0.0f, logoScale_ = 1.0f, logoTime_ = 0.0f;
    bool logoSound_ = false;
    std::vector<SSnowflake> nearFlakes_, farFlakes_;
    float flakeClock_ = 0.0f;
    SStageBand band_;
    // The screen's own draws (flakes, the band's sprites): never the shared generator, which every
    // machine of a match must draw alike while only a drawn screen moves its flakes.
    SMersenneTwister looks_{20181224u};
    mutable STextObject rotateText_, placeText_, waitingTextObject_, endText_, oneText_, equalsText_, priceText_;
    // The round's own draws (shuffles, computer builders, spinning scores): seeded from the tag
    // and the round, so a seeded match plays alike, and never drawn from the shared generator.
    std::minstd_rand random_;
};

// The chapter-end step of game mode 5: every sixth chapter starts a castle round on the match's
// castle event and pushes it on the event stack.
void Evt_CheckSnowCastleRound();
// A test option: the first castle round comes at the end of chapter 1 (later rounds at 6, 12, 18).
extern bool g_SnowCastleRoundAfterChapterOne;

std::unique_ptr<CQZAGameEvent_SnowCastle> Evt_MakeSnowCastle();
