/*
 * Turns the paths that a section names into output names and source files, and fails on those that
 * do not fit.
 */
#include "tools/source/section.h"

namespace fs = std::filesystem;

Output Section::OutputAt(std::string_view enginePath) const {
    const fs::path path(enginePath);
    // Normalizing must change nothing, so "/a/../b.txt" fails because it becomes "/b.txt".
    if (!enginePath.starts_with('/') || !path.has_extension() ||
        path.lexically_normal().string() != enginePath) {
        Fail(Where(), Quoted(enginePath) + " is not a path like /folder/name.ext");
    }
    return {(language.empty() ? "data" : "data-" + language) + path.string(), shipping};
}

fs::path Section::FindFile(std::string_view name, const Location& where) const {
    // The slash is cut because joining an absolute path would discard sourceRoot.
    const fs::path path =
        name.starts_with('/') ? sourceRoot / name.substr(1) : fs::path(Where().file).parent_path() / name;
    if (!fs::is_regular_file(path)) Fail(where, "there is no file " + path.string());
    return path.lexically_normal();
}
