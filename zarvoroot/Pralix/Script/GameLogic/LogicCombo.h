#pragma once
// The combo announcements of an online duel: a combo number for a long cascade, a boom for an exploded
// special candy, a power-up for two specials swapped together. The own player's announcements show on
// the left and are reported; the opponent's, pushed by the server, show on the right. A local game
// announces nothing.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "zarvoroot/Pralix/Script/Bean/BeanBombInfo.h"
#include "zarvoroot/Pralix/Script/Bean/BeanCandyInfo.h"
#include "zarvoroot/Pralix/Script/Bean/BoardPos.h"
#include "zarvoroot/Pralix/Script/Bean/GameConstants.h"
#include "zarvoroot/Pralix/Script/Bean/GameViewOp/GameViewShowComboOp.h"
#include "zarvoroot/common/script/Json.h"

namespace zarvoroot {

using ComboTypeList = std::vector<GameViewComboTypeInfo>;

// What the announcements ask of the match controller: the combo view operation and the duel reports.
class LogicComboController {
  public:
    virtual ~LogicComboController() = default;
    virtual void gameViewShowCombo(int64_t comboType, int64_t side, const GameViewComboDataPtr& data) = 0;
    // The PK combo report: the number for a combo, the candies for a boom or a power-up.
    virtual void reportCombo(int64_t comboType, std::optional<int64_t> num,
                             const std::optional<ComboTypeList>& typeList) = 0;
    // The PK effect statistic with one of LogicCombo's actions.
    virtual void reportComboStati(int64_t action) = 0;
};

// What the announcements read of the candy store.
class LogicComboCandies {
  public:
    virtual ~LogicComboCandies() = default;
    // A copy of the candy at the cell; nothing for an empty cell.
    virtual BeanCandyInfoPtr getCandy(int64_t row, int64_t column) const = 0;
};

class LogicCombo {
  public:
    // Statistics actions of own announcements.
    static constexpr int64_t STATI_BOOM_SPECIAL = 0;  // a striped or wrapped candy
    static constexpr int64_t STATI_BOOM_RAY = 1;      // a colour bomb
    static constexpr int64_t STATI_POWERUP = 2;
    static constexpr int64_t STATI_COMBO = 3;
    // The smallest combo number shown.
    static constexpr int64_t MIN_COMBO_SHOWN = 5;

    explicit LogicCombo(const LogicComboCandies& candies) : candies_(candies) {}

    // A match type of none is a local match; an own user id of none is the empty text.
    void init(std::optional<int64_t> vsType, std::optional<std::string> uid);
    void clear();
    // Left for the own user id, Right for any other; nothing without an id.
    std::optional<int64_t> getSideType(const std::optional<std::string>& userId) const;

    // The combo number of a cascade counter (an own move shows the counter minus 1), or of an
    // opponent's pushed count (shown as it is).
    void showCombo(LogicComboController* controller, const std::optional<std::string>& userId,
                   std::optional<int64_t> number, bool isOpponent);
    // The power-up of the two swapped special candies at these cells, first cell first.
    void showPowerup(LogicComboController* controller, const std::optional<std::string>& userId,
                     const BoardPosPtr& first, const BoardPosPtr& second);
    // The boom of the highest special of the list (colour bomb, then wrapped, then striped); true when
    // a special was found, also when nothing could be shown.
    bool showBoomByBoomList(LogicComboController* controller, const BombList* bombList,
                            const std::optional<std::string>& userId,
                            const std::vector<BeanBombInfoPtr>* excluded = nullptr);

    // The candy kind of the first special of that class standing on a cell of the list, or nothing.
    std::optional<GameViewComboTypeInfo> isExistRay(const BombList* bombList,
                                                    const std::vector<BeanBombInfoPtr>* excluded) const;
    std::optional<GameViewComboTypeInfo> isExistPkg(const BombList* bombList,
                                                    const std::vector<BeanBombInfoPtr>* excluded) const;
    std::optional<GameViewComboTypeInfo> isExistStr(const BombList* bombList,
                                                    const std::vector<BeanBombInfoPtr>* excluded) const;

    void showBoomByTypeObj(LogicComboController* controller, const std::optional<GameViewComboTypeInfo>& kind,
                           const std::optional<std::string>& userId);
    void showPowerupByData(LogicComboController* controller, std::optional<int64_t> side,
                           const std::optional<ComboTypeList>& typeList,
                           const std::optional<std::string>& userId);
    // Shows the announcement that the opponent's latest report carries in its extra info.
    void showComboByJson(LogicComboController* controller, const std::optional<std::string>& userId,
                         const Json& extraInfo);

    int64_t getVsType() const { return vsType_; }
    const std::string& getUid() const { return uid_; }

  private:
    template <class Match>
    std::optional<GameViewComboTypeInfo> findSpecial(const BombList* bombList,
                                                     const std::vector<BeanBombInfoPtr>* excluded,
                                                     Match matches) const;
    bool isOnline() const;

    const LogicComboCandies& candies_;
    int64_t vsType_ = GameConstants::vstype::GAME_VS_LOCAL;
    std::string uid_;
};

}  // namespace zarvoroot
