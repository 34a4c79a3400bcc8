// Reads `timbres` and `sounds` sections. Mistakes throw SourceError.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/sound/score.h"
#include "tools/source/section.h"

using Timbres = std::map<std::string, Timbre>;

void ReadTimbres(const Section& section, Timbres& timbres);

// Appends the section's sounds; none may have the name of one that is there already.
void ReadScores(const Section& section, const Timbres& timbres, std::vector<Score>& scores);
