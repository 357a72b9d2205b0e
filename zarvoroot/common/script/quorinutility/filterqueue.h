#pragma once
// The filter queue: runs lists of post effects over an image the caller supplies (the custom texture).
// Each list takes a spare off-screen chain camera, whose copy quad draws the custom texture and whose
// target texture then holds it with the list's effects applied. A list can also go on the main camera.
#include <memory>
#include <vector>

#include "zarvoroot/common/script/quorinutility/QueueCamera.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/PostEffect.h"

namespace zarvoroot {

class filterqueue {
  public:
    using Filters = std::vector<PostEffect*>;

    filterqueue() = default;
    // Releases the chain cameras and quads; the post effects are the caller's and are not touched.
    ~filterqueue();
    filterqueue(const filterqueue&) = delete;
    filterqueue& operator=(const filterqueue&) = delete;

    // `num` chain cameras with targets of `resolution` pixels, all spare and off.
    void Initialize(CameraNode& maincamera, int num, engine::Vec2 resolution);
    // Every chain camera spare again with new targets; the custom texture is forgotten.
    void ResetCustomFilter(engine::Vec2 resolution);
    // The next spare camera runs the list, first effect first; its target texture, or null (logged) when
    // no camera is spare.
    engine::Texture* Createfilter(const Filters& rectfilter);
    // Given to every copy quad made so far and to those made later; a missing texture changes no quad.
    void SetCustomTexture(engine::Texture* customtex);
    void AttachMaincamera(const Filters& rectfilter);
    // Disables and detaches the main camera's list.
    void ClearMaincameraAttach();
    // Releases every chain camera and forgets the main camera; only Initialize makes the queue usable.
    void Clear();

    CameraNode* maincamera = nullptr;
    Filters mainposteffect;
    int rectnum = 0;
    std::vector<std::unique_ptr<QueueCamera>> cameras;
    std::vector<std::unique_ptr<QuadNode>> quadnodes;
    std::vector<Filters> filters;
    int cameraIndex = 1;
    engine::Texture* tex = nullptr;
    engine::Vec2 resolution{0.0f};

  private:
    engine::World* world_ = nullptr;
    // Detaches each list from its camera and releases cameras, targets and quads.
    void releaseChains();
    // Numbers the list from 1 and attaches it, each effect switched on.
    static void attach(CameraNode& camera, const Filters& rectfilter);
};

}  // namespace zarvoroot
