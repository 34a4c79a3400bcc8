/*
 * Replaces uses of macros by the rows of their sections, recursively. The constructor indexes the
 * macro sections by name; Expand then walks a section's rows, passes ordinary ones through and,
 * for a macro's name, binds the row's words to a new scope and expands the macro's body in it.
 * Rows are appended to one shared list, so their order is that of the text.
 */
#include "tools/script/macros.h"

#include "tools/script/commands.h"

namespace {

constexpr int kDeepest = 16;

}  // namespace

Macros::Macros(const std::vector<Section>& sections) {
    for (const Section& section : sections) {
        if (section.kind != "macro") continue;
        Words header = section.header;
        const std::string name = header.Take("name");
        // The options are taken out first; the words left are the parameters, in the order in
        // which Bind fills them.
        Macro macro = {.section = &section, .options = header.TakeOptions()};
        while (!header.Empty()) macro.parameters.push_back(header.Take("parameter"));
        if (FindScriptCommand(name) || !macros_.emplace(name, std::move(macro)).second) {
            Fail(section.Where(), "there is already a command or a macro " + Quoted(name));
        }
    }
}

std::vector<Words> Macros::Expand(const Section& section, const Words::Options& common) const {
    std::vector<Words> rows;
    Expand(section, Scope(&section.scope), common, 0, rows);
    return rows;
}

void Macros::Expand(const Section& section, Scope scope, const Words::Options& common, int depth,
                    std::vector<Words>& rows) const {
    // Set after the arguments are bound, so a common name replaces a parameter of the same name,
    // at any depth.
    for (const auto& [name, value] : common) scope.Set(name, value);
    for (Words& row : ExpandToWords(section.body, scope)) {
        const auto found = macros_.find(row.Peek());
        if (found == macros_.end()) {
            rows.push_back(std::move(row));
            continue;
        }
        const auto& [name, macro] = *found;
        // The section itself has depth 0, so macros nest sixteen deep and a use within the
        // sixteenth fails.
        if (depth == kDeepest) Fail(row.Where(), "the macro " + Quoted(name) + " uses itself");
        row.Take("macro");
        const Scope arguments = Bind(macro, row);
        try {
            Expand(*macro.section, arguments, common, depth + 1, rows);
        } catch (const SourceError& error) {
            // Rethrown at each level with the place of the use, so a mistake in a macro's body can
            // be traced to the row that called it.
            throw SourceError(error, row.Where());
        }
    }
}

Scope Macros::Bind(const Macro& macro, Words& use) {
    Scope scope(&macro.section->scope);
    for (const std::string& name : macro.parameters) scope.Set(name, use.Take(name));
    for (const auto& [name, fallback] : macro.options) {
        scope.Set(name, use.TakeOption(name).value_or(fallback));
    }
    use.End();
    return scope;
}
