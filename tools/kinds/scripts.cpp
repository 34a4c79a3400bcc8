/*
 * Turns sections into the engine's script files, and for events also into the text files that
 * their scripts refer to. The macros are gathered from the whole list of sections first, then
 * sections of kind "script" and "event" are planned in their own order. Sections of kind "append"
 * come last, because those that name the same output are pooled into one script.
 */
#include <algorithm>

#include "tools/kinds/kinds.h"
#include "tools/script/assembler.h"
#include "tools/script/macros.h"

namespace {

constexpr int kLastEvent = 479;

struct ScriptPart {
    const Section* section = nullptr;
    Output output;
    int order = 0;
};

void PlanTableScript(std::vector<ScriptPart> parts, const Macros& macros, Plan& plan) {
    // Stable, so parts of equal order, such as the default 0, keep the order of their sections:
    // orders 5, 0, 0 put the second part first, then the third, then the first.
    std::ranges::stable_sort(parts, {}, &ScriptPart::order);
    const ScriptPart& first = parts.front();
    std::vector<Words> lines;
    for (const ScriptPart& part : parts) {
        // The parts end up in one file, which can ship in only one way, so a part that disagrees
        // with the first is an error.
        if (part.output.shipping != first.output.shipping) {
            Fail(part.section->Where(),
                 "package or pack? This differs from " + first.section->Where().ToString());
        }
        std::ranges::move(macros.Expand(*part.section), std::back_inserter(lines));
    }
    plan.AddFile(first.section->Where(), first.output, AssembleScript(std::move(lines)));
}

void PlanTableScripts(const std::vector<Section>& sections, const Macros& macros, Plan& plan) {
    // A sorted map, so the pooled files are planned in the order of their names.
    std::map<std::string, std::vector<ScriptPart>> scripts;
    for (const Section& section : sections) {
        if (section.kind != "append") continue;
        Words header = section.header;
        const Output output = section.OutputAt(header.Take("path"));
        scripts[output.name].push_back({&section, output, header.TakeIntegerOption("order", 0)});
        header.End();
    }
    for (const auto& [name, parts] : scripts) PlanTableScript(parts, macros, plan);
}

void PlanScript(const Section& section, const Macros& macros, Plan& plan) {
    Words header = section.header;
    const Output output = section.OutputAt(header.Take("path"));
    header.End();
    plan.AddFile(section.Where(), output, AssembleScript(macros.Expand(section)));
}

// An event's script, with the texts that it quotes moved to the files where the engine looks for them.
void PlanEvent(const Section& section, const Macros& macros, Plan& plan) {
    constexpr std::string_view kChoiceCommands[] = {"SetChoiceQuestion", "SetChoiceText1", "SetChoiceText2",
                                                    "SetChoiceText3"};
    Words header = section.header;
    const std::string event = std::to_string(header.TakeInteger("the event", 0, kLastEvent));
    header.End();

    std::vector<Words> rows = macros.Expand(section, {{"event", event}});
    int textCount = 0;
    for (Words& row : rows) {
        // A window command matches by its beginning, a choice command only as a whole word.
        const auto choice = std::ranges::find(kChoiceCommands, row.Peek());
        std::string name;
        std::optional<std::string> text;
        if (row.Peek().starts_with("TextWindow")) {
            name = "e" + event + "_t" + std::to_string(textCount);
            // The number left in the row is the one in the file's name: the second window of event
            // 12 keeps 1 and its text goes to e12_t1. The name must be built first, as this line
            // counts on.
            text = row.ReplaceQuoted(std::to_string(textCount++));
        } else if (choice != std::end(kChoiceCommands)) {
            // The number is the command's place in kChoiceCommands, so the order of that array
            // matters: SetChoiceText2 in event 12 gives sel12_2.
            name = "sel" + event + "_" + std::to_string(choice - kChoiceCommands);
            text = row.ReplaceQuoted("");
        } else {
            continue;
        }
        if (!text) Fail(row.Where(), "missing the text, in quotation marks");
        plan.AddFile(row.Where(), section.OutputAt("/etext/" + name + ".txt"), ToBytes(*text));
    }
    // Assembled only after the loop, which rewrites the rows that are moved away here.
    plan.AddFile(section.Where(), section.OutputAt("/script/event/e" + event + ".gds"),
                 AssembleScript(std::move(rows)));
}

}  // namespace

void PlanScripts(const std::vector<Section>& sections, Plan& plan) {
    const Macros macros(sections);
    for (const Section& section : sections) {
        if (section.kind == "script") PlanScript(section, macros, plan);
        if (section.kind == "event") PlanEvent(section, macros, plan);
    }
    PlanTableScripts(sections, macros, plan);
}
