#pragma once
#include "core/controls.h"

// Wipes a graph picture: bright white over its whole drawing area, then the
// zero line in the picture's fore colour (black). Points are held in twips.
void Graph_Clear(GraphPicture& picture);
