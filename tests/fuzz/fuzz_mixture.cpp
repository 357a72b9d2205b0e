// Gaussian-mixture files and their JSON sources from arbitrary texts: the text is loaded as a mixture file,
// then converted as a JSON source and the result loaded; a mixture that loads is asked for its cheapest
// component, its Jacobian and its mean pose.
#include <cstddef>
#include <cstdint>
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
    (void)model.MinAPriori(at);
    (void)model.dx(at);
    (void)model.APriori(at);
    (void)model.MeanPose();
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
