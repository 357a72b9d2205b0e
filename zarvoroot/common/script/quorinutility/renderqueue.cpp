/*
 * Keeps a requested on/off state for each layer and turns it into a chain of cameras linked by
 * copy quads. Initialize must run first, because it fills the lists that are indexed by position;
 * before that the layer checks throw, and Clear and Update change nothing. Queue, Activate,
 * Deactivate and Clear alter the requests and then call Update, which compares them with the state
 * last applied and touches only cameras and quads that differ. UpdateObjQueue sends the collected
 * objects through Queue in render order.
 */
#include "zarvoroot/common/script/quorinutility/renderqueue.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "platform/engine/World.h"
#include "platform/engine/render/MaterialSystem.h"
#include "zarvoroot/common/script/quorinutility/SequenceAnimation.h"
#include "zarvoroot/common/script/quorinutility/defiend.h"
#include "zarvoroot/common/script/utility.h"

namespace zarvoroot {

namespace {

constexpr double kSameOrder = 0.000001;

std::string textOf(const std::optional<int>& v) {
    return v ? std::to_string(*v) : "nil";
}

}  // namespace

// With a camera_zero of 4 and 34 queue cameras the first layer is 1 - 4 = -3 and the last 34 + 1 -
// 4 = 31.
renderqueue::renderqueue()
    : CAMERA_LAYER_FIRST(1 - defiend().camera_zero),
      CAMERA_LAYER_LAST(defiend().queue_camera_count + 1 - defiend().camera_zero) {}

renderqueue::~renderqueue() {
    for (auto& quad : renders) releaseNode(world_, *quad);
}

void renderqueue::Initialize(CameraNode& maincamera) {
    queueCameras_.clear();
    // The old quads are released against the world they were built in, so this must come before
    // world_ is replaced.
    for (auto& quad : renders) releaseNode(world_, *quad);
    renders.clear();
    objs.clear();
    chain_.clear();
    maincamera_ = &maincamera;
    world_ = &engine::World::current();

    const engine::Vec2 reso = world_->windowSize();
    char line[64];
    std::snprintf(line, sizeof line, "renderqueue:Initialize reso=%dx%d", static_cast<int>(reso.x),
                  static_cast<int>(reso.y));
    LOG(line);

    const int count = defiend().queue_camera_count;
    const int mainsequence = maincamera.GetSequence();
    sequences.clear();
    // The sequences run without gaps up to the main camera's: with layers -3 to 31 and a main
    // sequence of 100, layer -3 gets 66, layer 0 gets 69 and layer 31 gets 100.
    for (int layer = CAMERA_LAYER_FIRST; layer <= CAMERA_LAYER_LAST; ++layer)
        sequences.push_back(mainsequence - CAMERA_LAYER_LAST + layer);
    for (int p = 0; p < count; ++p) {
        engine::CameraTargetDescription target;
        target.size = reso;
        // Positions 1, 3, 5 ... carry the first mark, 2, 4, 6 ... the second.
        target.mark = p % 2 == 0 ? engine::SwapMark::A : engine::SwapMark::B;
        target.clearColor = engine::Vec4(0.5f, 0.5f, 0.5f, 1.0f);
        target.viewport = engine::Vec4(0, 0, reso.x, reso.y);
        target.depthStencil = true;
        queueCameras_.push_back(std::make_unique<QueueCamera>(maincamera, sequences[p], target));
    }
    const size_t positions = sequences.size();
    activates.assign(positions, false);
    lastActivates.assign(positions, false);
    // The first layer has no layer before it to copy, so the quads start one later, and renders
    // and both link lists are indexed by position - 1.
    for (int layer = CAMERA_LAYER_FIRST + 1; layer <= CAMERA_LAYER_LAST; ++layer) {
        renders.push_back(makeCopyQuad(Sequence(layer)));
        renders.back()->SetCull(false);
    }
    // kNoLink is no layer number, so a new quad sees a changed link when it first enters the chain
    // and gets its texture then.
    linksMap.assign(renders.size(), kNoLink);
    lastLinksMap.assign(renders.size(), kNoLink);
    facemaxz = -2000;
    Update();
}

int renderqueue::Sequence(int layer) const {
    check(layer, CAMERA_LAYER_FIRST, CAMERA_LAYER_LAST);
    return sequences[position(layer)];
}

void renderqueue::check(int layer, int first, int last) const {
    if (sequences.empty() || layer < first || layer > last) throw std::out_of_range("out of range");
}

// Does no range check, so callers must pass a checked or clamped layer. Layer -3 gives 0, layer 0
// gives 3.
size_t renderqueue::position(int layer) const {
    return static_cast<size_t>(layer - CAMERA_LAYER_FIRST);
}

void renderqueue::switchLayer(int layer, bool on) {
    activates[position(layer)] = on;
    Update();
}

void renderqueue::Prev(SequenceAnimation& animation) {
    // The explicit template argument selects the header's template; a plain Prev(animation) would
    // pick this overload again and recurse without end.
    Prev<SequenceAnimation>(animation);
}

void renderqueue::Before(SequenceAnimation& animation) {
    Before<SequenceAnimation>(animation);
}

void renderqueue::Activate(int layer) {
    check(layer, CAMERA_LAYER_FIRST, CAMERA_LAYER_LAST);
    switchLayer(layer, true);
}

void renderqueue::Deactivate(int layer) {
    check(layer, CAMERA_LAYER_FIRST, CAMERA_LAYER_LAST);
    switchLayer(layer, false);
}

engine::Texture* renderqueue::GetTexture(int layer) const {
    // The last layer belongs to the main camera, which has no entry in queueCameras_.
    check(layer, CAMERA_LAYER_FIRST, CAMERA_LAYER_LAST - 1);
    return queueCameras_[position(layer)]->texture();
}

int renderqueue::GetLink(int layer) const {
    check(layer, CAMERA_LAYER_FIRST + 1, CAMERA_LAYER_LAST);
    return linksMap[position(layer) - 1];
}

CameraNode& renderqueue::GetCamera(int layer) const {
    check(layer, CAMERA_LAYER_FIRST, CAMERA_LAYER_LAST);
    if (layer == CAMERA_LAYER_LAST) return *maincamera_;
    return queueCameras_[position(layer)]->camera();
}

QuadNode& renderqueue::CopyQuad(int layer) const {
    check(layer, CAMERA_LAYER_FIRST + 1, CAMERA_LAYER_LAST);
    return *renders[position(layer) - 1];
}

void renderqueue::Clear(std::optional<int> from, std::optional<int> to) {
    LOG("renderqueue:Clear " + textOf(from) + " " + textOf(to));
    if (sequences.empty()) return;
    // Limits are clamped, not refused: Clear(5, 100) covers 5 to 31.
    const int first = std::max(from.value_or(CAMERA_LAYER_FIRST), CAMERA_LAYER_FIRST);
    const int last = std::min(to.value_or(CAMERA_LAYER_LAST), CAMERA_LAYER_LAST);
    for (int layer = first; layer <= last; ++layer) activates[position(layer)] = false;
    Update();
}

void renderqueue::Update() {
    if (sequences.empty()) return;
    for (int layer : {CAMERA_LAYER_FIRST, CAMERA_LAYER_ZERO, CAMERA_LAYER_LAST})
        activates[position(layer)] = true;

    // Two consecutive chain layers must differ by an odd number, so that they never share a swap mark.
    std::vector<bool> effective = activates;
    std::optional<size_t> previous;
    for (size_t p = 0; p < activates.size(); ++p) {
        if (!activates[p]) continue;
        // Layers 0 and 2 sit at positions 3 and 5, an even gap of 2, so position 4 is filled in
        // and both gaps become 1. Only the copy is changed, so the filler goes once no request
        // needs it.
        if (previous && (p - *previous) % 2 == 0) effective[p - 1] = true;
        previous = p;
    }

    chain_.clear();
    for (size_t p = 0; p < effective.size(); ++p) {
        if (effective[p] != lastActivates[p]) {
            CameraNode& camera = GetCamera(CAMERA_LAYER_FIRST + static_cast<int>(p));
            if (effective[p])
                camera.Activate();
            else
                camera.Deactivate();
            lastActivates[p] = effective[p];
        }
        if (effective[p]) chain_.push_back(CAMERA_LAYER_FIRST + static_cast<int>(p));
    }

    std::string links = "Links: ", seqs = "Seqs: ";
    for (size_t i = 0; i < chain_.size(); ++i) {
        links += " " + std::to_string(chain_[i]);
        seqs += " " + std::to_string(Sequence(chain_[i]));
        if (i == 0) continue;
        const size_t k = position(chain_[i]) - 1;
        // A layer that leaves the chain keeps its link, so returning behind the same predecessor
        // sets no texture again.
        linksMap[k] = chain_[i - 1];
        if (linksMap[k] != lastLinksMap[k]) {
            renders[k]->render->setTexture(engine::predefined_slot::kDiffuseTexture,
                                           GetTexture(chain_[i - 1]));
            lastLinksMap[k] = linksMap[k];
        }
    }
    LOG(links);
    LOG(seqs);
}

void renderqueue::AddObjs(QueueObject& obj) {
    // Only the pointer is kept, so the object must outlive the next UpdateObjQueue.
    objs.push_back(&obj);
}

void renderqueue::UpdateObjQueue() {
    std::stable_sort(objs.begin(), objs.end(), [](const QueueObject* a, const QueueObject* b) {
        return a->GetRenderOrder() < b->GetRenderOrder();
    });
    int layer = CAMERA_LAYER_ZERO;
    for (size_t i = 0; i < objs.size(); ++i) {
        // Each order is compared with its neighbour's: 1, 1 and 2.5 give layers 0, 0 and 1. Once
        // the last layer is reached, the remaining objects share it.
        if (i > 0 && objs[i]->GetRenderOrder() - objs[i - 1]->GetRenderOrder() > kSameOrder)
            layer = std::min(layer + 1, CAMERA_LAYER_LAST);
        Queue(layer, *objs[i]);
        objs[i]->renderLayer = layer;
    }
    objs.clear();
}

}  // namespace zarvoroot
