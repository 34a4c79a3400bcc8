/*
 * Finds templates, sheets and backgrounds by name and turns drawing lines into pictures. Draw
 * reads a line and DrawSubject picks a source by the form of the name; a template, sheet or
 * background leads back to Draw for its own lines. Sheets and backgrounds are kept after their
 * first use, while templates are drawn anew, since size and parameters differ. The language and
 * depth of the current drawing are members, which ScopedValue sets and restores along the
 * recursion.
 */
#include "tools/picture/picture_library.h"

#include <algorithm>

#include "tools/hash.h"
#include "tools/picture/svg_file.h"

namespace {

// Without a limit, a template that names itself would recurse until the stack runs out.
constexpr int kDeepestNesting = 24;

// Gives a variable another value until the end of a block.
template <typename Value>
class ScopedValue {
public:
    // The old value comes back in the destructor, so the library's state is right again after an
    // exception too.
    ScopedValue(Value& variable, Value value) : variable_(variable), old_(std::exchange(variable, value)) {}
    ScopedValue(const ScopedValue&) = delete;
    ~ScopedValue() { variable_ = old_; }

private:
    Value& variable_;
    Value old_;
};

std::string Key(std::string_view kind, const std::string& name, const std::string& language,
                const Location& where) {
    // Sheets and backgrounds lose their ending, so a.spr and a.sbj are the same sheet: in the
    // language "en" both give "sheet a en".
    return std::string(kind) + " " + (kind == "template" ? name : PictureStem(kind, name, where)) + " " +
           language;
}

Extent Require(std::optional<Extent> size, const Location& where) {
    if (!size) Fail(where, "this drawing needs a size, like 200x64");
    return *size;
}

}  // namespace

std::string PictureStem(std::string_view kind, const std::string& name, const Location& where) {
    const bool isSheet = kind == "sheet";
    if (isSheet ? !name.ends_with(".spr") && !name.ends_with(".sbj") : !name.ends_with(".bgx")) {
        Fail(where, Quoted(name) + " must end in " + (isSheet ? ".spr or .sbj" : ".bgx"));
    }
    return name.substr(0, name.rfind('.'));
}

PictureLibrary::PictureLibrary(const std::vector<Section>& sections) {
    for (const Section& section : sections) {
        if (section.kind != "template" && section.kind != "sheet" && section.kind != "background") continue;
        // Takes the name from a copy, because the header is read again when the section is drawn.
        const std::string name = Words(section.header).Take("name");
        const std::string key = Key(section.kind, name, section.language, section.Where());
        // When the key exists, emplace changes nothing and gives the earlier entry, whose place
        // the message names.
        const auto [entry, isNew] = sections_.emplace(key, &section);
        if (!isNew) Fail(section.Where(), name + " is already made at " + entry->second->Where().ToString());
    }
}

const Section& PictureLibrary::Find(std::string_view kind, const std::string& name,
                                    const Location& usedAt) const {
    auto found = sections_.find(Key(kind, name, language_, usedAt));
    // A section in the current language wins; one without a language serves the rest.
    if (found == sections_.end()) found = sections_.find(Key(kind, name, "", usedAt));
    if (found == sections_.end()) Fail(usedAt, "there is no " + std::string(kind) + " " + Quoted(name));
    return *found->second;
}

const Sheet& PictureLibrary::SheetOf(const Section& section) {
    // The entry exists before it is read, so a drawing that names its own sheet finds what has
    // been read so far and does not start over.
    const auto [entry, isNew] = sheets_.try_emplace(&section);
    if (isNew) {
        // Nested lookups use the section's own language, not the asker's. Otherwise the kept
        // result would depend on who asked first.
        const ScopedValue language(language_, section.language);
        entry->second.Read(section, [&](DrawingLine& line, auto room) { return Draw(line, room, section); });
    }
    return entry->second;
}

const Picture& PictureLibrary::BackgroundOf(const Section& section) {
    if (const auto found = backgrounds_.find(&section); found != backgrounds_.end()) return found->second;
    const ScopedValue language(language_, section.language);
    Words header = section.header;
    header.Take("name");
    std::optional<Extent> size = TakeExtent(header);
    header.End();

    Scope scope(&section.scope);
    if (size) DefineSize(scope, *size);
    std::string svg;
    for (DrawingLine& line : ReadDrawingLines(section, scope)) {
        const Picture drawing = Draw(line, size, section);
        svg += drawing.svg + "\n";
        // When the header gives no size, the first drawing sets it and later lines have it as
        // their room. A first line of plain SVG then fails, having no size to fill.
        size = size.value_or(drawing.size);
    }
    if (!size || size->w == 0 || size->h == 0) Fail(section.Where(), "the background has no size");
    // Stored only when complete, so a background that draws itself runs into the nesting limit.
    return backgrounds_[&section] = {*size, svg};
}

Picture PictureLibrary::DrawingOf(const Section& section, DrawingLine& line, Extent room) {
    const ScopedValue language(language_, section.language);
    return Draw(line, room, section);
}

Picture PictureLibrary::Draw(DrawingLine& line, std::optional<Extent> room, const Section& user) {
    Words& words = line.words;
    // Plain SVG fills the whole room and allows no words before it.
    if (!line.svg.empty()) {
        words.End();
        return {Require(room, words.Where()), line.svg};
    }
    // Braces evaluate from left to right, so the words are taken in this order: drawing, size,
    // options.
    Request request = {words.Take("drawing"), words.Where(), TakeExtent(words), room, words.TakeOptions()};
    request.placement.TakePosition(words);
    // The size may also stand after the position.
    if (!request.size) request.size = TakeExtent(words);
    words.End();

    const ScopedValue depth(depth_, depth_ + 1);
    if (depth_ > kDeepestNesting) Fail(request.where, request.what + " draws itself");
    Picture picture = DrawSubject(request, user);
    // DrawSubject has removed the options that it used, so what remains must belong to the
    // placement or is an error.
    for (const auto& [key, value] : request.options) {
        if (!request.placement.SetOption(key, value, request.where)) {
            Fail(request.where, request.what + " has no parameter " + Quoted(key));
        }
    }
    return request.placement.Apply(std::move(picture), room, request.where);
}

Picture PictureLibrary::DrawSubject(Request& request, const Section& user) {
    const std::string& what = request.what;
    if (what == "blank") return {Require(request.size ? request.size : request.room, request.where)};
    // Tested before the colon, since the id after "#" in an SVG file's name may contain one.
    if (what.find(".svg") != what.npos) return DrawFile(request, user);
    if (what.find(':') != what.npos) return DrawAnimation(request);
    if (!what.ends_with(".bgx")) return DrawTemplate(request);
    const Picture& background = BackgroundOf(Find("background", what, request.where));
    // Clipped before stretching, while the size still matches the elements; otherwise parts beyond
    // the edge would show.
    return background.Clipped().StretchedTo(request.size.value_or(background.size));
}

Picture PictureLibrary::DrawTemplate(Request& request) {
    const Section& section = Find("template", request.what, request.where);
    Words header = section.header;
    header.Take("name");
    const std::optional<Extent> own = TakeExtent(header);
    // The size asked for comes before the template's own, and the room is the last resort: 100x20
    // asked of a 200x64 template gives w = 100 and h = 20.
    const Extent size = Require(request.size ? request.size : own ? own : request.room, request.where);

    Scope scope(&section.scope);
    DefineSize(scope, size);
    for (const auto& [key, fallback] : header.TakeOptions()) {
        // The header lists the template's parameters with their fallbacks. A given one is erased
        // from the request, so the placement does not see it even if it knows an option of that
        // name.
        const auto given = std::ranges::find(request.options, key, &Words::Options::value_type::first);
        scope.Set(key, given == request.options.end() ? fallback : given->second);
        if (given != request.options.end()) request.options.erase(given);
    }
    header.End();

    try {
        std::string svg;
        for (DrawingLine& line : ReadDrawingLines(section, scope)) {
            svg += Draw(line, size, section).svg + "\n";
        }
        // The suffix comes from the content, so different drawings in one document do not share
        // ids, and the same input gives the same text in each build.
        return {size, WithPrivateIds(svg, "-" + HashOf(svg))};
    } catch (const SourceError& error) {
        // Passes the error on with the place of use, since the fault may lie in the parameters
        // given there.
        throw SourceError(error, request.where);
    }
}

Picture PictureLibrary::DrawFile(Request& request, const Section& user) {
    Scope scope(&user.scope);
    if (const auto size = request.size ? request.size : request.room) DefineSize(scope, *size);
    // The placement has the first claim here, and other options become values for the file.
    // Emptying the list keeps Draw from applying or rejecting them again.
    for (const auto& [key, value] : std::exchange(request.options, {})) {
        if (!request.placement.SetOption(key, value, request.where)) scope.Set(key, value);
    }
    const size_t hash = request.what.find('#');
    // Without a "#", substr with npos takes the whole name.
    const SvgFile file(user.FindFile(request.what.substr(0, hash), request.where), scope);
    if (hash == std::string::npos) return file.Whole(request.size);
    return file.Element(request.what.substr(hash + 1), request.size, request.where);
}

Picture PictureLibrary::DrawAnimation(const Request& request) {
    const size_t colon = request.what.find(':');
    const std::string sheet = request.what.substr(0, colon);
    const std::string animation = request.what.substr(colon + 1);
    const Picture* cell = SheetOf(Find("sheet", sheet, request.where)).FindAnimation(animation);
    if (!cell) Fail(request.where, sheet + " has no animation " + Quoted(animation));
    // Without a size in the request, the cell keeps its own, whatever the room.
    return cell->Clipped().StretchedTo(request.size.value_or(cell->size));
}
