/*
 * Reads the four fields of a player from one JSON entry, each by its own lookup, so an unusable
 * key does not disturb the others.
 */
#include "zarvoroot/Pralix/Script/Bean/BeanUserInfo.h"

#include "zarvoroot/Pralix/Script/Bean/GameConstants.h"
#include "zarvoroot/Pralix/Script/Bean/LevelJson.h"

namespace zarvoroot {

BeanUserInfo::BeanUserInfo(const Json& entry) {
    namespace k = GameConstants::jsonkey;
    uid = levelJson::optString(entry, k::JSON_KEY_UID);
    name = levelJson::optString(entry, k::JSON_KEY_NAME);
    avatar = levelJson::optString(entry, k::JSON_KEY_AVATAR);
    gender = levelJson::optInt(entry, k::JSON_KEY_GENDER);
}

}  // namespace zarvoroot
