#pragma once

#include "tools/driver/plan.h"
#include "tools/source/sources.h"

// Turns every section into jobs, which may refer to the sources. Throws SourceError at the first mistake.
Plan PlanSources(const Sources& sources);

// Kinds of section that stand alone.
void PlanCopy(const Section& section, Plan& plan);
