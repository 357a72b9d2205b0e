/*
 * Puts a main object into a world with a host and starts it through initialise, resize, resume and
 * one frame, after which a test can send messages, step and swipe. What the host receives goes
 * through one callback, which adds it to a text log and counts the game-over results. A set
 * headlessScreen pointer decides which of the two screens the queries read.
 */
#include "ArtGame.h"

#include "BoardCheck.h"
#include "zarvoroot/Pralix/Script/GameLogic/GameController.h"
#include "zarvoroot/Pralix/Script/main/GameMain.h"
#include "zarvoroot/common/script/base/AppInvoker.h"
#include "zarvoroot/common/script/base/baseConstants.h"

namespace zarvoroot::testing {

namespace gc = GameConstants;

ArtGame::ArtGame(bool headless, double frame) : frame_(frame) {
    resetBaseConstants();
    world.resources().catalogue().loadFile(ZARVORO_TEST_DATA "/../../apps/zarvoro-sim/assets.json",
                                           &world.log());
    world.setPlatform(engine::Platform::Android);
    world.setHost(&host);
    world.setWallClock(1700000000);
    // Set before main is loaded, so calls made during start-up are logged too, until start()
    // clears them.
    host.onCall = [this](const host::HostCall& c) {
        // Task ids count the tasks of the whole process and the frame rate is the process's, so neither is
        // the game's output.
        if (c.call == "SendDataWithCode" && c.code == _CODE_FPS) return;
        output += c.call + " " + std::to_string(c.code) + " " + c.text + "\n";
        if (c.call != "SendDataWithCode" || c.code != 0) return;
        // Parsing without exceptions turns malformed text into a value that is no object, which
        // the next line drops.
        Json message = Json::parse(c.text, nullptr, false);
        if (!message.is_object() || !message["detail"].is_array()) return;
        for (const auto& entry : message["detail"])
            if (entry.value("operation", int64_t{-1}) == gc::appop::APP_OP_GAME_OVER) ++results;
    };
    if (headless) headlessScreen = std::make_shared<HeadlessScreen>();
    main = headless ? GameMain::load(headlessScreen) : GameMain::load(screen);
    main->Initialize();
    main->OnResizeView(0, 0, 720, 1280);
    main->OnResume();
    step();
}

ArtGame::~ArtGame() {
    // Main goes first, so its teardown still runs with the constants it played with.
    main.reset();
    resetBaseConstants();
}

LogicController& ArtGame::logic() {
    return *std::dynamic_pointer_cast<GameController>(main->logicController())->logicController();
}

void ArtGame::send(int64_t type, const Json& info) {
    main->OnData(json::dump(Json{{"operationtype", type}, {"operationinfo", info}}));
}

void ArtGame::start(const Json& level) {
    // Cleared before the message goes out, so that calls made while the level starts are kept.
    output.clear();
    results = 0;
    send(gc::optype::OPTYPE_START_GAME, Json::array({level}));
}

bool ArtGame::busy() const {
    return headlessScreen ? headlessScreen->busy() : screen->busy();
}

bool ArtGame::still() {
    return boardcheck::still(logic(), busy());
}

std::string ArtGame::checkBoard() {
    const auto shown = headlessScreen ? boardcheck::shownOn(*headlessScreen) : boardcheck::shownOn(*screen);
    return boardcheck::check(logic(), shown).what;
}

bool ArtGame::swipe() {
    auto move = logic().moveSearch.findMove();
    if (!move) return false;
    // True tells that a move was found and passed on, not that the board took it.
    logic().candySwapCallBack(move->first, move->second);
    ++swipes;
    return true;
}

}  // namespace zarvoroot::testing
