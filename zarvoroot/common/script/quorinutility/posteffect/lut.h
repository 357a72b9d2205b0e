#pragma once
// Colour look-up table from an image; a new path loads a new table once, before that frame's pass.
#include <string>

#include "zarvoroot/common/script/quorinutility/posteffect/SinglePassScript.h"

namespace zarvoroot::posteffect {

class lut : public SinglePassScript {
  public:
    static constexpr const char* kMaterial = "comm:documents/material/lut.material";
    static constexpr const char* kDefaultTable = "docs:lutpics/lut.png";

    lut() { BindField("lutPath", lutPath); }
    int Initialize(engine::RenderHost& host, engine::Vec2 size) override;

    int Queue = 310;
    std::string lutPath = kDefaultTable;
    std::string lastLutPath = kDefaultTable;
    engine::Texture* table = nullptr;

  protected:
    void SendDue() override;

  private:
    void LoadTable();
    engine::RenderHost* host_ = nullptr;
};

}  // namespace zarvoroot::posteffect
