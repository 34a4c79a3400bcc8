/*
 * Reads a sheet section line by line into animations, frames, cells and variables, leaving the
 * drawing itself to a callback. Each frame gets a cell of its own, and the frame keeps that cell's
 * index. Lines depend on those above them: frames join the latest animation, and "+" draws onto
 * the latest cell. Links between frames are settled only after the last line, when the frame
 * counts are known.
 */
#include "tools/picture/sheet.h"

#include <strings.h>

#include <algorithm>
#include <utility>

#include "tools/source/expression.h"

namespace {

// Stands in `next` until LinkFrames replaces it with a real index.
constexpr int kFollowingFrame = -1;

// The engine looks names up without regard to case.
template <typename Named>
const Named* FindByName(const std::vector<Named>& list, const std::string& name) {
    const auto found = std::ranges::find_if(
        list, [&](const Named& item) { return strcasecmp(item.name.c_str(), name.c_str()) == 0; });
    return found == list.end() ? nullptr : &*found;
}

std::string TakeName(Words& words, size_t maxLength) {
    std::string name = words.Take("name");
    if (name.size() > maxLength) {
        Fail(words.Where(), Quoted(name) + " is longer than " + std::to_string(maxLength) + " bytes");
    }
    return name;
}

}  // namespace

void Sheet::Read(const Section& section, const Draw& draw) {
    Words header = section.header;
    header.Take("name");
    wantsMasks_ = header.TakeFlag("masks");
    defaultSize_ = TakeExtent(header);
    header.End();

    Scope scope(&section.scope);
    if (defaultSize_) DefineSize(scope, *defaultSize_);
    for (DrawingLine& line : ReadDrawingLines(section, scope)) {
        Words& words = line.words;
        if (words.Accept("+")) {
            AddToCell(line, draw);
        } else if (words.Accept("var")) {
            AddVariable(line);
        } else if (words.Accept("frame")) {
            // The duration is read before AddFrame runs, so it has to stand ahead of the frame's
            // options and drawing.
            AddFrame(line, words.Accept("hold") ? SheetFile::kHold : words.TakeInteger("the duration", -1),
                     draw);
        } else {
            AddAnimation(line, draw);
        }
        words.End();
    }
    LinkFrames();
}

// A name wins over a number, so an animation called "2" hides the second one. Numbers count from
// 1, and a word that is no integer becomes 0, which matches nothing. An animation without frames
// gives null, as does one whose first frame is still being drawn. The pointer leads into cells_
// and may dangle once another frame is added.
const Picture* Sheet::FindAnimation(const std::string& name) const {
    const SheetFile::Animation* animation = FindByName(tables_.animations, name);
    const int number = ParseInteger(name).value_or(0);
    if (!animation && number >= 1 && number <= std::ssize(tables_.animations)) {
        animation = &tables_.animations[number - 1];
    }
    return animation && !animation->frames.empty() ? &cells_[animation->frames[0].cell].picture : nullptr;
}

void Sheet::AddAnimation(DrawingLine& line, const Draw& draw) {
    if (tables_.animations.size() == SheetFile::kMaxAnimations) {
        Fail(line.words.Where(), "too many animations");
    }
    tables_.animations.push_back({TakeName(line.words, SheetFile::kMaxAnimationName)});
    // A line with just a name opens an empty animation for the "frame" lines below it. Anything
    // more on the line is its first frame, with duration 0.
    if (!line.words.Empty() || !line.svg.empty()) AddFrame(line, 0, draw);
}

void Sheet::AddFrame(DrawingLine& line, int duration, const Draw& draw) {
    if (tables_.animations.empty()) Fail(line.words.Where(), "a frame needs an animation above it");
    // Taken before `draw`, which gets the rest of the line.
    const int next = line.words.TakeIntegerOption("next", kFollowingFrame, 0);
    // The picture is complete before cells_ grows, so `draw` can still use pictures found in the
    // existing cells.
    cells_.push_back({draw(line, defaultSize_), line.words.Where()});
    tables_.animations.back().frames.push_back({static_cast<int32_t>(cells_.size() - 1), duration, next});
}

void Sheet::AddToCell(DrawingLine& line, const Draw& draw) {
    // An animation without frames is refused too, since the last cell would then belong to the
    // animation before it.
    if (tables_.animations.empty() || tables_.animations.back().frames.empty()) {
        Fail(line.words.Where(), "\"+\" needs a drawing above it");
    }
    Picture& cell = cells_.back().picture;
    // Appended SVG paints over what is there. The cell keeps its size, which is also the room for
    // the added drawing.
    cell.svg += draw(line, cell.size).svg;
}

void Sheet::AddVariable(DrawingLine& line) {
    const Location& where = line.words.Where();
    if (tables_.variables.size() == SheetFile::kMaxVariables) Fail(where, "too many variables");
    const std::string name = TakeName(line.words, SheetFile::kMaxVariableName);
    if (FindByName(tables_.variables, name)) Fail(where, "there is already a variable " + Quoted(name));

    const std::string position = line.words.Take("position");
    const size_t comma = position.find(',');
    const auto x = ParseInteger(position.substr(0, comma));
    const auto y = comma == position.npos ? std::nullopt : ParseInteger(position.substr(comma + 1));
    // Both coordinates must fit the 16 bits they are stored in, so 40000,0 is refused here and not
    // cut short by the casts below.
    if (!x || !y || !std::in_range<int16_t>(*x) || !std::in_range<int16_t>(*y) || !line.svg.empty()) {
        Fail(where, Quoted(position) + " is not a position like 52,20");
    }
    tables_.variables.push_back({name, static_cast<int16_t>(*x), static_cast<int16_t>(*y)});
}

void Sheet::LinkFrames() {
    for (auto& animation : tables_.animations) {
        const int count = static_cast<int>(animation.frames.size());
        for (int i = 0; i < count; ++i) {
            SheetFile::Frame& frame = animation.frames[i];
            // The last frame leads back to the first: with three frames the links become 1, 2 and
            // 0.
            if (frame.next == kFollowingFrame) frame.next = (i + 1) % count;
            // Checked here and not in AddFrame, because a frame may name one that comes further
            // down.
            if (frame.next >= count) {
                Fail(cells_[frame.cell].where, "there is no frame " + std::to_string(frame.next));
            }
        }
    }
}
