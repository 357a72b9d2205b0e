/*
 * Boots one whole game on a simulated engine, feeds it events and aborts the process when a check
 * fails. The constructor prepares world, host and global constants before the main object exists,
 * and play() then turns script lines into frames, host messages or target input. The class steps
 * its world only in frames(), which checks the frame loop and the board after each step. One frame
 * budget is shared by all these calls, so once it is spent, events still arrive but no further
 * frames run.
 */
#include "tests/fuzz/harness/FuzzGame.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "apps/zarvoro-sim/SimRunner.h"
#include "tests/fuzz/harness/FuzzScript.h"
#include "tests/support/BoardCheck.h"
#include "zarvoroot/Pralix/Script/Bean/GameConstants.h"
#include "zarvoroot/Pralix/Script/GameLogic/GameController.h"
#include "zarvoroot/Pralix/Script/GameRender/GameRenderController.h"
#include "zarvoroot/Pralix/Script/main/GameMain.h"
#include "zarvoroot/common/script/Json.h"
#include "zarvoroot/common/script/base/FakeGameApp.h"
#include "zarvoroot/common/script/base/FrameGlobals.h"
#include "zarvoroot/common/script/base/baseConstants.h"
#include "zarvoroot/common/script/zarvodebug.h"

namespace zarvoro_fuzz {

// Every game target boots the game's own controllers through its entry module.
void installGame(zarvoroot::ZarvoMain& main) {
    zarvoroot::GameMain::install(main, std::make_shared<zarvoroot::GameRenderController>());
}

namespace {

// The runner's art catalogue, read once: the drawn animations take their lengths from it.
const engine::AssetCatalogue& art() {
    static const engine::AssetCatalogue catalogue = [] {
        engine::AssetCatalogue c;
        if (!c.loadFile(ZARVORO_SIM_ASSETS, nullptr))
            fail("the art catalogue " ZARVORO_SIM_ASSETS " did not load");
        return c;
    }();
    return catalogue;
}

}  // namespace

// Aborting instead of throwing means that no catch block on the way up can swallow a failed check.
void fail(const std::string& what) {
    std::fprintf(stderr, "zarvoro fuzz check failed: %s\n", what.c_str());
    std::abort();
}

FuzzGame::FuzzGame() {
    zarvoroot::resetBaseConstants();
    zarvoroot::zarvodebug::reset();
    world_.setPlatform(engine::Platform::Android);
    world_.setHost(&host_);
    world_.setWindowSize({static_cast<float>(kWidth), static_cast<float>(kHeight)});
    // A fixed start time keeps the simulated clock independent of the real one, so a failing input
    // can be replayed.
    world_.setWallClock(1700000000);
    world_.resources().catalogue() = art();
    main_ = std::make_unique<zarvoroot::ZarvoMain>();
    installGame(*main_);
    // Only the variable's presence counts, so ZARVORO_FUZZ_DEBUG=0 turns debugging on too. The
    // flag is set after the constants are reset and before Initialize can read it.
    if (std::getenv("ZARVORO_FUZZ_DEBUG")) zarvoroot::baseConstants().is_debug = true;
    if (!main_->Initialize()) fail("Initialize returned false");
    main_->OnResizeView(0, 0, kWidth, kHeight);
    main_->OnResume();
    // This frame is paid from the budget as well: 1999 of the 2000 are left for the caller.
    frames(1);
}

FuzzGame::~FuzzGame() {
    main_->Abort();
    // Destroyed by hand so that the main object is gone before the global constants are reset; as
    // a plain member it would outlive this body.
    main_.reset();
    zarvoroot::resetBaseConstants();
}

void FuzzGame::checkFrame(uint64_t framesBefore) const {
    if (world_.frameCount() != framesBefore + 1) fail("the engine did not count the frame");
    if (zarvoroot::g_callbackhandle != main_.get()) fail("the main object is no longer the callback handle");
    const auto& updates = world_.updateCallbacks();
    // One callback must match in agent, method name and synchronous flag together; further
    // callbacks are ignored.
    bool registered = std::any_of(updates.begin(), updates.end(), [this](const engine::FrameCallback& c) {
        return c.agent == main_->agent() && c.method == "Update" && c.synchronous;
    });
    if (!registered) fail("the per-frame update is no longer registered");
}

void FuzzGame::checkBoard() const {
    auto game = std::dynamic_pointer_cast<zarvoroot::GameController>(main_->logicController());
    zarvoroot::LogicController* logic = game ? game->logicController().get() : nullptr;
    auto* screen = dynamic_cast<zarvoroot::GameRenderController*>(main_->renderController().get());
    // Returns silently when the controllers are of another kind or the board is not at rest, since
    // logic and screen are compared only at rest.
    if (!logic || !screen || !zarvoroot::boardcheck::still(*logic, screen->busy())) return;
    const auto fault = zarvoroot::boardcheck::check(*logic, zarvoroot::boardcheck::shownOn(*screen),
                                                    zarvoroot::boardcheck::Scope::Screen);
    if (fault) fail("the board at rest is wrong: " + fault.what);
}

void FuzzGame::frames(int64_t n, double dt) {
    // With 10 frames left, a request for 300 runs 10. A frame costs the same whatever its dt.
    n = std::min(n, framesLeft_);
    for (int64_t i = 0; i < n; ++i) {
        uint64_t before = world_.frameCount();
        world_.step(dt);
        checkFrame(before);
        checkBoard();
    }
    // Without the max, a negative count would raise the budget: -5 would hand back five frames.
    framesLeft_ -= std::max<int64_t>(n, 0);
}

void FuzzGame::onData(std::string_view text) {
    if (!main_->OnData(std::string(text))) fail("OnData returned false");
}

void FuzzGame::startDuel() {
    // The same text for every input; made once.
    static const std::string text = [] {
        namespace k = zarvoroot::GameConstants::jsonkey;
        zarvoroot::Json message = zarvoroot::FakeGameApp::startMessageJson();
        // A reference into the message, so the three edits below reach the dumped text.
        zarvoroot::Json& level = message[k::JSON_KEY_OPERATION_INFO][0];
        level[k::JSON_KEY_UID] = "10001";
        level[k::JSON_KEY_ROOM_ID] = "9";
        level[k::JSON_KEY_GAME_ID] = 77;
        return zarvoroot::json::dump(message);
    }();
    onData(text);
    frames(1);
}

void FuzzGame::finishMatch() {
    zarvoroot::Json message = zarvoroot::json::object();
    message[zarvoroot::GameConstants::jsonkey::JSON_KEY_OPERATION_TYPE] =
        zarvoroot::GameConstants::optype::OPTYPE_GAME_MATCH_FINISH;
    onData(zarvoroot::json::dump(message));
    // Long frames save budget: three seconds take 30 frames here, against 180 at 1/60 s.
    frames(30, 0.1);
}

void FuzzGame::play(std::string_view data, const std::function<void(std::string_view)>& input) {
    for (std::string_view line : splitLines(data)) {
        FuzzLine l = classify(line);
        switch (l.kind) {
            case FuzzLine::Kind::Frames:
                frames(l.count);
                // Continues the loop over the lines, past the single frame below the switch, so
                // "+5" steps five frames and not six.
                continue;
            case FuzzLine::Kind::Seconds:
                seconds(l.count);
                continue;
            case FuzzLine::Kind::OnData:
                onData(l.text);
                break;
            case FuzzLine::Kind::Input:
                input(l.text);
                break;
        }
        frames(1);
    }
    seconds(2);
}

std::vector<int64_t> FuzzGame::handedOutIds(size_t limit) const {
    std::vector<int64_t> ids;
    int64_t last = main_->lastTaskId();
    // For a limit of 32, a last id of 40 gives 9 to 40 and a last id of 5 gives 2 to 5. A last id
    // below 2 gives an empty list.
    int64_t first = std::max<int64_t>(2, last - static_cast<int64_t>(limit) + 1);
    for (int64_t id = first; id <= last; ++id) ids.push_back(id);
    return ids;
}

}  // namespace zarvoro_fuzz
