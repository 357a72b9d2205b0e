#pragma once
// The single full-body segmentation front of the process, outside the registry, which the Windows
// webcam detector marks. It has the full-body front's operations but no type and no points.
#include "platform/engine/World.h"
#include "zarvoroot/common/script/videodecet/facecnnseg.h"

namespace zarvoroot {

class cnnsegg : private facecnnseg {
  public:
    using facecnnseg::GetSegCls;
    using facecnnseg::GetSegmentMark;
    using facecnnseg::GetSegTexture;
    using facecnnseg::GetSegTextureAndBox;
    using facecnnseg::Initialize;
    using facecnnseg::IsInitialize;
    using facecnnseg::OnResizeView;
    using facecnnseg::RegisterCnnSegJudgeFunc;
    using facecnnseg::RunSeg;
    using facecnnseg::SetCnnSegMark;
    using facecnnseg::Update;
};

// The process's single front (g_cnnsegg, made at the first ask) on Windows, Android and iOS; nothing on
// other platforms.
cnnsegg* cnnseg(engine::Platform platform);

}  // namespace zarvoroot
