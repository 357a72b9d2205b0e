#pragma once
// A match controller on a board given as text (see support/BoardText.h), in a world with the recording
// native host, for the end-of-move and end-of-game tests.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/World.h"
#include "platform/host/GameApp.h"
#include "support/BoardText.h"
#include "zarvoroot/Pralix/Script/GameLogic/LogicController.h"
#include "zarvoroot/common/script/base/ZarvoMain.h"
#include "zarvoroot/common/script/base/baseConstants.h"

namespace zarvoroot::testing {

class EndTest : public ::testing::Test {
  protected:
    EndTest() {
        resetBaseConstants();
        world.setPlatform(engine::Platform::Android);
        world.setHost(&host);
    }
    ~EndTest() override { resetBaseConstants(); }

    // A running level game on the board, with `colours` candy colours and the seed.
    void load(std::string_view text, int64_t colours = 5, int64_t seed = 7) {
        auto size = boardtext::loadBoard(text, logic->logicCandy, &logic->logicBarr, &logic->logicBoard);
        logic->row = size.rows;
        logic->column = size.columns;
        logic->candyNumber = colours;
        logic->logicBomb.init(size.rows, size.columns, logic.get());
        logic->beanRand.setRandSeed(seed);
        logic->gameState = gameState::GAME_STATE_RUNNING;
        logic->getOpInfos();
    }
    std::string candies() const { return boardtext::candyText(logic->logicCandy); }

    // The records queued since the last call, handed over.
    UIController::OpList ops() { return logic->getOpInfos(); }
    template <class Record>
    static std::vector<const Record*> only(const UIController::OpList& list) {
        std::vector<const Record*> out;
        for (const auto& op : list)
            if (auto r = dynamic_cast<const Record*>(op.get())) out.push_back(r);
        return out;
    }
    static std::vector<int> codes(const UIController::OpList& list) {
        std::vector<int> out;
        for (const auto& op : list) out.push_back(op->opType.value_or(-1));
        return out;
    }
    // The host operations sent so far: each message's entry, in order.
    std::vector<Json> hostEntries() const {
        std::vector<Json> out;
        for (const auto& c : host.callsNamed("SendDataWithCode")) {
            if (c.code != 0) continue;
            Json message = Json::parse(c.text);
            for (const auto& d : message["detail"]) out.push_back(d);
        }
        return out;
    }
    std::vector<std::string> sounds() const {
        std::vector<std::string> out;
        for (const auto& e : hostEntries())
            if (e["operation"] == int{GameConstants::appop::APP_OP_SOUND_CONTROL})
                out.push_back(e["detail"]["voice"].get<std::string>());
        return out;
    }

    engine::World world;
    host::GameApp host;
    ZarvoMain main;
    std::shared_ptr<LogicController> logic = std::make_shared<LogicController>();
};

}  // namespace zarvoroot::testing
