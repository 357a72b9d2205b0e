/*
 * Boots a main object through an entry step, steps the engine world frame by frame and writes what
 * happens as JSON lines to one stream. Script events and the autoplay move go in before a frame's
 * step; the board, the snapshots and the game's end are read after it. Host calls of either
 * profile come back through one print function, which also keeps what the simulated host must
 * remember: the registered push, the pending picture tasks and whether a board was drawn. The
 * current screen and match controller are looked up anew at each use and may be null.
 */
#include "apps/zarvoro-sim/SimRunner.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "apps/zarvoro-sim/SceneSnapshot.h"
#include "apps/zarvoro-sim/StubLogicController.h"
#include "apps/zarvoro-sim/StubRenderController.h"
#include "platform/engine/scene/SceneQuery.h"
#include "platform/host/PictureFile.h"
#include "zarvoroot/Pralix/Script/Bean/GameViewOp/GameViewShowCandyNormalOp.h"
#include "zarvoroot/Pralix/Script/Bean/GameViewOp/GameViewShowMoveTipOp.h"
#include "zarvoroot/Pralix/Script/Bean/GameViewOp/GameViewUpdateUserTimeOp.h"
#include "zarvoroot/Pralix/Script/GameGlobals.h"
#include "zarvoroot/Pralix/Script/GameLogic/GameController.h"
#include "zarvoroot/Pralix/Script/GameRender/GameRenderController.h"
#include "zarvoroot/Pralix/Script/GameTest/BoardText.h"
#include "zarvoroot/Pralix/Script/GameTest/ScreenCallRecorder.h"
#include "zarvoroot/Pralix/Script/main/GameMain.h"
#include "zarvoroot/common/script/Json.h"
#include "zarvoroot/common/script/base/FakeGameApp.h"
#include "zarvoroot/common/script/base/baseConstants.h"
#include "zarvoroot/common/script/utility.h"

namespace zarvoro_sim {

void SimRunner::installStubControllers(zarvoroot::ZarvoMain& main) {
    zarvoroot::baseConstants().is_debug = false;
    main.logicControllerCreator = [] { return std::make_shared<StubLogicController>(); };
    // One render controller is made here and captured, so each call of its creator returns the
    // same object, while the logic creator makes a new one per call.
    auto render = std::make_shared<StubRenderController>();
    main.renderControllerCreator = [render] { return render; };
}

void SimRunner::installGame(zarvoroot::ZarvoMain& main) {
    zarvoroot::GameMain::install(main, std::make_shared<zarvoroot::HeadlessScreen>());
}

void SimRunner::installGameScreen(zarvoroot::ZarvoMain& main) {
    // The recorder stands in front of the real render controller, so a cast of the game interface
    // to GameRenderController fails here; gameScreen looks through the recorder instead.
    zarvoroot::GameMain::install(main, std::make_shared<zarvoroot::ScreenCallRecorder>(
                                           std::make_shared<zarvoroot::GameRenderController>()));
}

SimRunner::Entry SimRunner::entryFor(const SimOptions& options) {
    return options.screen == SimOptions::Screen::Game ? installGameScreen : installGame;
}

SimRunner::SimRunner(SimOptions options, std::vector<SimEvent> events, std::ostream& out, Entry entry,
                     bool echoLog)
    : options_(std::move(options)), events_(std::move(events)), out_(out), entry_(std::move(entry)) {
    world_.log().setEcho(echoLog);
    world_.setPlatform(options_.profile);
    world_.setWindowSize({static_cast<float>(options_.width), static_cast<float>(options_.height)});
    std::string error;
    // A catalogue that does not load only leaves its message in failure_; the constructor still
    // finishes, and run then returns false before it boots anything.
    if (!options_.assets.empty() &&
        !world_.resources().catalogue().loadFile(options_.assets, &world_.log(), &error))
        failure_ = "--assets " + options_.assets + ": " + error;
    if (options_.profile == engine::Platform::Android) {
        world_.setHost(&host_);
        host_.onCall = [this](const host::HostCall& c) { print(c); };
    } else {
        // This observer is static and holds this runner's pointer, so the destructor has to clear
        // it.
        zarvoroot::FakeGameApp::setObserver([this](const host::HostCall& c) { print(c); });
    }
    // The loop in run stops at the first event later than the current frame, so the list must
    // ascend. The stable sort keeps script order within a frame: events at 5, 2, 5 are delivered
    // as 2, the first 5, the second 5.
    std::stable_sort(events_.begin(), events_.end(),
                     [](const SimEvent& a, const SimEvent& b) { return a.at < b.at; });
}

SimRunner::~SimRunner() {
    // The main object goes while the observers are still set, so a host call made during its
    // teardown is still printed.
    main_.reset();
    zarvoroot::FakeGameApp::setObserver(nullptr);
    host_.onCall = nullptr;
}

void SimRunner::print(const host::HostCall& call) {
    namespace gc = zarvoroot::GameConstants;
    if (call.call == "DoTaskInApp") {
        // Parsed without exceptions: a text that is not JSON gives type -1, matches no task below
        // and is still printed as a line.
        const zarvoroot::Json body = zarvoroot::Json::parse(call.text, nullptr, false);
        const int64_t type = body.is_object() ? zarvoroot::json::getInt(body, "opType", -1) : -1;
        if (type == zarvoroot::_TASK_OP_REGISTER_PUSH) pushOpid_ = call.opid;
        if (type == zarvoroot::_TASK_OP_SHOW_TEXT || type == zarvoroot::_TASK_OP_SHOW_IMAGE)
            pictureTasks_[call.opid] = body;
        // Only the current push can be unregistered. After a push with id 7 and a newer one with
        // id 9, an unregister for 7 leaves 9 in place; 0 means that none is registered.
        if (type == zarvoroot::_TASK_OP_UNREGISTER_PUSH && call.opid == pushOpid_) pushOpid_ = 0;
    } else if (call.call == "SendDataWithCode" && call.code == 0) {
        const zarvoroot::Json message = zarvoroot::Json::parse(call.text, nullptr, false);
        const zarvoroot::Json* detail =
            message.is_object() ? zarvoroot::json::find(message, "detail") : nullptr;
        if (detail && detail->is_array())
            for (const auto& entry : *detail)
                if (entry.is_object() &&
                    zarvoroot::json::getInt(entry, "operation", -1) == gc::appop::APP_OP_GAME_DRAW_FINISH) {
                    // Tells autoplayStep to answer with the match-finished message, and lets
                    // printEndIfSettled report the end of the game that this new board begins.
                    drawn_ = true;
                    endPrinted_ = false;
                }
    }
    printLine(call.toJson());
}

zarvoroot::LogicController* SimRunner::logic() const {
    // Null before run has made the main object, and under controllers such as the stub pair,
    // because the cast then fails.
    auto game =
        main_ ? std::dynamic_pointer_cast<zarvoroot::GameController>(main_->logicController()) : nullptr;
    return game ? game->logicController().get() : nullptr;
}

bool SimRunner::settled() const {
    auto* l = logic();
    return l && !screenBusy() && !l->isMoveRunning() && l->logicCollectOp.isAllEmpty();
}

bool SimRunner::boardStill() const {
    // The order matters: settled is true only with a match controller, so the dereference after it
    // cannot meet null.
    return settled() && logic()->opInfos().empty();
}

bool SimRunner::readyForSwipe() const {
    if (!settled()) return false;
    namespace z = zarvoroot;
    const auto& ops = logic()->opInfos();
    // An empty queue passes too, so a still board is always ready. A null entry or one of another
    // type makes the answer false.
    return std::all_of(ops.begin(), ops.end(), [](const z::GameViewOpPtr& op) {
        const z::GameViewOp* o = op.get();
        return o && (o->as<z::GameViewUpdateUserTimeOp>() || o->as<z::GameViewShowMoveTipOp>() ||
                     o->as<z::GameViewShowCandyNormalOp>());
    });
}

void SimRunner::sendHostMessage(int operationType) {
    namespace key = zarvoroot::GameConstants::jsonkey;
    zarvoroot::Json message = zarvoroot::json::object();
    message[key::JSON_KEY_OPERATION_TYPE] = operationType;
    message[key::JSON_KEY_OPERATION_INFO] = zarvoroot::Json::array();
    // Needs main_, so this may be called only once run has created it.
    main_->OnData(zarvoroot::json::dump(message));
}

void SimRunner::autoplayStep() {
    if (drawn_) {
        // Cleared before the message goes out, so that a board drawn in reply to it sets the flag
        // again for the next frame instead of being lost.
        drawn_ = false;
        sendHostMessage(zarvoroot::GameConstants::optype::OPTYPE_GAME_MATCH_FINISH);
        return;
    }
    auto* l = logic();
    // The move search runs only when a swipe would be taken; otherwise the frame passes without a
    // move.
    if (!l || l->gameState != zarvoroot::gameState::GAME_STATE_RUNNING || !readyForSwipe()) return;
    auto receiver = zarvoroot::g_game_interface ? zarvoroot::g_game_interface->getCallback() : nullptr;
    auto move = l->moveSearch.findMove();
    if (receiver && move) receiver->candySwapCallBack(move->first, move->second);
}

bool SimRunner::printEndIfSettled(int64_t frame) {
    auto* l = logic();
    // The state stays at game over for later frames, so endPrinted_ limits the report to one line
    // per drawn game. The result is true only in the frame that prints it.
    if (endPrinted_ || !l || l->gameState != zarvoroot::gameState::GAME_STATE_GAME_OVER || !boardStill())
        return false;
    endPrinted_ = true;
    const zarvoroot::BeanWinCondition& w = l->winCondition;
    zarvoroot::Json end = {{"vstype", l->vsType},
                           {"won", w.isWin()},
                           {"score", w.getUserScore()},
                           {"stepsLeft", w.getUserStep()},
                           {"timeLeft", w.getRemainingTime()}};
    printLine(zarvoroot::Json{{"frame", frame}, {"gameOver", end}});
    return true;
}

void SimRunner::printLine(const zarvoroot::Json& line) {
    out_ << zarvoroot::json::dump(line) << '\n';
    // Flushed per line, so that a reader at the other end of a pipe sees each call as it happens.
    out_.flush();
}

bool SimRunner::screenBusy() const {
    if (auto* s = screen()) return s->busy();
    if (auto* g = gameScreen()) return g->busy();
    // With neither screen the answer is busy, which keeps settled false and so holds back swipes
    // and the end line.
    return true;
}

zarvoroot::GameRenderController* SimRunner::gameScreen() const {
    // The interface is either the recorder with the screen behind it or the screen itself. A
    // pointer dynamic_cast gives null for null and for other classes, so no separate test is
    // needed.
    auto* recorder = dynamic_cast<zarvoroot::ScreenCallRecorder*>(zarvoroot::g_game_interface);
    return dynamic_cast<zarvoroot::GameRenderController*>(recorder ? &recorder->screen()
                                                                   : zarvoroot::g_game_interface);
}

std::string SimRunner::gameScreenBoard() const {
    auto* g = gameScreen();
    auto* l = logic();
    // The empty text makes printBoardIfQuiet print nothing.
    if (!g || !l) return {};
    // The cells are the logic's; candies and obstacles are what the screen's widgets show.
    return zarvoroot::boardtext::write(l->row, l->column, [&](int64_t r, int64_t c) {
        zarvoroot::boardtext::Cell cell;
        cell.gridType = l->logicBoard.getSubBoardType(r, c);
        // A candy that exists but is not shown leaves the cell without a candy, as on the screen.
        if (auto candy = g->candies().getCandy(r, c); candy && candy->isShown())
            cell.candy = std::pair{candy->candytype, candy->specType};
        cell.obstacles = g->barriers().stackAt(r, c);
        return cell;
    });
}

void SimRunner::writeTaskPicture(int64_t opid) {
    auto it = pictureTasks_.find(opid);
    if (it == pictureTasks_.end()) return;
    // The body is moved out and its entry erased before anything is checked, so a second
    // completion of the same task writes no picture.
    const zarvoroot::Json body = std::move(it->second);
    pictureTasks_.erase(it);
    const zarvoroot::Json* dest = zarvoroot::json::find(body, "dest");
    if (!dest || !dest->is_string()) return;
    // A missing or non-numeric side counts as 0, and the clamp raises it to 1. Testing for a
    // finite value first keeps the cast to int defined.
    auto side = [&](const char* key, double times) {
        const zarvoroot::Json* v = zarvoroot::json::find(body, key);
        const double d = v && v->is_number() ? v->get<double>() * times : 0;
        return std::isfinite(d) ? static_cast<int>(std::clamp(std::round(d), 1.0, 4096.0)) : 1;
    };
    // print stores only text and image tasks, so what is not text is an image, which is square. A
    // text of width 200 and fontSize 30 gives 200 by 45; a fontSize of 5000 gives 7500, cut to
    // 4096.
    const bool text = zarvoroot::json::getInt(body, "opType", -1) == zarvoroot::_TASK_OP_SHOW_TEXT;
    const int w = text ? side("width", 1) : side("size", 1);
    const int h = text ? side("fontSize", 1.5) : w;
    // A failed write is only a warning; the task is still completed with success afterwards.
    if (!host::writePicture(world_.files(), "root:" + dest->get<std::string>(), w, h))
        zarvoroot::WARNING("task " + std::to_string(opid) +
                           ": cannot write the picture at root:" + dest->get<std::string>());
}

void SimRunner::printScene() {
    for (const engine::ShownWidget& w : engine::shownWidgets(world_)) {
        zarvoroot::Json item = {{"entity", w.entity->id()}, {"kind", w.kind}};
        if (!w.entity->name().empty()) item["name"] = w.entity->name();
        if (w.kind == "picture") item["picture"] = w.picture;
        if (w.kind == "text") item["text"] = w.text;
        if (w.kind == "animation") item["animation"] = w.animation;
        item["x"] = w.position.x;
        item["y"] = w.position.y;
        item["w"] = w.size.x;
        item["h"] = w.size.y;
        item["layer"] = w.layer;
        printLine(zarvoroot::Json{{"scene", item}});
    }
}

void SimRunner::takeSnapshots(int64_t frame) {
    for (const SnapshotRequest& shot : options_.snapshots) {
        if (shot.frame != frame) continue;
        std::string error;
        if (!writeSnapshot(world_, options_.width, options_.height, shot.file, error)) {
            zarvoroot::WARNING("--snapshot: " + error);
            // The first failure is the one kept. The run plays on to its end, but run then returns
            // false.
            if (failure_.empty()) failure_ = "--snapshot " + shot.file + ": " + error;
        }
    }
}

zarvoroot::HeadlessScreen* SimRunner::screen() const {
    return dynamic_cast<zarvoroot::HeadlessScreen*>(zarvoroot::g_game_interface);
}

void SimRunner::printBoardIfQuiet(int64_t frame) {
    std::string text;
    if (auto* s = screen()) {
        // Zero rows means that there is no board to print yet. This branch does not ask whether a
        // move is under way, while the real screen's branch does so through boardStill.
        if (s->busy() || s->boardRows() == 0) return;
        auto* l = logic();
        if (l && !l->opInfos().empty()) return;
        text = s->boardText();
    } else {
        if (!gameScreen() || !boardStill()) return;
        text = gameScreenBoard();
    }
    if (text.empty()) return;
    // Compared with the last board printed, not with the last frame, so a board that changes and
    // comes back while busy prints no second line.
    if (text == lastBoard_) return;
    lastBoard_ = text;
    zarvoroot::Json rows = zarvoroot::Json::array();
    std::istringstream in(text);
    for (std::string row; std::getline(in, row);) rows.push_back(row);
    printLine(zarvoroot::Json{{"frame", frame}, {"board", rows}});
}

engine::TouchInfo SimRunner::windowTouch(int type, double x, double y, int width, int height) {
    engine::TouchPoint p;
    p.id = 0;
    p.type = static_cast<engine::TouchType>(type);
    // Points far outside the window are pinned so that every script value stays a valid float.
    auto normalised = [](double v) {
        // A NaN would pass through the clamp unchanged, so it and the infinities become 0, the
        // centre.
        return static_cast<float>(std::isfinite(v) ? std::clamp(v, -1.0e6, 1.0e6) : 0.0);
    };
    // In a 720 by 1280 window the pixel (360, 640) gives (0, 0) and the top right corner (720, 0)
    // gives (1, 1).
    p.position = {normalised(x / width * 2 - 1), normalised(1 - y / height * 2)};
    return {{p}};
}

void SimRunner::deliver(const SimEvent& e) {
    switch (e.kind) {
        case SimEvent::Kind::OnData:
            main_->OnData(e.text);
            break;
        case SimEvent::Kind::TaskFinish:
            // The picture has to be on disk before the game hears of the success, since it may
            // open the file at once.
            if (e.ok) writeTaskPicture(e.opid);
            main_->onAppTaskFinish(e.opid, e.ok, e.result);
            break;
        case SimEvent::Kind::Touch:
            world_.injectTouch(windowTouch(e.touchType, e.x, e.y, options_.width, options_.height));
            break;
        case SimEvent::Kind::Pause:
            main_->OnPause();
            break;
        case SimEvent::Kind::Resume:
            main_->OnResume();
            break;
        case SimEvent::Kind::MatchFinish:
            sendHostMessage(zarvoroot::GameConstants::optype::OPTYPE_GAME_MATCH_FINISH);
            break;
        case SimEvent::Kind::GameEnd:
            sendHostMessage(zarvoroot::GameConstants::optype::OPTYPE_GAME_END);
            break;
        case SimEvent::Kind::Push:
            if (pushOpid_ == 0) {
                zarvoroot::WARNING("push event at frame " + std::to_string(e.at) + ": no push is registered");
                break;
            }
            // A push is delivered as another completion of the registering task; the id stays
            // registered, so a script can push repeatedly.
            main_->onAppTaskFinish(pushOpid_, true, e.text);
            break;
        case SimEvent::Kind::Swipe: {
            auto receiver =
                zarvoroot::g_game_interface ? zarvoroot::g_game_interface->getCallback() : nullptr;
            if (!receiver) {
                zarvoroot::WARNING("swipe event at frame " + std::to_string(e.at) +
                                   ": no screen callback receiver");
                break;
            }
            // The cells are in script order: row and column of the first, then of the second.
            // Unlike autoplay, a scripted swipe does not wait for a ready board.
            receiver->candySwapCallBack(zarvoroot::makePos(e.cells[0], e.cells[1]),
                                        zarvoroot::makePos(e.cells[2], e.cells[3]));
            break;
        }
    }
}

bool SimRunner::run() {
    if (!failure_.empty()) return false;
    main_ = std::make_unique<zarvoroot::ZarvoMain>();
    if (entry_) entry_(*main_);
    // Comes after the entry step because installStubControllers sets the flag to false.
    if (options_.debug) zarvoroot::baseConstants().is_debug = true;
    auto* recorder = dynamic_cast<zarvoroot::ScreenCallRecorder*>(zarvoroot::g_game_interface);
    if (options_.dumpScreen) {
        auto dump = [this](const zarvoroot::Json& call) { printLine(call); };
        // The observer is set before Initialize, so that screen calls made during start-up are
        // dumped too.
        if (auto* s = screen())
            s->setObserver(dump);
        else if (recorder)
            recorder->setObserver(dump);
        else
            zarvoroot::WARNING("--dump-screen: the controllers have no game screen");
    } else if (auto* s = screen()) {
        // Nobody reads the screen's calls without the dump.
        s->setRecording(false);
    }

    if (options_.board && !screen() && !gameScreen())
        zarvoroot::WARNING("--board: the controllers have no game screen");
    main_->Initialize();
    main_->OnResizeView(0, 0, options_.width, options_.height);
    if (!options_.levelMessage.empty()) {
        if (options_.profile == engine::Platform::Android) {
            main_->OnData(options_.levelMessage);
            auto game = std::dynamic_pointer_cast<zarvoroot::GameController>(main_->logicController());
            // Under other controllers the cast gives null and the check is skipped, so a level
            // message cannot fail the run there.
            if (game && !game->initFinish()) {
                failure_ = "--level: the game started no game from the level (the engine log says why)";
                main_->Abort();
                return false;
            }
        } else
            zarvoroot::WARNING("--level: the windows profile plays the simulated host's canned game instead");
    }
    if (options_.board) printBoardIfQuiet(0);
    takeSnapshots(0);

    // Index of the first event not yet delivered; it only grows. Events at 0 and at 1 are both
    // delivered before the first step, because the loop starts at frame 1 and takes whatever is
    // due by then.
    size_t next = 0;
    bool ended = false;
    int64_t lastFrame = 0;
    for (int64_t frame = 1; frame <= options_.frames && !ended; ++frame) {
        lastFrame = frame;
        while (next < events_.size() && events_[next].at <= frame) deliver(events_[next++]);
        if (options_.autoplay) autoplayStep();
        world_.step(options_.dt);
        if (options_.board) printBoardIfQuiet(frame);
        takeSnapshots(frame);
        // The call stands first so that the end line is printed without autoplay as well; only
        // autoplay stops the loop on it.
        ended = printEndIfSettled(frame) && options_.autoplay;
    }
    if (options_.autoplay && !ended)
        zarvoroot::WARNING("--autoplay: the game has not ended after " + std::to_string(options_.frames) +
                           " frames");
    if (options_.dumpScene) printScene();
    // lastFrame is below the frame limit when the game ended early, so pictures asked for after
    // that end are the ones warned about.
    warnUndrawnSnapshots(options_.snapshots, lastFrame);
    // Events left over because the game ended early are no mistake of the script, so their
    // warnings are suppressed.
    if (ended) next = events_.size();
    warnUnreachedEvents(events_, next, options_.frames);
    main_->Abort();
    return failure_.empty() && (ended || !options_.autoplay);
}

}  // namespace zarvoro_sim
