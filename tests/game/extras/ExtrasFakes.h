/*
 * Lets the grass, box and combo rules run without a match. What the rules send out lands in public
 * vectors and maps that a test reads back, and what they ask about is answered from maps the test
 * fills beforehand. opsOf and cellsOf then turn the recorded data into plain values that can be
 * compared.
 */
#pragma once
// Recording stand-ins for what grass, boxes and combos ask of the match controller and the stores.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "zarvoroot/Pralix/Script/Bean/GameViewOp/GameViewOps.h"
#include "zarvoroot/Pralix/Script/GameLogic/LogicBox.h"
#include "zarvoroot/Pralix/Script/GameLogic/LogicCombo.h"
#include "zarvoroot/Pralix/Script/GameLogic/LogicGrass.h"

namespace zarvoroot::testing {

// A report the combo rules asked for.
struct ComboReport {
    int64_t comboType = 0;
    // A combo is reported with a number and no type list, a boom or powerup with a type list; the
    // absent one stays nullopt, so a test can tell it from zero or empty.
    std::optional<int64_t> num;
    std::optional<ComboTypeList> typeList;
};

// Queues the view-operation records the real builders would, and records the reports.
class FakeController : public LogicGrassController, public LogicBoxController, public LogicComboController {
  public:
    void gameViewShowGrass(const PosListPtr& posList, int64_t aniType) override {
        ops.push_back(std::make_shared<GameViewShowGrass>(posList, aniType));
    }
    void gameViewShowCollectGrass(const BoardPosPtr& pos) override {
        // The arguments are collectType, type and position: a grass flight reads back as 3 and 1,
        // a box flight as 4 and 1.
        ops.push_back(std::make_shared<GameViewShowCollectInfoOp>(3, 1, pos));
    }
    void gameViewShowBoxes(const BeanBoxListPtr& list) override {
        ops.push_back(std::make_shared<GameViewShowBox>(list));
    }
    void gameViewShowBoxAni(const BoardPosPtr& boxPos, int64_t aniType) override {
        ops.push_back(std::make_shared<GameViewShowBoxAni>(boxPos, aniType));
    }
    void gameViewShowCollectBox(const BoardPosPtr& pos) override {
        ops.push_back(std::make_shared<GameViewShowCollectInfoOp>(4, 1, pos));
    }
    void gameViewShowCombo(int64_t comboType, int64_t side, const GameViewComboDataPtr& data) override {
        ops.push_back(std::make_shared<GameViewShowComboOp>(comboType, side, data));
    }
    void reportCombo(int64_t comboType, std::optional<int64_t> num,
                     const std::optional<ComboTypeList>& typeList) override {
        reports.push_back({comboType, num, typeList});
    }
    // Kept apart from ops and reports, so a check that nothing happened has to look at all three
    // vectors.
    void reportComboStati(int64_t action) override { stati.push_back(action); }

    // The queued records of one class, in order.
    template <class Record>
    std::vector<const Record*> opsOf() const {
        // The pointers are borrowed from ops: they survive further records being queued, but not
        // ops being cleared. The result is a separate vector, so it can be looped over while new
        // records arrive.
        std::vector<const Record*> out;
        for (const auto& op : ops)
            if (const Record* r = op->as<Record>()) out.push_back(r);
        return out;
    }

    std::vector<GameViewOpPtr> ops;
    std::vector<ComboReport> reports;
    std::vector<int64_t> stati;
};

// Counts the flights started, by family and type.
class FakeFlights : public LogicGrassFlights, public LogicBoxFlights {
  public:
    // Adds up the numbers per type. Reading a type with [] also creates its entry at 0, so check
    // empty() before such a read.
    void addGrassCollectOp(int64_t type, int64_t number) override { grass[type] += number; }
    void addBoxCollectOp(int64_t type, int64_t number) override { box[type] += number; }

    std::map<int64_t, int64_t> grass;
    std::map<int64_t, int64_t> box;
};

// Obstacle layers per cell.
class FakeBarriers : public LogicBoxBarriers {
  public:
    bool isAllNoBarr(const PosListPtr& positions) const override {
        // A missing or empty list counts as not free, so a box without cells could not open by
        // accident.
        if (!positions || positions->empty()) return false;
        for (const BoardPosPtr& p : *positions) {
            auto it = layers.find({p->row, p->column});
            // A cell blocks when it has at least one layer, whatever its type; an unknown cell and
            // a cell whose vector was cleared are both free.
            if (it != layers.end() && !it->second.empty()) return false;
        }
        return true;
    }
    bool isAreaFree(const PosListPtr& positions) const override { return isAllNoBarr(positions); }

    std::map<std::pair<int64_t, int64_t>, std::vector<int64_t>> layers;
};

// Candies per cell; handed out as copies.
class FakeCandies : public LogicComboCandies {
  public:
    // Changing the returned candy does not alter the board; a cell that was never put gives null,
    // like an empty cell.
    BeanCandyInfoPtr getCandy(int64_t row, int64_t column) const override {
        auto it = cells.find({row, column});
        if (it == cells.end()) return nullptr;
        return std::make_shared<BeanCandyInfo>(it->second.first, it->second.second, row, column);
    }
    void put(int64_t row, int64_t column, int64_t type, int64_t subtype) {
        cells[{row, column}] = {type, subtype};
    }

    // Row and column lead to type and subtype.
    std::map<std::pair<int64_t, int64_t>, std::pair<int64_t, int64_t>> cells;
};

// Row and column pairs of a position list, for comparisons.
inline std::vector<std::pair<int64_t, int64_t>> cellsOf(const PosList* list) {
    // A null list gives the same empty result as an empty one, but the positions inside must not
    // be null.
    std::vector<std::pair<int64_t, int64_t>> out;
    if (list)
        for (const BoardPosPtr& p : *list) out.emplace_back(p->row, p->column);
    return out;
}
inline std::vector<std::pair<int64_t, int64_t>> cellsOf(const PosListPtr& list) {
    return cellsOf(list.get());
}
// Takes a temporary, so a single position can be compared as a list of one.
inline std::vector<std::pair<int64_t, int64_t>> cellsOf(const PosList& list) {
    return cellsOf(&list);
}

}  // namespace zarvoroot::testing
