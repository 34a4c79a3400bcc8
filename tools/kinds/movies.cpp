/*
 * Plans the sound banks, then one job for each movie section. A shot row opens a new still, and
 * the drawing rows after it add to that still until the next shot. Sizes, times and corners are
 * checked while planning, on numbers and SVG text alone. Drawing the pixels, synthesising the
 * sound and encoding wait until the job runs.
 */
#include <cmath>

#include "tools/kinds/kinds.h"
#include "tools/movie/movie_encoder.h"
#include "tools/picture/image.h"
#include "tools/picture/picture_library.h"
#include "tools/sound/sound_library.h"
#include "tools/sound/synthesiser.h"
#include "tools/sound/vorbis_encoder.h"
#include "tools/source/expression.h"

namespace {

constexpr double kLongestShot = 600;  // seconds

// A film before its stills and its sound are rendered.
struct Storyboard {
    Film film;
    // Runs parallel to the film's shots: stills[i] is the picture for shots[i], whose own still is
    // empty until Render fills it.
    std::vector<Picture> stills;
    std::optional<Score> sound;
};

Point2D PixelsOf(Extent size, const Location& where) {
    return {Image::PixelsFor(size.w, where), Image::PixelsFor(size.h, where)};
}

int FramesIn(double seconds, const Location& where) {
    // The range is tested in the positive and then negated, so that NaN, which fails every
    // comparison, is refused too.
    if (!(seconds >= 0 && seconds <= kLongestShot)) Fail(where, "a time must lie between 0 and 600 seconds");
    return static_cast<int>(std::lround(seconds * Film::kFramesPerSecond));
}

Point2D TakeCorner(Words& words, std::string_view option, Point2D fallback, Point2D farthest) {
    const std::optional<std::string> text = words.TakeOption(option);
    if (!text) return fallback;
    const size_t comma = text->find(',');
    // Without a comma the first part is the whole text, so x may still parse; it is the missing y
    // that refuses it.
    const std::optional<int> x = ParseInteger(text->substr(0, comma));
    const std::optional<int> y = comma == text->npos ? std::nullopt : ParseInteger(text->substr(comma + 1));
    if (!x || !y) Fail(words.Where(), Quoted(*text) + " is not a position like 0,100");
    if (*x < 0 || *y < 0 || *x > farthest.x || *y > farthest.y) {
        Fail(words.Where(), Quoted(option) + " leaves the still");
    }
    return {*x, *y};
}

void AddShot(Words& words, Extent movieSize, Storyboard& board) {
    const Location& where = words.Where();
    Shot shot = {.frames = FramesIn(words.TakeNumber("seconds"), where),
                 .fadeFrames = FramesIn(words.TakeNumberOption("fade", 0), where)};
    // Compares rounded frames, not seconds. A time too short for one frame is refused even without
    // a fade, as 0 is not more than 0.
    if (shot.frames <= shot.fadeFrames) Fail(where, "a shot must last longer than its fade");

    const Extent size = TakeExtent(words).value_or(movieSize);
    // The farthest place for the top left corner of the view. A still of 1280 by 720 pixels under
    // a movie of 640 by 360 gives 640,360; equal sizes leave only 0,0.
    const Point2D farthest = PixelsOf(size, where) - board.film.size;
    if (farthest.x < 0 || farthest.y < 0) Fail(where, "the still is smaller than the movie");
    shot.from = TakeCorner(words, "from", {}, farthest);
    // Falls back on the start, so a shot that names no end does not move.
    shot.to = TakeCorner(words, "to", shot.from, farthest);
    words.End();

    // Both lists grow together, and only after all checks have passed, which keeps their indexes
    // in step.
    board.film.shots.push_back(shot);
    board.stills.push_back({size, "<rect" + SizeAttributes(size) + "/>\n"});  // black behind the drawings
}

Storyboard ReadStoryboard(const Section& section, Words header, PictureLibrary& pictures,
                          const SoundLibrary& sounds) {
    const std::optional<Extent> size = TakeExtent(header);
    if (!size) Fail(section.Where(), "the movie needs a size, like 640x360");
    Storyboard board = {.film = {.size = PixelsOf(*size, section.Where())}};
    if (board.film.size.x % 2 || board.film.size.y % 2) Fail(section.Where(), "a movie's sides must be even");
    if (const auto cue = header.TakeOption("sound")) board.sound = sounds.Find(*cue, section.Where());
    header.End();

    for (DrawingLine& line : ReadDrawingLines(section, section.scope)) {
        if (line.words.Accept("shot")) {
            AddShot(line.words, *size, board);
            continue;
        }
        if (board.stills.empty()) Fail(line.words.Where(), "there is no shot to draw in");
        // The drawing is given the size of its own still, which may be larger than the movie.
        board.stills.back().svg += pictures.DrawingOf(section, line, board.stills.back().size).svg + "\n";
    }
    if (board.stills.empty()) Fail(section.Where(), "the movie has no shots");
    return board;
}

std::string RecipeOf(const Storyboard& board) {
    // The number is the maker's version, to be raised when the same storyboard would give other
    // bytes.
    std::string recipe = "movie 1 " + (board.sound ? board.sound->Recipe() : "");
    for (const Picture& still : board.stills) recipe += still.Clipped().svg;
    const Point2D size = board.film.size;
    // The binding must name every member of Shot, so adding one stops this from compiling until
    // the recipe is looked at again. The still is unused because its SVG is already in the recipe.
    for (const auto& [still, frames, fadeFrames, from, to] : board.film.shots) {
        for (const int value : {size.x, size.y, frames, fadeFrames, from.x, from.y, to.x, to.y}) {
            recipe += " " + std::to_string(value);
        }
    }
    return recipe;
}

Bytes Render(const Storyboard& board, const Location& where) {
    // The board is constant and stays with the job, so the rendered stills and the sound go into a
    // copy of the film.
    Film film = board.film;
    for (size_t i = 0; i < film.shots.size(); ++i) {
        film.shots[i].still = Image::Render(board.stills[i], where).EncodePng();
    }
    if (board.sound) {
        film.sound = EncodeVorbis(Synthesise(*board.sound));
        film.soundLoops = board.sound->loops;
    }
    return EncodeMovie(film);
}

}  // namespace

void PlanSoundsAndMovies(const std::vector<Section>& sections, Plan& plan) {
    const SoundLibrary sounds(sections);
    sounds.PlanBanks(plan);

    PictureLibrary pictures(sections);
    for (const Section& section : sections) {
        if (section.kind != "movie") continue;
        // Taking words uses them up, so this works on a copy. The path goes first, and
        // ReadStoryboard gets what is left.
        Words header = section.header;
        const Output output = section.OutputAt(header.Take("path"));
        const Storyboard board = ReadStoryboard(section, header, pictures, sounds);
        // The board is copied into the job, since it ends with this turn of the loop. The section
        // is held by reference and must live until the job has run.
        plan.AddJob({section.Where(), {output}, RecipeOf(board), [board, &section] {
                         return std::vector<Bytes>{Render(board, section.Where())};
                     }});
    }
}
