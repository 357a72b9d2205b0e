#pragma once
// What detectors need of the layered render queue: the first layer, drawn before every effect (the
// camera image), and the layer drawn straight over it, for scene nodes and for the replayed videos'
// sequence animations. The render queue answers both.
namespace zarvoroot {

class RenderNode;
class SequenceAnimation;

class DetectorLayers {
  public:
    virtual ~DetectorLayers() = default;
    virtual void Prev(RenderNode& node) = 0;
    virtual void Before(RenderNode& node) = 0;
    virtual void Prev(SequenceAnimation& animation) = 0;
    virtual void Before(SequenceAnimation& animation) = 0;
};

}  // namespace zarvoroot
