#pragma once
// The arguments of render-controller calls as JSON, for the headless screen's record of calls. An
// absent argument is null; positions are {"row","column"}; grids are objects keyed by row, then column.
#include <optional>
#include <vector>

#include "zarvoroot/Pralix/Script/GameRender/GameRenderInterface.h"
#include "zarvoroot/common/script/Json.h"

namespace zarvoroot::screenjson {

Json of(const std::optional<int64_t>& v);
Json of(const std::optional<bool>& v);
Json of(const BoardPosPtr& pos);
Json of(const PosListPtr& list);
Json of(const BeanGridPtr<BeanSubBoard>& grid);
Json of(const BeanGridPtr<BeanCandyInfo>& grid);
Json of(const BeanGridPtr<BeanGridBarrierInfo>& grid);
Json of(const BeanBombInfoPtr& bomb);
Json of(const BombListPtr& list);
Json of(const BeanTraceListPtr& list);
Json of(const BeanBarrierListPtr& list);
Json of(const BeanCountMapPtr& map);
Json of(const BeanStarListPtr& list);
Json of(const std::optional<GameViewGrassGoal>& goal);
Json of(const std::optional<GameViewBoxGoal>& goal);
Json of(const BeanUserInfoListPtr& list);
Json of(const GameViewComboDataPtr& data);
Json of(const BeanTurntableListPtr& list);
Json of(const BeanBoxListPtr& list);
Json of(const std::vector<BeanAvatarDetailInfo>& list);
// The touch points as {"id","type","x","y"}.
Json of(const engine::TouchInfo& touch);

// The arguments of one call, in order.
template <class... Args>
Json args(const Args&... a) {
    return Json::array({of(a)...});
}

}  // namespace zarvoroot::screenjson
