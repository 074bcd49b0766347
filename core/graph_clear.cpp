/*
 * Starts a graph picture's replayed drawing over, turning twips into pixels: at 15 twips per pixel
 * the white box spans 353 by 209.
 */
#include "core/graph_clear.h"

#include "core/screen_scale.h"

void Graph_Clear(GraphPicture& picture) {
    const float tx = TwipsX, ty = TwipsY;
    picture.ops.clear();
    ++picture.clears;
    picture.ops.push_back({GraphOp::FilledBox, 0, 0, 5295 / tx, 3135 / ty, qbColor(15)});
    picture.ops.push_back({GraphOp::Line, 0, 1500 / ty, 5200 / tx, 1500 / ty, colors::Black});
}
