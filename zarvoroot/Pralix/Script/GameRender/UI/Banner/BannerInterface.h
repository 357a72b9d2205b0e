#pragma once
// The banners over the board: praise, reshuffle, ready-go and the guides. Each request builds a banner
// at the board centre; a plain banner goes when its animation ends (the ready-go then reports to the
// match controller), a guide leaves with its hide animation at the end of its show or on a touch.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "zarvoroot/Pralix/Script/GameRender/UI/Banner/Banner.h"
#include "zarvoroot/Pralix/Script/GameRender/UI/Base/ScreenFacade.h"

namespace zarvoroot {

class BoardInterface;

class BannerInterface : public ScreenFacade {
  public:
    using OptInt = std::optional<int64_t>;

    explicit BannerInterface(const BoardInterface& board) : board_(board) {}

    const char* name() const override { return "BannerInterface"; }
    void update(double def) override;
    // Every banner goes; nothing is reported.
    void clear() override;
    bool busy() const override { return !bannerList_.empty(); }

    void showBanner(OptInt type);
    // Starts hiding the first guide banner, if any.
    void hideBanner();
    void delBanner(OptInt type);
    Banner* getBannerByType(OptInt type) const;
    Banner* getGuideBanner() const;
    // The types on screen, oldest first.
    std::vector<int64_t> banners() const;

  private:
    const BoardInterface& board_;
    // Shared so that a banner removed by its own callback lives until its update returns.
    std::vector<std::shared_ptr<Banner>> bannerList_;
};

}  // namespace zarvoroot
