// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue's economy as a Markdown page: the model, the table, the chart and the ladder.
#pragma once

#include <string>

#include "EconomyModel.h"

namespace economy {

// The whole page; source names the catalogue file as the page should cite it.
std::string EconomyMarkdown(const Analysis& analysis, const std::string& source);

}  // namespace economy
