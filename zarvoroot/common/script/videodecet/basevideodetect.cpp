#include "zarvoroot/common/script/videodecet/basevideodetect.h"

#include <cmath>
#include <string>

#include "zarvoroot/common/script/utility.h"
#include "zarvoroot/common/script/videodecet/DetectGlobals.h"
#include "zarvoroot/common/script/videodecet/defined.h"
#include "zarvoroot/common/script/videodecet/faceseg.h"

namespace zarvoroot {

namespace handarray {

std::optional<size_t> handCount(const engine::Vec2Array& hands) {
    if (hands.empty()) return std::nullopt;
    const double n = std::round(static_cast<double>(hands[0].x));
    if (!(n >= 0) || n * 4 + 1 != static_cast<double>(hands.size())) return std::nullopt;
    return static_cast<size_t>(n);
}

std::vector<actioninfo> handActions(const engine::Vec2Array& hands, engine::Vec2 size) {
    std::vector<actioninfo> actions;
    if (hands.size() <= 1) return actions;
    const std::optional<size_t> n = handCount(hands);
    if (!n) {
        ERROR("Size Not Match handNums=" + numberText(std::round(hands[0].x)) +
              " handData=" + std::to_string(hands.size()));
        return actions;
    }
    actions.reserve(*n);
    for (size_t k = 0; k < *n; ++k) {
        const engine::Vec2* hand = &hands[1 + 4 * k];
        const engine::Vec2 corner = hand[1], extent = hand[2], centre = hand[3];
        actioninfo& a = actions.emplace_back(size);
        a.PushActionID(hand[0].y);
        a.PushCenter(centre.x, centre.y);
        a.PushRect(corner.x, corner.y, double{corner.x} + extent.x, double{corner.y} + extent.y);
    }
    return actions;
}

void addHands(Persons& persons, const engine::Vec2Array& hands, engine::Vec2 size) {
    std::vector<actioninfo> actions = handActions(hands, size);
    if (persons.size() < actions.size()) persons.resize(actions.size());
    for (size_t k = 0; k < actions.size(); ++k) persons[k].push_back(std::move(actions[k]));
}

std::vector<uint32_t> takeHandFlags(const std::vector<uint32_t>& actions, bool& handClassify,
                                    const std::function<void(uint32_t)>& seen) {
    std::vector<uint32_t> rest;
    for (uint32_t flag : actions) {
        if (seen) seen(flag);
        if ((flag & defined::handActionType) != 0) {
            LOG("Hand Detect ON");
            handClassify = true;
            if (g_faceseg) g_faceseg->SetSegMark(defined::detectType::HandClassify, true);
        } else {
            rest.push_back(flag);
        }
    }
    if (rest.empty()) WARNING("ActiveActions actions filter none callback");
    return rest;
}

void resetHandFlag(bool& handClassify) {
    handClassify = false;
    if (g_faceseg) g_faceseg->SetSegMark(defined::detectType::HandClassify, false);
}

}  // namespace handarray

const actioninfo* basevideodetect::isAction(double id) {
    Persons* persons = GetActions();
    if (!persons) return nullptr;
    for (const auto& person : *persons)
        for (const auto& action : person)
            if (action.GetActionID() == id) return &action;
    return nullptr;
}

}  // namespace zarvoroot
