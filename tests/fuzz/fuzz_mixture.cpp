// Gaussian-mixture files and their JSON sources from arbitrary texts: the text is loaded as a mixture file,
// then converted as a JSON source and the result loaded; a mixture that loads is asked for its cheapest
// component, its Jacobian and its mean pose, whose residual row must be finite there.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include "platform/engine/World.h"
#include "zarvoroot/common/script/brennutility/GaussianMixtureModel.h"
#include "zarvoroot/common/script/brennutility/utility.h"
#include "zarvoroot/common/script/zarvojson.h"

namespace {

void tryLoad(const std::string& path) {
    zarvoroot::brennutility::GaussianMixtureModel model;
    try {
        model.Load(path);
    } catch (const engine::TensorError&) {
        return;
    }
    const Eigen::RowVectorXd at = model.means.front();
    // At a component's own mean the cheapest cost is at most that component's constant, so a mixture
    // that loads answers a residual row of real, finite numbers there.
    if (!model.MinAPriori(at).minloglike.allFinite()) std::abort();
    (void)model.dx(at);
    (void)model.APriori(at);
    (void)model.MeanPose();
    // A point that is not finite numbers is refused, not answered with a row that is not.
    Eigen::RowVectorXd nowhere = at;
    nowhere(0) = std::numeric_limits<double>::quiet_NaN();
    try {
        (void)model.MinAPriori(nowhere);
        std::abort();
    } catch (const engine::TensorError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::World world;
    world.log().clear();
    zarvoroot::zarvojson::clearCache();
    const std::string text(reinterpret_cast<const char*>(data), size);
    world.files().write("docs:input.tensor", text);
    tryLoad("docs:input.tensor");
    world.files().write("docs:input.json", text);
    world.files().remove("docs:output.tensor");
    if (zarvoroot::brennutility::GMM_Json2Tensor("docs:input.json", "docs:output.tensor"))
        tryLoad("docs:output.tensor");
    return 0;
}
