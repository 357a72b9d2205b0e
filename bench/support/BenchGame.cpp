/*
 * Plays whole matches without a device: it sets up a simulated world, a host and one of two
 * screens, and drives the game's main object through them. Messages go in through the main object,
 * swipes through the callback that the game registered with the screen. Tasks that the game asks
 * of the host are queued until answerTasks replies to them. A match begins with start; after that
 * settle and playToEnd step frames and read the logic's state to decide when to swipe or stop.
 */
#include "bench/support/BenchGame.h"

#include "zarvoroot/Pralix/Script/Bean/GameConstants.h"
#include "zarvoroot/Pralix/Script/main/GameMain.h"
#include "zarvoroot/common/script/Json.h"

namespace zarvoro_bench {

namespace {

namespace gc = zarvoroot::GameConstants;
namespace gs = zarvoroot::gameState;

constexpr int kWidth = 720;
constexpr int kHeight = 1280;
// A fixed wall clock keeps the screen's display-only random choices the same from run to run.
constexpr int64_t kWallClock = 1'800'000'000;

}  // namespace

BenchGame::BenchGame(Screen screen) {
    world_.log().setEcho(false);
    world_.setWallClock(kWallClock);
    world_.setPlatform(engine::Platform::Android);
    world_.setWindowSize({static_cast<float>(kWidth), static_cast<float>(kHeight)});
    world_.setHost(&host_);
    // Just notes the task's id. The reply comes later from answerTasks, outside the game's own
    // call. The handler is set before the main object is loaded, so tasks sent during its set-up
    // are noted too.
    host_.onCall = [this](const host::HostCall& call) {
        if (call.call == "DoTaskInApp") sentTasks_.push_back(call.opid);
    };
    if (screen == Screen::Game) {
        // The drawn animations take their lengths from the runner's art catalogue.
        world_.resources().catalogue().loadFile(ZARVORO_SIM_ASSETS, &world_.log());
        gameScreen_ = std::make_shared<zarvoroot::GameRenderController>();
        // The recorder wraps the real screen and is what the main object gets, so the game's calls
        // pass through it and can be observed.
        recorder_ = std::make_shared<zarvoroot::ScreenCallRecorder>(gameScreen_);
        screen_ = recorder_;
    } else {
        headless_ = std::make_shared<zarvoroot::HeadlessScreen>();
        screen_ = headless_;
    }
    // The screen's record of calls is for inspection; the host app's screen keeps none.
    setRecording(false);
    main_ = zarvoroot::GameMain::load(screen_);
    main_->Initialize();
    main_->OnResizeView(0, 0, kWidth, kHeight);
}

// The main object goes first, while the world, the host and the handler still work, so calls made
// during Abort have somewhere to go. The handler holds this and is cleared afterwards.
BenchGame::~BenchGame() {
    main_->Abort();
    main_.reset();
    host_.onCall = nullptr;
    world_.setHost(nullptr);
}

zarvoroot::GameController& BenchGame::game() const {
    return static_cast<zarvoroot::GameController&>(*main_->logicController());
}

zarvoroot::LogicController& BenchGame::logic() const {
    return *game().logicController();
}

void BenchGame::answerTasks() {
    std::vector<int64_t> tasks;
    // The swap empties the queue before the first reply. A task sent in answer to a reply joins
    // the new queue and waits for the next call, and it cannot disturb the loop.
    tasks.swap(sentTasks_);
    for (int64_t opid : tasks) main_->onAppTaskFinish(opid, false, std::string());
}

bool BenchGame::start(const std::string& message) {
    main_->OnData(message);
    return game().initFinish();
}

// Without a registered callback the swipe is silently dropped.
void BenchGame::swipe(int64_t row1, int64_t column1, int64_t row2, int64_t column2) {
    if (auto receiver = screen_->getCallback())
        receiver->candySwapCallBack(zarvoroot::makePos(row1, column1), zarvoroot::makePos(row2, column2));
}

// True means that a move was found and handed over, not that the game accepted it.
bool BenchGame::swipeFirstMove() {
    auto move = logic().moveSearch.findMove();
    auto receiver = screen_->getCallback();
    if (!move || !receiver) return false;
    receiver->candySwapCallBack(move->first, move->second);
    return true;
}

bool BenchGame::still() const {
    const auto& l = logic();
    return !screenBusy() && l.opInfos().empty() && !l.isMoveRunning() && l.logicCollectOp.isAllEmpty();
}

bool BenchGame::takesSwipe() const {
    return logic().gameState == gs::GAME_STATE_RUNNING && still();
}

// Returns the number of frames stepped, 0 if all was still already, or -1. The check after the
// loop covers the last step: with a maximum of 3 and stillness after the third step, the result is
// 3.
int64_t BenchGame::settle(int64_t maxFrames) {
    for (int64_t frames = 0; frames < maxFrames; ++frames) {
        if (still()) return frames;
        step();
    }
    return still() ? maxFrames : -1;
}

BenchGame::Play BenchGame::playToEnd(int64_t maxFrames) {
    Play play;
    bool matchFinished = logic().vsType == gc::vstype::GAME_VS_LOCAL;
    for (; play.frames < maxFrames; ++play.frames) {
        // A match that is not local waits for the message that matching has finished. It is sent
        // once, when the state is first seen as not started.
        if (!matchFinished && logic().gameState == gs::GAME_STATE_NOT_START) {
            zarvoroot::Json message = zarvoroot::json::object();
            message[gc::jsonkey::JSON_KEY_OPERATION_TYPE] = gc::optype::OPTYPE_GAME_MATCH_FINISH;
            message[gc::jsonkey::JSON_KEY_OPERATION_INFO] = zarvoroot::Json::array();
            main_->OnData(zarvoroot::json::dump(message));
            matchFinished = true;
        }
        // Game over alone is not enough: the closing animations and operations have to run out as
        // well.
        if (logic().gameState == gs::GAME_STATE_GAME_OVER && still()) {
            play.ended = true;
            return play;
        }
        // The move search runs only when a swipe can be taken, and a swipe is counted only when a
        // move was handed over.
        if (takesSwipe() && swipeFirstMove()) ++play.swipes;
        step();
    }
    return play;
}

// Keeps the records from growing over many games; the match itself is not touched.
void BenchGame::dropRecords() {
    host_.clear();
    world_.log().clear();
    if (headless_) headless_->clearCalls();
    gameCalls_.clear();
}

// Needs the screen to be chosen already, as it works on the headless screen or else on the
// recorder. Switching off keeps the calls recorded so far; dropRecords clears them.
void BenchGame::setRecording(bool on) {
    recording_ = on;
    if (headless_) {
        headless_->setRecording(on);
        return;
    }
    if (on)
        recorder_->setObserver([this](const zarvoroot::Json& call) { gameCalls_.push_back(call); });
    else
        recorder_->setObserver(nullptr);
}

// This is the live list, not a copy: later calls add to it and dropRecords empties it.
const std::vector<zarvoroot::Json>& BenchGame::calls() const {
    return headless_ ? headless_->calls() : gameCalls_;
}

}  // namespace zarvoro_bench
