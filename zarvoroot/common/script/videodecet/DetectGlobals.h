#pragma once
// The detection folder's process-wide handles, set by their owners and cleared when they go; tests may
// point them at their own objects.

namespace zarvoroot {

class basevideodetect;
class faceseg;
class DetectorLayers;
class cnnsegg;

// The detector of the process, as the detector selection chose it.
inline basevideodetect* g_videodetect = nullptr;
// The segmentation and detection registry, owned by the component that starts effects.
inline faceseg* g_faceseg = nullptr;
// The single full-body segmentation front outside the registry, for the life of the process: cnnseg
// makes it at its first ask when nothing else was set here, and cnnseg and the webcam detector both
// hand out this one.
inline cnnsegg* g_cnnsegg = nullptr;
// The render queue's layers that detectors draw the camera image and their debug points into.
inline DetectorLayers* g_detectorlayers = nullptr;

}  // namespace zarvoroot
