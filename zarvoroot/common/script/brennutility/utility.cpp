/*
 * Turns the covariances and means of a mixture source into serialized tensors inside the loaded
 * JSON tree, then writes the whole tree out. Because convert edits the tree in place, keys it does
 * not touch reach the output as they were read. The file is written last, after both lists have
 * converted, so a bad entry leaves no partial output.
 */
#include "zarvoroot/common/script/brennutility/utility.h"

#include "platform/engine/World.h"
#include "platform/math/Tensor.h"
#include "zarvoroot/common/script/utility.h"
#include "zarvoroot/common/script/zarvojson.h"

namespace zarvoroot::brennutility {

namespace {
using engine::Tensor;

// Every entry of the list under key, as a tensor that `shape` gives its final form; false (logged) when one
// is not a rectangular list of numbers.
template <class Shape>
bool convert(Json& table, const char* key, Shape shape) {
    Json* entries = table.contains(key) ? &table[key] : nullptr;
    if (!entries || !entries->is_array()) {
        ERROR(std::string("mixture source: no list \"") + key + "\"");
        return false;
    }
    for (Json& entry : *entries) {
        try {
            // The entry is a reference into the tree, so the assignment replaces the nested list
            // itself. A failure stops at the first bad entry; the ones before it stay converted,
            // but in memory only.
            entry = shape(Tensor::fromNested(entry)).toJson();
        } catch (const engine::TensorError& e) {
            ERROR(std::string("mixture source: an entry of \"") + key + "\": " + e.what());
            return false;
        }
    }
    return true;
}
}  // namespace

bool GMM_Json2Tensor(const std::string& jsonfile, const std::string& tensorfile) {
    std::optional<Json> source = zarvojson::LaodJsonFile(jsonfile);
    if (!source) return false;
    if (!source->is_object()) {
        ERROR("mixture source: " + jsonfile + " is not an object");
        return false;
    }
    // The && stops at the first failing list: when "covars" fails, "means" is not looked at and
    // one ERROR line is logged.
    const bool ok = convert(*source, "covars",
                            [](Tensor t) {
                                if (t.dim() != 2) throw engine::TensorError("a covariance is not a matrix");
                                return t;
                            }) &&
                    convert(*source, "means", [](Tensor t) {
                        // A mean becomes a single row: [1, 2, 3] gets the shape 1 by 3. numel() is
                        // read before reshaped runs, so the move does not disturb it.
                        return std::move(t).reshaped({1, t.numel()});
                    });
    if (!ok) return false;
    for (const Json& mean : (*source)["means"]) LOG(Tensor::shapeText(Tensor::fromJson(mean).shape()));
    auto* world = engine::World::currentOrNull();
    // With no current world there is no file system to write to, and that ends in the same ERROR
    // line as a failed write.
    if (!world || !world->files().write(tensorfile, json::dump(*source))) {
        ERROR("mixture file " + tensorfile + " cannot be written");
        return false;
    }
    LOG("finish");
    return true;
}

}  // namespace zarvoroot::brennutility
