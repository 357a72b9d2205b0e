#pragma once
// The detection folder's process-wide handles, set by their owners and cleared when they go; tests may
// point them at their own objects.

namespace zarvoroot {

class basevideodetect;
class faceseg;
class DetectorLayers;

// The detector of the process, as the detector selection chose it.
inline basevideodetect* g_videodetect = nullptr;
// The segmentation and detection registry, owned by the component that starts effects.
inline faceseg* g_faceseg = nullptr;
// The render queue's layers that detectors draw the camera image and their debug points into.
inline DetectorLayers* g_detectorlayers = nullptr;

}  // namespace zarvoroot
