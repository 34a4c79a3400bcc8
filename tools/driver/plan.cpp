/*
 * Collects jobs and allows each output name a single maker, remembered by the place that asked
 * first. AddFile goes through AddJob too, with the content itself as the recipe.
 */
#include "tools/driver/plan.h"

void Plan::AddJob(Job job) {
    for (const Output& output : job.outputs) {
        // emplace keeps the first maker, so a name listed twice within one job fails as well.
        const auto [maker, isNew] = makers_.emplace(output.name, job.where);
        if (!isNew) Fail(job.where, output.name + " is already made at " + maker->second.ToString());
    }
    jobs_.push_back(std::move(job));
}

void Plan::AddFile(const Location& where, const Output& output, Bytes bytes) {
    // The engine takes an empty file in the package for a missing one.
    if (bytes.empty() && output.shipping == Shipping::Package) {
        Fail(where, output.name + " is empty, so it cannot ship in the package");
    }
    std::string recipe(bytes.begin(), bytes.end());
    AddJob({where, {output}, std::move(recipe), [bytes = std::move(bytes)] {
                return std::vector<Bytes>{bytes};
            }});
}
