#pragma once
// The rules engine of one game, level play or an online duel. It never draws and never waits: every
// visible effect is a view operation queued on its base, every continuation arrives as a screen
// callback, a timer tick or a host message. One instance serves every game of the process and is
// reset between games; it owns the stores and ledgers of the match.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "zarvoroot/Pralix/Script/Bean/BeanCandyMoveInfo.h"
#include "zarvoroot/Pralix/Script/Bean/BeanRand.h"
#include "zarvoroot/Pralix/Script/Bean/BeanWinCondition.h"
#include "zarvoroot/Pralix/Script/Bean/GameInfo.h"
#include "zarvoroot/Pralix/Script/GameLogic/LogicBarr.h"
#include "zarvoroot/Pralix/Script/GameLogic/LogicBoard.h"
#include "zarvoroot/Pralix/Script/GameLogic/LogicBomb.h"
#include "zarvoroot/Pralix/Script/GameLogic/LogicBombDelegate.h"
#include "zarvoroot/Pralix/Script/GameLogic/LogicBombPhase.h"
#include "zarvoroot/Pralix/Script/GameLogic/LogicBox.h"
#include "zarvoroot/Pralix/Script/GameLogic/LogicCandy.h"
#include "zarvoroot/Pralix/Script/GameLogic/LogicCollectOp.h"
#include "zarvoroot/Pralix/Script/GameLogic/LogicCombo.h"
#include "zarvoroot/Pralix/Script/GameLogic/LogicDebug.h"
#include "zarvoroot/Pralix/Script/GameLogic/LogicGameEnd.h"
#include "zarvoroot/Pralix/Script/GameLogic/LogicGrass.h"
#include "zarvoroot/Pralix/Script/GameLogic/LogicGravity.h"
#include "zarvoroot/Pralix/Script/GameLogic/LogicMoveSearch.h"
#include "zarvoroot/Pralix/Script/GameLogic/LogicObstacle.h"
#include "zarvoroot/Pralix/Script/GameLogic/LogicOp.h"
#include "zarvoroot/Pralix/Script/GameLogic/LogicPK.h"
#include "zarvoroot/Pralix/Script/GameLogic/LogicPosList.h"
#include "zarvoroot/Pralix/Script/GameLogic/LogicQuietBoard.h"
#include "zarvoroot/Pralix/Script/GameLogic/LogicRay.h"
#include "zarvoroot/Pralix/Script/GameLogic/LogicStepReward.h"
#include "zarvoroot/Pralix/Script/GameLogic/LogicSwap.h"
#include "zarvoroot/Pralix/Script/GameLogic/LogicTimer.h"
#include "zarvoroot/Pralix/Script/GameLogic/LogicTurntable.h"
#include "zarvoroot/Pralix/Script/GameLogic/Stati.h"
#include "zarvoroot/Pralix/Script/GameLogic/ToApp.h"
#include "zarvoroot/Pralix/Script/GameLogic/UIController.h"
#include "zarvoroot/Pralix/Script/GameProto/ProtoHelper.h"
#include "zarvoroot/Pralix/Script/GameRender/GameRenderCallback.h"

namespace zarvoroot {

namespace gameState {
enum : int {
    GAME_STATE_NOT_START = 0,  // no game, or a duel waiting for the host's match-finished message
    GAME_STATE_READY = 1,      // duel: the ready-go banner is playing
    GAME_STATE_RUNNING = 2,    // swaps are accepted; time limit and hints run
    GAME_STATE_GAME_OVER = 3,  // the result is decided
};
}

class LogicController : public UIController,
                        public GameRenderCallback,
                        public LogicGrassController,
                        public LogicBoxController,
                        public LogicComboController,
                        public LogicComboCandies,
                        public LogicBombDelegate,
                        public std::enable_shared_from_this<LogicController> {
  public:
    // The duel guide request taken from the level.
    struct PkGuideData {
        std::optional<double> showGuide;
        std::optional<std::string> lan;
    };

    LogicController();

    // Entry points of the game controller.
    // Queues the reset operation and clears the game, a move cut short included; the room id, the
    // automatic test mode, the last two refill colours and the protocol object (reset in turn) carry over
    // to the next game.
    void reset();
    // The queued view operations in queue order; the queue is left empty. The first frame after a level
    // game's set-up at which no move runs first offers its board a move (LogicQuietBoard::offerAMove).
    OpList onUpdate();
    // Sets a game up from a playable level description and returns the set-up's view operations.
    OpList initialize(const GameInfo& gameInfo);
    void showGamePage();
    void pkGameOver();
    // The host's duel refresh: its operation info.
    void pkGameRefresh(const Json& opInfo);

    // Cell predicates.
    // True when the cell cannot hold a candy: off the board, not playable, or under a stone or a rope.
    bool isGridInvalid(int64_t row, int64_t column) const;
    // True when all four numbers are given and both cells hold candies they may hold.
    bool isSwapCandy(std::optional<int64_t> row1, std::optional<int64_t> col1, std::optional<int64_t> row2,
                     std::optional<int64_t> col2) const;
    // False when a candy of that colour at the cell would complete a line of three.
    bool checkInitCandyInfo(int64_t row, int64_t column, int64_t type) const;

    // Move search (see LogicMoveSearch).
    // True when some swap of two neighbouring cells would make something explode.
    bool getCanMove() { return moveSearch.getCanMove(); }
    // Gives the plain candies new colours when no move is left.
    void refreshCandy() { moveSearch.refreshCandy(); }
    // Turns the first candy, in row order, that can be swapped with its right neighbour into a colour
    // bomb; with showGenRay its appearance is also shown.
    void forceGenRayCandy(bool showGenRay) { moveSearch.forceGenRayCandy(showGenRay); }
    // A colour that checkInitCandyInfo accepts at the cell, drawn from the seeded source.
    int64_t drawInitColour(int64_t row, int64_t column);
    // The move test: whether swapping the two cells would explode, and a NORMAL bomb at each cell that
    // would (at the cell where its candy stands before the move). Leaves the stores as they were.
    std::pair<bool, BombListPtr> checkCandyBomb(const BoardPosPtr& pos1, const BoardPosPtr& pos2);

    // Shows the move pos1 to pos2 as a hint on the cells of bombList; in the automatic test mode makes
    // the move instead. Nothing while a move animates.
    void showMoveTip(const BoardPosPtr& pos1, const BoardPosPtr& pos2, const BombListPtr& bombList);
    // One cell for the idle highlight (see LogicTimer).
    BoardPosPtr showOpEffectPos() const { return logicTimer.showOpEffectPos(); }

    // Duel flow (see LogicPK).
    void showReadyGo();
    // Registers the handler of the opponent's pushes.
    void vodrePKOpNotify();
    void reportSwap(const BoardPosPtr& pos1, const BoardPosPtr& pos2);
    void reportScore();
    void reportCombo(int64_t comboType, std::optional<int64_t> num,
                     const std::optional<ComboTypeList>& typeList) override;
    void reportComboStati(int64_t action) override;
    // A completion for one report: writes the answer to the debug output.
    ProtoHelper::Callback callback() const { return LogicPK::callback(); }
    // Queues the guide banner of a duel in the player's language.
    void showGuide(std::optional<double> isShow, const std::optional<std::string>& lan);

    // Screen callbacks.
    void candySwapCallBack(const BoardPosPtr& pos1, const BoardPosPtr& pos2) override;
    void swapCandyDidFinish(const BoardPosPtr& pos, const BoardPosPtr& pos1,
                            const BoardPosPtr& pos2) override;
    void showCandyShowFinishPart1(const BeanBombInfoPtr& bomb) override;
    void showCandyShowFinishPart2(const BeanBombInfoPtr& bomb) override;
    void candyBombDidFinish(const BeanBombInfoPtr& bomb, const BombListPtr& list) override;
    void showRayShowFinish(const BeanBombInfoPtr& bomb) override;
    void specCandyShowFinish(const BoardPosPtr& pos) override;
    void dropCandyDidFinish(const BoardPosPtr& startPos, const BoardPosPtr& endPos) override;
    void candyRayFinish(const BeanBombInfoPtr& startBombInfo, const BoardPosPtr& pos) override;
    void RayToRayBombFinish(const BoardPosPtr& pos, int64_t step) override;
    void newCandyCreateFinish(const BoardPosPtr& pos) override;
    void barrierBombDidFinish(int64_t row, int64_t column, int64_t type,
                              const BeanBarrierListPtr& list) override;
    void showGameOverInfoFinish() override;
    void readyGoDidFinish() override;
    void didFinishInitAvatar(const std::vector<BeanAvatarDetailInfo>& list) override;
    void avatarClickEvent(const Json& uid, double centerX, double centerY) override;
    void stepRewardStep1Finish(const BoardPosPtr& pos) override;
    void stepRewardStep2Finish(const BoardPosPtr& pos) override;
    void showCollectFinish(int64_t collectType, int64_t type) override;
    void grassShowDidFinish(const BoardPosPtr& pos) override;
    void turntableDidFinish(const BoardPosPtr& pos) override;
    void boxScaleAniDidFinish(const BoardPosPtr& pos) override;
    void timerHandle(double interval) override;

    // A special candy is born at the cell.
    void genSpecCandy(const BoardPosPtr& pos, int64_t type, int64_t subtype) override;

    // A move from the swap to the quiet board; the steps live in logicSwap, logicBombPhase,
    // logicObstacle, logicGravity and logicRay.
    // A birth with or without its sound; a reward birth damages no obstacle and scores nothing.
    void genSpecCandy(const BoardPosPtr& pos, int64_t type, int64_t subtype, bool isNoVoice, bool isReward) {
        logicBombPhase.genSpecCandy(pos, type, subtype, isNoVoice, isReward);
    }
    std::pair<BombListPtr, bool> candyBombBySpecCandy(const BoardPosPtr& pos1, const BoardPosPtr& pos2) {
        return logicSwap.candyBombBySpecCandy(pos1, pos2);
    }
    bool isLastLine(const BoardPosPtr& pos) const { return logicSwap.isLastLine(pos); }
    PreparedBatch prepareBatch(const BombListPtr& batch) { return logicBombPhase.prepareBatch(batch); }
    void playBarrierSound(const PreparedBatch& prepared) { logicBombPhase.playBarrierSound(prepared); }
    void showCandyBomb(const BombListPtr& bombInfoList, const BeanBarrierListPtr& barrBombList,
                       bool isFirstBomb) {
        logicBombPhase.showCandyBomb(bombInfoList, barrBombList, isFirstBomb);
    }
    void showBombScore(const BombListPtr& bombCandyList, const BeanBarrierListPtr& barrBombList,
                       bool isFirstBomb) {
        logicBombPhase.showBombScore(bombCandyList, barrBombList, isFirstBomb);
    }
    void updateScore() { logicBombPhase.updateScore(); }
    void incrBombNum(const BombListPtr& bombCandyList) { logicBombPhase.incrBombNum(bombCandyList); }
    void clearCandyByBombList(const BombListPtr& bombInfoList) {
        logicBombPhase.clearCandyByBombList(bombInfoList);
    }
    BeanBarrierListPtr showBarrBomb(const BombListPtr& candyBombList) {
        return logicObstacle.showBarrBomb(candyBombList);
    }
    void clearBombBarr(int64_t r, int64_t c, int64_t type) { logicObstacle.clearBombBarr(r, c, type); }
    void showBanner() { logicObstacle.showBanner(); }
    void addScore(const BoardPosPtr& pos, int64_t score) { logicObstacle.addScore(pos, score); }
    void startCandyDrop() { logicGravity.startCandyDrop(); }
    int64_t getRandCandyType() { return logicRay.getRandCandyType(); }
    // The quiet board at the end of a move: won, lost, or the banner, a turn of the turntables or a
    // reshuffle (see LogicQuietBoard).
    void checkGameOver() { logicQuietBoard.checkGameOver(); }
    bool isTurntable() { return logicQuietBoard.isTurntable(); }
    // Shows the next step reward of a won game (see LogicStepReward); false when none is waiting.
    bool showStepReward() { return logicStepReward.showStepReward(); }
    // True while any phase of a move or a reshuffle has still to report back an end the game waits on;
    // no swipe is taken then.
    bool isMoveRunning() const;

    // The builders the board modules use.
    void gameViewShowGrass(const PosListPtr& posList, int64_t aniType) override;
    void gameViewShowCollectGrass(const BoardPosPtr& pos) override;
    void gameViewShowBoxes(const BeanBoxListPtr& list) override;
    void gameViewShowBoxAni(const BoardPosPtr& boxPos, int64_t aniType) override;
    void gameViewShowCollectBox(const BoardPosPtr& pos) override;
    void gameViewShowCombo(int64_t comboType, int64_t side, const GameViewComboDataPtr& data) override;
    // The candy store as the combo announcements read it.
    BeanCandyInfoPtr getCandy(int64_t row, int64_t column) const override;

    // Fields of the match.
    int64_t vsType = GameConstants::vstype::GAME_VS_LOCAL;
    Json gameId = 0;
    bool isLocalGameId = false;
    int64_t level = 0;
    std::string roomId;
    std::optional<std::string> uid;
    std::optional<PkGuideData> pkGuideData;
    bool autoTest = false;
    ProtoHelper helper;
    int64_t row = 9;
    int64_t column = 9;
    int64_t candyNumber = 5;
    BeanWinCondition winCondition;
    int gameState = zarvoroot::gameState::GAME_STATE_NOT_START;
    bool playAni = false;
    bool candybombAni = false;
    bool rayTorayAni = false;
    bool swapCandyReturn = false;
    bool checkTurntable = false;
    int64_t successiveTime = 0;
    int64_t bombNumber = 0;
    int64_t signalSpecNumber = 0;
    int64_t beforeSwapScore = 0;
    double idleTime = 0;
    PosList showMoveTipList;
    PosList showOpEffectList;
    bool showCollectCandy = false;
    std::vector<BeanCandyMoveInfoPtr> candyGenSpecCandyInfos;
    BombList rayBombList;
    std::shared_ptr<std::vector<BeanCandyMoveInfoPtr>> candyMoveInfoList;
    std::shared_ptr<std::vector<BeanCandyMoveInfoPtr>> candyDropInfos;
    std::map<int64_t, int64_t> newCreateCandyInfos;
    std::vector<int64_t> candyRandList;
    std::shared_ptr<std::map<int64_t, PosList>> emptyPosList;
    int64_t opId = 1;
    int64_t opIdEn = 1;

    // The stores and ledgers of the match.
    LogicBoard logicBoard;
    LogicCandy logicCandy;
    LogicBarr logicBarr;
    LogicCollectOp logicCollectOp;
    ToApp toApp;
    LogicGrass logicGrass{logicCollectOp};
    LogicBox logicBox{logicBarr, logicCollectOp, toApp};
    LogicCombo logicCombo{*this};
    LogicBomb logicBomb{logicCandy};
    LogicOp logicOp;
    LogicPosList logicPosList;
    LogicTurntable logicTurntable;
    Stati stati;
    LogicMoveSearch moveSearch{*this};
    LogicDebug logicDebug;
    // The duel flow with its player list, and the one-second clock.
    LogicPK logicPK{*this};
    LogicTimer logicTimer{*this};
    // Every draw that shapes the board.
    BeanRand beanRand;
    // The steps of a move.
    LogicSwap logicSwap{*this};
    LogicBombPhase logicBombPhase{*this};
    LogicObstacle logicObstacle{*this};
    LogicGravity logicGravity{*this};
    LogicRay logicRay{*this};
    // The end of a move and of a game.
    LogicQuietBoard logicQuietBoard{*this};
    LogicStepReward logicStepReward{*this};
    LogicGameEnd logicGameEnd{*this};

  private:
    bool isDuel() const { return vsType != GameConstants::vstype::GAME_VS_LOCAL; }
    void setUpWinCondition(const GameInfo& gameInfo);
    void fillBoard(const GameInfo& gameInfo);

    // The next frame offers the board a move: set by a level game's set-up that left it without one.
    bool reshuffleAfterSetUp_ = false;
};

}  // namespace zarvoroot
