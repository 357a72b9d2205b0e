#pragma once
// The banners over the board: praise, reshuffle, ready-go and the guides. Until they are drawn each
// banner is its type; a shown banner ends on the facade's next update (the ready-go then reports to
// the match controller), a guide stays until a touch hides it.
#include <cstdint>
#include <optional>
#include <vector>

#include "zarvoroot/Pralix/Script/GameRender/UI/Base/PendingReports.h"
#include "zarvoroot/Pralix/Script/GameRender/UI/Base/ScreenFacade.h"

namespace zarvoroot {

class BannerInterface : public ScreenFacade {
  public:
    using OptInt = std::optional<int64_t>;

    const char* name() const override { return "BannerInterface"; }
    void update(double def) override;
    // Every banner goes; nothing is reported.
    void clear() override;
    bool busy() const override { return !reports_.empty(); }

    void showBanner(OptInt type);
    // Starts hiding the first guide banner, if any.
    void hideBanner();
    void delBanner(OptInt type);
    // The types shown, oldest first.
    const std::vector<int64_t>& banners() const { return banners_; }

  private:
    static bool isGuide(int64_t type);

    std::vector<int64_t> banners_;
    bool guideHiding_ = false;
    PendingReports reports_;
};

}  // namespace zarvoroot
