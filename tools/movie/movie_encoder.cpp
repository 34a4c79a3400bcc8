/*
 * Encodes a film by writing its stills and sound into a temporary folder and running ffmpeg once
 * over them. The shots become inputs 0, 1 and so on, with the sound after them, and the filters
 * name them by these numbers, so the order in which EncodeMovie adds inputs must not change. The
 * movie is read back before the folder vanishes with its Workshop.
 */
#include "tools/movie/movie_encoder.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <string>

#include "tools/files.h"

namespace {

constexpr int kSoundFadeFrames = 12;

using Arguments = std::vector<std::string>;

class Workshop {
public:
    Workshop() {
        // mkdtemp writes the unique name over the X's in folder_ itself, so Path gives the real
        // folder from here on.
        if (!mkdtemp(folder_.data())) throw std::runtime_error("cannot create " + folder_);
    }
    ~Workshop() {
        // A destructor must not throw, so a folder that cannot be removed is left behind.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    std::string Path(const std::string& name) const { return folder_ + "/" + name; }
    std::string Put(const std::string& name, const Bytes& bytes) const {
        WriteFile(Path(name), bytes);
        return Path(name);
    }

private:
    std::string folder_ = std::filesystem::temp_directory_path() / "diptych-movie-XXXXXX";
};

// Takes the arguments by value because posix_spawnp wants writable pointers. No shell is involved,
// so paths with spaces need no quoting.
void Run(Arguments arguments) {
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    pid_t child = 0;
    int status = 0;
    if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        throw std::runtime_error("cannot start " + arguments[0]);
    }
    // A status of 0 means a normal exit with code 0; a signal or another code counts as failure.
    if (waitpid(child, &status, 0) != child || status != 0) {
        throw std::runtime_error(arguments[0] + " failed");
    }
}

std::string Seconds(int frames) {
    return std::to_string(static_cast<double>(frames) / Film::kFramesPerSecond);
}

// Turns input `index` into the moving picture [shot<index>], which goes on under the next shot's fade.
std::string ShotFilter(const Film& film, size_t index) {
    const Shot& shot = film.shots[index];
    const bool last = index + 1 == film.shots.size();
    // The shot lasts on under the next one's fade, so that both have frames to blend: 48 frames
    // before a fade of 12 make 60.
    const int frames = shot.frames + (last ? 0 : film.shots[index + 1].fadeFrames);
    // A line in ffmpeg's frame number `n` that reaches `to` on the last frame: from 10 to 40 in 60
    // frames is 10+(30)*n/59. The max keeps a shot of one frame from dividing by zero.
    const auto pan = [&](int from, int to) {
        return std::to_string(from) + "+(" + std::to_string(to - from) + ")*n/" +
               std::to_string(std::max(frames - 1, 1));
    };

    std::ostringstream filter;
    // The still is one frame, which the loop repeats frames - 1 times. Colour stays at full
    // resolution here, since with halved chroma the crop would move in steps of two pixels.
    filter << "[" << index << "]format=yuv444p,loop=" << frames - 1 << ":1"
           << ",setpts=N,crop=" << film.size.x << ":" << film.size.y << ":" << pan(shot.from.x, shot.to.x)
           << ":" << pan(shot.from.y, shot.to.y);
    // Only the first shot fades from black; the fades of later shots come from xfade.
    if (index == 0 && shot.fadeFrames > 0) filter << ",fade=in:0:" << shot.fadeFrames;
    filter << "[shot" << index << "];";
    return filter.str();
}

// Joins the shots into [picture].
std::string PictureFilter(const Film& film) {
    std::ostringstream filter;
    for (size_t i = 0; i < film.shots.size(); ++i) filter << ShotFilter(film, i);

    filter << "[shot0]";
    int start = 0;
    for (size_t i = 1; i < film.shots.size(); ++i) {
        // Leaves out the frames added for fades: after shots of 48 and 36 frames, the third starts
        // at frame 84, or 3.5 seconds.
        start += film.shots[i - 1].frames;
        const int fade = film.shots[i].fadeFrames;
        // A fade of no length becomes a cut. The rate is set again after it because xfade demands
        // inputs of a constant frame rate.
        const std::string join = fade > 0 ? "xfade=offset=" + Seconds(start) + ":duration=" + Seconds(fade)
                                          : "concat,fps=" + std::to_string(Film::kFramesPerSecond);
        // The label at the end stays open for the next join or for the final format.
        filter << "[shot" << i << "]" << join << "[joined" << i << "];[joined" << i << "]";
    }
    filter << "format=yuv420p[picture]";
    return filter.str();
}

}  // namespace

Bytes EncodeMovie(const Film& film) {
    const Workshop workshop;
    Arguments command = {"ffmpeg", "-nostdin", "-v", "error"};
    const auto add = [&](const Arguments& more) { command.insert(command.end(), more.begin(), more.end()); };

    int frames = 0;
    for (size_t i = 0; i < film.shots.size(); ++i) {
        const std::string still = workshop.Put(std::to_string(i) + ".png", film.shots[i].still);
        add({"-framerate", std::to_string(Film::kFramesPerSecond), "-i", still});
        frames += film.shots[i].frames;
    }
    if (!film.sound.empty()) {
        // In a movie shorter than the fade, the sound fades from the start.
        const int fade = std::min(kSoundFadeFrames, frames);
        add({"-stream_loop", film.soundLoops ? "-1" : "0", "-i", workshop.Put("sound.ogg", film.sound)});
        add({"-map", std::to_string(film.shots.size()), "-c:a", "aac", "-b:a", "64k"});
        add({"-af", "asetpts=N/SR/TB,afade=out:st=" + Seconds(frames - fade) + ":d=" + Seconds(fade)});
    }
    // Looped sound has no end of its own, so -t ends the movie.
    add({"-filter_complex", PictureFilter(film), "-map", "[picture]", "-t", Seconds(frames)});

    // One thread, since the encoder's output depends on their number.
    add({"-c:v", "libx264", "-preset", "veryfast", "-crf", "24", "-threads", "1", "-bitexact"});
    add({workshop.Path("movie.mp4")});
    Run(std::move(command));
    return ReadFile(workshop.Path("movie.mp4"));
}
