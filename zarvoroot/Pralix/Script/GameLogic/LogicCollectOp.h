#pragma once
// Counts the collect flights under way (a collected candy, obstacle layer, grass cell or box flying to
// its goal counter), per family and type, so that the match can tell when the last one has landed.
#include <cstdint>
#include <map>
#include <optional>

#include "zarvoroot/Pralix/Script/GameLogic/LogicBox.h"
#include "zarvoroot/Pralix/Script/GameLogic/LogicGrass.h"

namespace zarvoroot {

class LogicCollectOp : public LogicGrassFlights, public LogicBoxFlights {
  public:
    void addCandyCollectOp(int64_t type, int64_t number);
    // Stops at 0.
    void reduceCandyCollectOp(int64_t type, int64_t number);
    bool isCandyEmpty(int64_t type) const;

    void addObstacleCollectOp(int64_t type, int64_t number);
    // Stops at 0.
    void reduceObstacleCollectOp(int64_t type, int64_t number);
    bool isObstacleEmpty(int64_t type) const;

    void addGrassCollectOp(int64_t type, int64_t number) override;
    // May go below 0.
    void reduceGrassCollectOp(int64_t type, int64_t number);
    bool isGrassEmpty(int64_t type) const;

    void addBoxCollectOp(int64_t type, int64_t number) override;
    // May go below 0.
    void reduceBoxCollectOp(int64_t type, int64_t number);
    bool isBoxEmpty(int64_t type) const;

    // True when no flight of any family is under way.
    bool isAllEmpty() const;
    void clear();

  private:
    using Counters = std::optional<std::map<int64_t, int64_t>>;
    static void add(Counters& counters, int64_t type, int64_t number);
    static void reduce(Counters& counters, int64_t type, int64_t number, bool stopAtZero);
    static bool isEmpty(const Counters& counters, int64_t type);
    static bool anyAboveZero(const Counters& counters);

    Counters opCandyInfo_;
    Counters opObstacleInfo_;
    Counters opGrassInfo_;
    Counters opBoxInfo_;
};

}  // namespace zarvoroot
