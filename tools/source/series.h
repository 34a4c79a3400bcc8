#pragma once

#include <functional>
#include <span>

#include "tools/source/words.h"

using LineVisitor = std::function<void(const Line&, const Scope&)>;

// Visits every line that is not blank, as often as the `for` and `when` around it say, each time with
// the scope that holds their variables.
void ExpandSeries(std::span<const Line> lines, const Scope& scope, const LineVisitor& visit);

// The same lines, split into words.
std::vector<Words> ExpandToWords(std::span<const Line> lines, const Scope& scope);
