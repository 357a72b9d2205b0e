#include "zarvoroot/Pralix/Script/GameLogic/LogicPosList.h"

#include "zarvoroot/Pralix/Script/Bean/GameConstants.h"
#include "zarvoroot/Pralix/Script/Bean/LevelJson.h"

namespace zarvoroot {

void LogicPosList::setPosListByJsonList(const Json& jsonList) {
    namespace key = GameConstants::jsonkey;
    posList = std::make_shared<PosList>();
    if (!jsonList.is_array()) return;
    for (const Json& entry : jsonList) {
        if (!entry.is_object()) continue;
        auto row = levelJson::optInt(entry, key::JSON_KEY_ROW);
        auto column = levelJson::optInt(entry, key::JSON_KEY_COLUMN);
        if (row && column) posList->push_back(makePos(*row, *column));
    }
}

}  // namespace zarvoroot
