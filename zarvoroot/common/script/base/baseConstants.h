#pragma once
// The shared record of screen constants, default materials and the debug flag.
#include <string>

namespace zarvoroot {

struct BaseConstants {
    bool is_debug = false;
    double designwidth = 720;
    double screenwidth = 720;
    double screenhight = 1700;
    double globalscale = 1;
    bool globalscale_set = false;
    std::string spritematerial = "comm:documents/material/sprite.material";
    std::string spritepixelmaterial = "comm:documents/material/sprite_pixel.material";
    std::string spriteaddmaterial = "comm:documents/material/sprite_add.material";
    std::string fontmaterial = "comm:documents/material/font.material";

    // Takes the window size; the scale follows the width alone.
    void updateWindowSize(double width, double height);
};

// The one process-wide record.
BaseConstants& baseConstants();
// Back to the start values (tests).
void resetBaseConstants();

}  // namespace zarvoroot
