/*
 * Passes each section to the planner of its kind, then lets three planners that combine sections
 * go over the whole list. Every kind must stand in the table, even one without a planner of its
 * own, since a name that is not found there is refused as a mistake.
 */
#include "tools/kinds/kinds.h"

#include <algorithm>

namespace {

struct Kind {
    std::string_view name;
    void (*plan)(const Section&, Plan&) = nullptr;
};

constexpr Kind kKinds[] = {
    {"copy", PlanCopy},
    {"font", PlanFont},
    {"soundproject", PlanSoundProject},
    {"tags", PlanTags},
    {"text", PlanText},
    {"texts", PlanTexts},
    {"weekly", PlanWeeklyList},

    // These are planned together, at the end.
    {"append"},
    {"background"},
    {"event"},
    {"macro"},
    {"movie"},
    {"script"},
    {"sheet"},
    {"sounds"},
    {"template"},
    {"timbres"},
};

}  // namespace

Plan PlanSources(const Sources& sources) {
    Plan plan;
    for (const Section& section : sources.Sections()) {
        const Kind* kind = std::ranges::find(kKinds, section.kind, &Kind::name);
        if (kind == std::end(kKinds)) {
            Fail(section.Where(), "unknown kind of section " + Quoted(section.kind));
        }
        // A null planner means that the kind is only checked here and left to the calls after the
        // loop.
        if (kind->plan) kind->plan(section, plan);
    }
    PlanScripts(sources.Sections(), plan);
    PlanPictures(sources.Sections(), plan);
    PlanSoundsAndMovies(sources.Sections(), plan);
    return plan;
}
