/*
 * Loads images by position from a numbered list, trying to have the next one ready in advance.
 * Load fits the index into the list, averages the last four steps to predict the following
 * position, pushes both images to the service and then asks it for the wanted texture. The
 * positions, not the file numbers, identify images in the service.
 */
#include "zarvoroot/common/script/quorinutility/async_image_loader/AsyncImageLoader.h"

#include <cmath>

#include "platform/engine/World.h"
#include "zarvoroot/common/script/quorinutility/framepattern.h"
#include "zarvoroot/common/script/utility.h"

namespace zarvoroot {

namespace {
// x taken modulo m into [0, m).
double wrap(double x, double m) {
    double r = std::fmod(x, m);
    if (r < 0) r += m;
    // A tiny negative remainder plus m can round up to m itself, which would lie outside the
    // range.
    return r >= m ? 0 : r;
}
}  // namespace

AsyncImageLoader::AsyncImageLoader(const std::string& pathFormat, int64_t startNumber, int64_t n, bool l)
    : count(std::max<int64_t>(0, n)), loop(l) {
    const size_t slash = pathFormat.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : pathFormat.substr(0, slash + 1);
    // An unusable pattern leaves pathList empty while count stays above 0, which is why Load tests
    // both.
    if (auto pattern = framepattern::parse(pathFormat.substr(folder.size())))
        for (int64_t k = 0; k < count; ++k)
            pathList.push_back(folder + framepattern::name(*pattern, startNumber + k));
    service = std::make_unique<engine::Service<image_loading_service>>(engine::World::current().services(),
                                                                       image_loading_service::kModuleName);
}

double AsyncImageLoader::Fit(double index) const {
    if (count <= 0) return 0;
    // With 10 images, index 12.5 becomes 2.5 when looping and 9 when not.
    if (loop) return wrap(index, static_cast<double>(count));
    if (index < 0) return 0;
    if (index >= static_cast<double>(count)) return static_cast<double>(count - 1);
    return index;
}

const std::string* AsyncImageLoader::PathOf(int64_t position) const {
    return position >= 0 && position < static_cast<int64_t>(pathList.size()) ? &pathList[position] : nullptr;
}

engine::Texture* AsyncImageLoader::Load(double index) {
    if (count <= 0 || pathList.empty() || !std::isfinite(index)) {
        ERROR("path1 is nil: index = " + numberText(std::isfinite(index) ? std::floor(index) : 0));
        return nullptr;
    }
    const double i = Fit(index);
    if (lastIndex) {
        // The step is measured forwards around the list: of 10 images, going from 9 to 0 counts as
        // 1, not -9.
        const double step = wrap(i - *lastIndex, static_cast<double>(count));
        for (size_t k = 0; k + 1 < predictWindow.size(); ++k) predictWindow[k] = predictWindow[k + 1];
        predictWindow.back() = step;
        predictInterval = (predictWindow[0] + predictWindow[1] + predictWindow[2] + predictWindow[3]) / 4;
    }
    lastIndex = i;
    const auto a = static_cast<int64_t>(std::floor(i));
    // The sum is fitted again because it can run past the end: position 9 of 10 with an interval
    // of 1 gives 0 when looping, otherwise 9 once more.
    const auto b = static_cast<int64_t>(std::floor(Fit(std::floor(i + predictInterval))));
    const std::string* pathA = PathOf(a);
    const std::string* pathB = PathOf(b);
    // The wanted image is posted before its Pop is asked for, as a Pop for a position that is
    // never pushed stays waiting. The lambda owns a copy of the path because it runs in the
    // service's context.
    if (pathA)
        service->post([p = *pathA, a](image_loading_service& s) { s.Push(p, a); });
    else
        ERROR("path1 is nil: index = " + std::to_string(a));
    if (pathB)
        service->post([p = *pathB, b](image_loading_service& s) { s.Push(p, b); });
    else
        ERROR("path2 is nil: index = " + std::to_string(b));
    if (!pathA) return nullptr;
    auto texture = service->ask<engine::Texture*>(
        [a](image_loading_service& s, engine::Reply<engine::Texture*> reply) { s.Pop(a, std::move(reply)); });
    return texture.value_or(nullptr);
}

}  // namespace zarvoroot
