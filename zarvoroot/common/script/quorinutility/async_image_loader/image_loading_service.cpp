/*
 * Keeps a small cache of textures by position and answers requests for them. textureQueue and
 * numberQueue run in parallel, oldest push first, and popQueue and popNumberQueue pair each
 * waiting reply with its position; both queues of a pair must change together. Push fills the
 * cache and answers waiting replies, while Pop answers from it or joins the wait.
 */
#include "zarvoroot/common/script/quorinutility/async_image_loader/image_loading_service.h"

#include <algorithm>

#include "platform/engine/World.h"
#include "platform/engine/assets/ImageFiles.h"
#include "zarvoroot/common/script/utility.h"

namespace zarvoroot {

void image_loading_service::Push(const std::string& path, int64_t number) {
    auto held = std::find(numberQueue.begin(), numberQueue.end(), number);
    if (held != numberQueue.end()) {
        // Pushing a held position loads nothing; it only moves the entry to the back, away from
        // eviction.
        const size_t i = held - numberQueue.begin();
        engine::Texture* t = textureQueue[i];
        textureQueue.erase(textureQueue.begin() + i);
        numberQueue.erase(held);
        textureQueue.push_back(t);
        numberQueue.push_back(number);
        return;
    }
    if (textureQueue.size() >= MAX_TEXTURE_COUNT) {
        // The texture is discarded, not just forgotten, so a pointer handed out earlier must not
        // be used once four other positions have been pushed after it.
        textureQueue.front()->discard();
        textureQueue.pop_front();
        numberQueue.pop_front();
    }
    textureQueue.push_back(engine::loadImageTexture(engine::World::current().resources(), path,
                                                    engine::wrappedOptions(engine::TextureWrap::Border)));
    numberQueue.push_back(number);
    // The starting size bounds the loop, so each waiting reply is looked at once and those put
    // back keep their order.
    for (size_t n = popQueue.size(); n > 0; --n) {
        auto reply = std::move(popQueue.front());
        const int64_t wanted = popNumberQueue.front();
        popQueue.pop_front();
        popNumberQueue.pop_front();
        if (wanted == number) {
            reply(textureQueue.back());
        } else {
            popQueue.push_back(std::move(reply));
            popNumberQueue.push_back(wanted);
        }
    }
}

void image_loading_service::Pop(int64_t number, engine::Reply<engine::Texture*> reply) {
    auto held = std::find(numberQueue.begin(), numberQueue.end(), number);
    if (held != numberQueue.end()) {
        reply(textureQueue[held - numberQueue.begin()]);
        return;
    }
    LOG("ImageLoadingService:Pop cache missed: " + std::to_string(number));
    popQueue.push_back(std::move(reply));
    popNumberQueue.push_back(number);
}

bool image_loading_service::Clear() {
    textureQueue.clear();
    numberQueue.clear();
    // Waiting callers get an empty answer before their replies are dropped.
    for (auto& reply : popQueue) reply.none();
    popQueue.clear();
    popNumberQueue.clear();
    engine::ServiceSystem::collectGarbage();
    return true;
}

}  // namespace zarvoroot
