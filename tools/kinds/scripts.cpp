#include <algorithm>

#include "tools/kinds/kinds.h"
#include "tools/script/assembler.h"

namespace {

struct ScriptPart {
    const Section* section = nullptr;
    Output output;
    int order = 0;
};

void PlanTableScript(std::vector<ScriptPart> parts, Plan& plan) {
    std::ranges::stable_sort(parts, {}, &ScriptPart::order);
    const ScriptPart& first = parts.front();
    std::vector<Words> lines;
    for (const ScriptPart& part : parts) {
        if (part.output.shipping != first.output.shipping) {
            Fail(part.section->Where(),
                 "package or pack? This differs from " + first.section->Where().ToString());
        }
        std::ranges::move(part.section->Rows(), std::back_inserter(lines));
    }
    plan.AddFile(first.section->Where(), first.output, AssembleScript(std::move(lines)));
}

}  // namespace

void PlanScript(const Section& section, Plan& plan) {
    Words header = section.header;
    const Output output = section.OutputAt(header.Take("path"));
    header.End();
    plan.AddFile(section.Where(), output, AssembleScript(section.Rows()));
}

void PlanTableScripts(const std::vector<Section>& sections, Plan& plan) {
    std::map<std::string, std::vector<ScriptPart>> scripts;
    for (const Section& section : sections) {
        if (section.kind != "append") continue;
        Words header = section.header;
        const Output output = section.OutputAt(header.Take("path"));
        scripts[output.name].push_back({&section, output, header.TakeIntegerOption("order", 0)});
        header.End();
    }
    for (const auto& [name, parts] : scripts) PlanTableScript(parts, plan);
}
