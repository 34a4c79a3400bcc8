#pragma once

#include "tools/driver/plan.h"
#include "tools/source/sources.h"

// Turns every section into jobs, which may refer to the sources. Throws SourceError at the first mistake.
Plan PlanSources(const Sources& sources);

// Kinds of section that stand alone.
void PlanCopy(const Section& section, Plan& plan);
void PlanFont(const Section& section, Plan& plan);
void PlanSoundProject(const Section& section, Plan& plan);
void PlanTags(const Section& section, Plan& plan);
void PlanText(const Section& section, Plan& plan);
void PlanTexts(const Section& section, Plan& plan);
void PlanWeeklyList(const Section& section, Plan& plan);

// Kinds whose sections work together. Each picks its own from all of them.
void PlanPictures(const std::vector<Section>& sections, Plan& plan);
void PlanScripts(const std::vector<Section>& sections, Plan& plan);
void PlanSoundsAndMovies(const std::vector<Section>& sections, Plan& plan);
