// SPDX-License-Identifier: GPL-3.0-or-later
// Writes an Image as a PNG file (RGB or RGBA, as the image holds).
#pragma once

#include <string>

#include "Canvas.h"

namespace art {

bool SavePng(const Image& img, const std::string& path);

}  // namespace art
