#pragma once
// A candy store and bomb engine loaded from board text, with a controller stand-in that records births.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/BoardText.h"
#include "zarvoroot/Pralix/Script/GameLogic/CellKey.h"
#include "zarvoroot/Pralix/Script/GameLogic/LogicBomb.h"

namespace zarvoroot::rulestest {

struct Birth {
    int64_t row, column, type, subtype;
    bool operator==(const Birth&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Birth& b) {
    return out << "{" << b.row << "x" << b.column << " type " << b.type << " kind " << b.subtype << "}";
}

class BirthRecorder : public LogicBombDelegate {
  public:
    void genSpecCandy(const BoardPosPtr& pos, int64_t type, int64_t subtype) override {
        births.push_back({pos->row, pos->column, type, subtype});
    }
    std::vector<Birth> births;
};

struct RulesBoard {
    explicit RulesBoard(std::string_view text, bool withController = true) {
        size = boardtext::loadBoard(text, candy);
        bomb.init(size.rows, size.columns, withController ? &recorder : nullptr);
    }

    std::string bombs(const BombListPtr& list) const {
        return boardtext::bombText(list, size.rows, size.columns);
    }
    std::string cells(const PosList& list) const {
        return boardtext::cellsText(list, size.rows, size.columns);
    }
    std::string board() const { return boardtext::candyText(candy); }

    // Gives the candy at the cell its own bomb by its kind as its pending bomb, as the controller does
    // when it shows a list, and answers the record.
    BeanBombInfoPtr fire(int64_t row, int64_t column) {
        auto list = std::make_shared<BombList>();
        auto record = LogicBombList::addBeginBombByCandy(list, candy._getCandy(row, column));
        candy.addBomb(list);
        return record;
    }
    // Attaches every record of the list to its candy.
    void show(const BombListPtr& list) { candy.addBomb(list); }

    // Moves the candy at from to the empty cell to, as gravity does, and answers the move record.
    BeanCandyMoveInfoPtr fall(int64_t fromRow, int64_t column, int64_t toRow) {
        auto moving = candy.getCandy(fromRow, column);
        candy.clearCandy(fromRow, column);
        moving->setPos(toRow, column);
        candy.setCandy(toRow, column, moving);
        return landed(toRow, column);
    }
    static BeanCandyMoveInfoPtr landed(int64_t row, int64_t column) {
        return std::make_shared<BeanCandyMoveInfo>(makePos(row, column), makePos(row, column), 0, 0);
    }

    LogicCandy candy;
    LogicBomb bomb{candy};
    BirthRecorder recorder;
    boardtext::TextBoard size;
};

// A board of rows x columns plain candies of colour 1, with the given cells ("row x column") replaced.
inline std::string filledBoard(int rows, int columns,
                               const std::map<std::pair<int, int>, std::string>& cells = {}) {
    std::string text;
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= columns; ++c) {
            auto it = cells.find({r, c});
            text += (c > 1 ? " " : "") + (it == cells.end() ? std::string("1") : it->second);
        }
        text += "\n";
    }
    return text;
}

}  // namespace zarvoroot::rulestest
