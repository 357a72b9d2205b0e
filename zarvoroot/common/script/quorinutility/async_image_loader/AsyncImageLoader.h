#pragma once
// Random access by index to a list of numbered images: each Load hands the service the wanted image and
// the one the last four steps predict, then takes the wanted image's texture from the service.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/services/Service.h"
#include "zarvoroot/common/script/quorinutility/async_image_loader/image_loading_service.h"

namespace zarvoroot {

class AsyncImageLoader {
  public:
    // `pathFormat` holds one frame-number field; position k is the file with number startNumber + k.
    AsyncImageLoader(const std::string& pathFormat, int64_t startNumber, int64_t count, bool loop);

    // The texture at the position `index` falls on; nothing for an empty list.
    engine::Texture* Load(double index);
    // An index wrapped (loop) or clamped into the list.
    double Fit(double index) const;

    std::vector<std::string> pathList;
    int64_t count;
    bool loop;
    std::unique_ptr<engine::Service<image_loading_service>> service;
    double predictInterval = 1.0;
    std::array<double, 4> predictWindow{1, 1, 1, 1};
    std::optional<double> lastIndex;

  private:
    const std::string* PathOf(int64_t position) const;
};

}  // namespace zarvoroot
