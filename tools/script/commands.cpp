/*
 * Decodes the signatures of script commands, comma-separated lists in which an item names a type
 * and may add a length in angle brackets, a question mark and, after a space, a name. Arguments()
 * cuts the list up and hands the trimmed items to ParseArgument.
 */
#include "tools/script/commands.h"

#include <algorithm>

#include "tools/source/expression.h"

namespace {

constexpr std::pair<std::string_view, ArgumentType> kTypeNames[] = {{"int", ArgumentType::Int},
                                                                    {"float", ArgumentType::Float},
                                                                    {"text", ArgumentType::Text},
                                                                    {"flag", ArgumentType::Flag},
                                                                    {"bool", ArgumentType::Bool},
                                                                    {"any", ArgumentType::Any},
                                                                    {"condition", ArgumentType::Condition}};

ScriptArgument ParseArgument(std::string_view text) {
    ScriptArgument argument;
    for (const auto& [name, type] : kTypeNames) {
        // No type name is a prefix of another, so at most one matches; if none does, the argument
        // keeps its default type.
        if (text.starts_with(name)) argument.type = type;
    }
    if (const size_t space = text.find(' '); space != text.npos) argument.name = text.substr(space + 1);
    argument.optional = text.find('?') != text.npos;
    if (const size_t open = text.find('<'); open != text.npos) {
        // "text<20>? title" gives the length 20, the name "title" and an optional argument.
        // value() throws if no integer stands between the brackets.
        argument.maxLength = ParseInteger(text.substr(open + 1, text.find('>') - open - 1)).value();
    }
    return argument;
}

}  // namespace

std::vector<ScriptArgument> ScriptCommand::Arguments() const {
    std::vector<ScriptArgument> arguments;
    for (std::string_view rest = signature; !rest.empty();) {
        const std::string_view text = rest.substr(0, rest.find(','));
        arguments.push_back(ParseArgument(Trim(text)));
        // The last item has no comma after it, so the step is capped at what is left.
        rest.remove_prefix(std::min(text.size() + 1, rest.size()));
    }
    return arguments;
}

bool ScriptCommand::OpensBlock() const {
    return signature == "condition" || name == "ELSE" || name == "Loop";
}

const ScriptCommand* FindScriptCommand(std::string_view name) {
    const auto found = std::ranges::find(kScriptCommands, name, &ScriptCommand::name);
    return found == kScriptCommands.end() ? nullptr : &*found;
}
