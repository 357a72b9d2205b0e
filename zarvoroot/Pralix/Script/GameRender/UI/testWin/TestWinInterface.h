#pragma once
// The debug harness's text overlay: the win conditions and the player's progress, one host-drawn text
// per line above the screen centre, each line made anew at every change, and the game's end. Only code
// that makes it reaches it.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "zarvoroot/common/script/base/render/BaseAppTextNode.h"

namespace zarvoroot {

class TestWinInterface {
  public:
    // Collect maps: type to number, listed in their own order.
    using CollectMap = std::vector<std::pair<int64_t, int64_t>>;

    // Limits time 1, step 2, score 3, no collect targets; the player's values 0.
    void initialize();
    // Keeps the limits (0: none) and targets, then shows time, steps and score 0 and the collect lines.
    void setWinCondition(int64_t time, int64_t step, int64_t score, CollectMap collectCandyInfo,
                         CollectMap collectObstacleInfo);
    void setUserTime(int64_t time);
    void setUserStep(int64_t step);
    void setUserScore(int64_t score);
    void setUserCollectCandy(int64_t type, int64_t number);
    void setUserCollectObstacle(int64_t type, int64_t number);
    void showGameOverInfo(bool isWin);

    // The line's current text widget and its text, or nullptr and "".
    enum class Line { Time, Step, Score, Collect, CollectObstacle, GameOver };
    const BaseAppTextNode* widget(Line line) const;
    std::string text(Line line) const;

    int64_t time = 0, step = 0, score = 0;
    CollectMap collectCandy, collectObstacle;
    int64_t userTime = 0, userStep = 0, userScore = 0;
    std::map<int64_t, int64_t> userCollectCandy, userCollectObstacle;

  private:
    struct Shown {
        // Oldest first, the newest last: the widgets of the line that no newer one has hidden yet (every
        // game-over line, which hides none).
        std::vector<std::shared_ptr<BaseAppTextNode>> widgets;
        std::string text;
    };
    // Makes the line's new widget; once it is on the screen, the ones made before it go.
    void show(Line line, const std::string& text, double size = 20, bool hidesPrevious = true);
    void hideOlder(Line line, const BaseAppTextNode* newer);
    std::string collectText(const std::string& title, const CollectMap& asked,
                            const std::map<int64_t, int64_t>& collected, const char* (*name)(int64_t)) const;

    std::map<Line, Shown> lines_;
};

}  // namespace zarvoroot
