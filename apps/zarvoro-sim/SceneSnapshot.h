#pragma once
// Pictures of the stand-in's 2D scene: every shown widget, back to front, as a rectangle at its screen
// position and size in a colour of its picture or animation, with a short label; texts as text.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/scene/SceneQuery.h"

namespace engine {
class World;
}

namespace zarvoro_sim {

// A picture to draw after a frame of the run.
struct SnapshotRequest {
    int64_t frame = 0;
    std::string file;
};

// "FRAME:FILE.png", or nothing with `error` saying what is wrong.
bool parseSnapshot(const std::string& text, SnapshotRequest& out, std::string& error);
// Warns of the pictures asked for after frames that a run ending at `lastFrame` did not reach.
void warnUndrawnSnapshots(const std::vector<SnapshotRequest>& snapshots, int64_t lastFrame);

// An opaque colour as 0xRRGGBB, the same for every widget of one picture or animation name.
uint32_t snapshotColour(const std::string& name);

// The colour a widget is drawn in on a window of that size: its name's colour, paled for backdrops
// that cover much of the window.
uint32_t snapshotFill(const engine::ShownWidget& widget, int width, int height);

// The few characters that name a widget on the picture: the file name of its picture without folder
// and extension, or its animation.
std::string snapshotLabel(const engine::ShownWidget& widget);

// Draws the widgets on a window of that size into a PNG file; false with `error` when it cannot.
bool writeSnapshot(const std::vector<engine::ShownWidget>& widgets, int width, int height,
                   const std::string& file, std::string& error);
bool writeSnapshot(engine::World& world, int width, int height, const std::string& file, std::string& error);

}  // namespace zarvoro_sim
