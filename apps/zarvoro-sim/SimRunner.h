#pragma once
// The runner's engine and host around the bundle: boots the main object through an entry step, calls
// Initialize and OnResizeView(0, 0, W, H), steps frames with the events of the script, and prints every
// call the bundle makes on the host as one JSON object per line; on request also every call the game
// makes on its screen, and the board whenever it is quiet. Engine log lines go to standard error.
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <vector>

#include "apps/zarvoro-sim/SimOptions.h"
#include "apps/zarvoro-sim/SimScript.h"
#include "platform/engine/World.h"
#include "platform/host/GameApp.h"
#include "zarvoroot/Pralix/Script/GameLogic/LogicController.h"
#include "zarvoroot/Pralix/Script/GameRender/GameRenderController.h"
#include "zarvoroot/Pralix/Script/GameTest/HeadlessScreen.h"
#include "zarvoroot/common/script/base/ZarvoMain.h"

namespace zarvoro_sim {

class SimRunner {
  public:
    // Installs a game's controllers in the main object, as a game's entry module does.
    using Entry = std::function<void(zarvoroot::ZarvoMain&)>;
    // The stub pair that logs what reaches it.
    static void installStubControllers(zarvoroot::ZarvoMain& main);
    // The game's entry module with the headless screen.
    static void installGame(zarvoroot::ZarvoMain& main);
    // The game's entry module with the game screen, behind the recorder of its calls.
    static void installGameScreen(zarvoroot::ZarvoMain& main);
    // The entry module for the screen the options ask for.
    static Entry entryFor(const SimOptions& options);

    SimRunner(SimOptions options, std::vector<SimEvent> events, std::ostream& out, Entry entry = installGame,
              bool echoLog = true);
    ~SimRunner();
    SimRunner(const SimRunner&) = delete;
    SimRunner& operator=(const SimRunner&) = delete;

    // Plays the run; false when --autoplay ran out of frames before the game ended, or on a failure.
    bool run();
    // Why the run could not be played as asked, empty when it could: an asset catalogue that did not
    // load, a level the game started no game from, a picture that could not be written.
    const std::string& failure() const { return failure_; }

    engine::World& world() { return world_; }
    host::GameApp& host() { return host_; }
    zarvoroot::ZarvoMain* main() const { return main_.get(); }

    // A touch given in window pixels from the top-left, in the engine's form: -1..1 from the centre, y up.
    static engine::TouchInfo windowTouch(int type, double x, double y, int width, int height);

  private:
    void print(const host::HostCall& call);
    void printLine(const zarvoroot::Json& line);
    // One line per shown widget of the scene, back to front.
    void printScene();
    // The pictures asked for after that frame.
    void takeSnapshots(int64_t frame);
    void deliver(const SimEvent& e);
    // Writes into "root:" the picture of a picture task about to be completed with success.
    void writeTaskPicture(int64_t opid);
    // The headless screen the game draws on, or nullptr under other controllers.
    zarvoroot::HeadlessScreen* screen() const;
    // The real screen the game draws on, or nullptr under other controllers.
    zarvoroot::GameRenderController* gameScreen() const;
    // The real screen's board in the headless screen's text.
    std::string gameScreenBoard() const;
    // True while the screen the game draws on still has an effect to end.
    bool screenBusy() const;
    // After a frame: the board, when nothing is pending and it changed since it was last printed.
    void printBoardIfQuiet(int64_t frame);
    // The match controller, or nullptr under other controllers.
    zarvoroot::LogicController* logic() const;
    // Nothing animates, no flight is in the air and no move is under way; the queue aside.
    bool settled() const;
    // Settled, and nothing is queued.
    bool boardStill() const;
    // As boardStill, but the queue may hold what the one-second tick queues on a board at rest (the time
    // left, the hint, the idle highlight and the still look that ends one): in frames of several seconds
    // the tick queues a highlight in every frame, and none of these keeps a swipe waiting.
    bool readyForSwipe() const;
    // Sends a host message of that operation type with an empty operation info.
    void sendHostMessage(int operationType);
    // Before a frame, under --autoplay: the match-finished message once a board is drawn, else a swipe
    // of the move search's move when swipes are accepted and the board is still.
    void autoplayStep();
    // After a frame: once a game is over and everything has settled, one line with its end; true then.
    bool printEndIfSettled(int64_t frame);

    SimOptions options_;
    std::vector<SimEvent> events_;
    std::ostream& out_;
    Entry entry_;
    engine::World world_;
    host::GameApp host_;
    std::unique_ptr<zarvoroot::ZarvoMain> main_;
    std::string lastBoard_;
    // What the runner, as the host, saw of the game's calls: the task id of the duel's push and
    // whether a board was drawn since the last match-finished message.
    int64_t pushOpid_ = 0;
    bool drawn_ = false;
    bool endPrinted_ = false;
    std::string failure_;
    // Bodies of the picture tasks sent (text and download), by id: a successful completion from the
    // script first writes the picture the host would have made.
    std::map<int64_t, zarvoroot::Json> pictureTasks_;
};

}  // namespace zarvoro_sim
