/*
 * Turns the command line into an Options that is ready to use. ParseOptions reads all the
 * arguments in one pass, then fills in what was left out and checks the paths, so the order of the
 * options does not matter. An empty path stands for "not given" throughout. Whatever the user must
 * correct is thrown as a PlayerError, and help is answered before a path is checked or a directory
 * made.
 */
#include "host/options.h"

#include <unistd.h>

#include <cstdlib>
#include <string>

#include "host/java/java_text.h"
#include "host/parse_number.h"
#include "host/player_error.h"

namespace fs = std::filesystem;

namespace {

constexpr int kLargestSide = 8192;

// The library keeps paths in 256 bytes, and must be able to name its files within this directory.
constexpr size_t kLongestFilesPath = 230;

// The whole text must be the number: "-5" is a seed, while "12x", "+5" and a value too large for a
// long are refused.
long ParseSeed(std::string_view text) {
    const auto seed = ParseNumber<long>(text);
    if (!seed) throw PlayerError("--seed needs a whole number, not \"" + std::string(text) + '"');
    return *seed;
}

Options ReadArguments(std::span<const std::string_view> arguments) {
    Options options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string name(arguments[i]);
        // Moves the loop's own index on to the value, so that the loop's next step goes past it.
        // An empty value is refused here because an empty path would later pass for an option not
        // given. The next argument is taken as it stands, even one that begins with dashes. When
        // an option is repeated, its last value holds.
        const auto value = [&] {
            if (++i == arguments.size() || arguments[i].empty()) throw PlayerError(name + " needs a value");
            return arguments[i];
        };
        if (name == "--package") {
            options.activity.package = fs::absolute(value());
        } else if (name == "--store") {
            options.activity.store = fs::absolute(value());
        } else if (name == "--files") {
            options.activity.files = fs::absolute(value());
        } else if (name == "--cloud") {
            options.activity.cloud = fs::absolute(value());
        } else if (name == "--size") {
            options.size = ParseSize(name, value());
        } else if (name == "--seed") {
            options.seed = ParseSeed(value());
        } else if (name == "--replay") {
            options.replay = value();
        } else if (name == "--headless") {
            options.activity.headless = true;
        } else if (name == "--help") {
            options.help = true;
        } else {
            throw PlayerError("unknown option \"" + name + "\": see --help");
        }
    }
    return options;
}

// A variable that is set but empty counts as unset. With XDG_DATA_HOME empty and HOME at /home/me,
// the answer is /home/me/.local/share/diptych.
fs::path DefaultFilesDirectory() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome) return fs::absolute(dataHome) / "diptych";
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::absolute(home) / ".local/share/diptych";
    throw PlayerError("there is no home directory to keep saves in: pass --files DIR");
}

// The error code keeps the file system calls from throwing their own exception, so a path that
// cannot be examined is reported like one that does not exist.
void CheckInputs(const ActivitySettings& settings) {
    std::error_code error;
    if (!fs::is_directory(settings.package, error)) {
        throw PlayerError("the package " + settings.package.string() + " is not a directory");
    }
    if (!settings.store.empty() && !fs::is_regular_file(settings.store, error)) {
        throw PlayerError("the store's pack " + settings.store.string() + " is not a file");
    }
}

// A directory that exists already is no error for create_directories, so its permissions are
// tested apart. Making files in it takes both the right to write and the right to search.
void PrepareDirectory(const fs::path& directory) {
    std::error_code error;
    fs::create_directories(directory, error);
    if (error || access(directory.c_str(), W_OK | X_OK) != 0) {
        throw PlayerError("cannot write to the directory " + directory.string());
    }
}

// Better to refuse now than to lose every save later.
void PrepareFilesDirectory(const std::string& files) {
    // The limit counts bytes, not characters: 230 pass and 231 do not, and an accented letter
    // takes two or more.
    if (files.size() > kLongestFilesPath) throw PlayerError("the path " + files + " is too long for --files");
    // Text that is valid UTF-8 comes back from UTF-16 byte for byte, so a difference shows a path
    // that the conversions would change.
    if (Utf16ToUtf8(Utf8ToUtf16(files)) != files) throw PlayerError("the path " + files + " is not UTF-8");
    PrepareDirectory(files);
}

}  // namespace

Point2D ParseSize(std::string_view setting, std::string_view text) {
    const size_t cross = text.find('x');
    // Without an "x" the height must be set to 0 by hand: npos + 1 wraps to 0, and "640" would be
    // read as 640x640. A part that is no number also becomes 0, which leaves all refusals to the
    // one range check below. "640x1136x2" fails there, as "1136x2" is no number.
    const int width = ParseNumber<int>(text.substr(0, cross)).value_or(0);
    const int height = cross == text.npos ? 0 : ParseNumber<int>(text.substr(cross + 1)).value_or(0);
    if (width < 1 || height < 1 || width > kLargestSide || height > kLargestSide) {
        throw PlayerError(std::string(setting) + " needs a width and a height from 1 to " +
                          std::to_string(kLargestSide) + ", as in 640x1136, not \"" + std::string(text) +
                          '"');
    }
    return {width, height};
}

std::string_view Usage() {
    return R"(Usage: diptych [options]

  --package DIR   the application package (holds data/, data-fr/, ...); default: the sample's
  --store FILE    the pack that the store delivers; default: the sample's
  --files DIR     the writable files directory; default: diptych under $XDG_DATA_HOME
  --cloud DIR     the account service's folder; default: cloud under --files
  --size WxH      the window's size in pixels at the start, which the picture keeps
  --seed N        seeds the random numbers again after the first frame
  --headless      no display, no sound card, no pacing
  --replay FILE   input from a file; exits at its end

The mouse is the pen. Enter is A, Esc is Back, the arrows are the pad and Tab switches fast mode.
Drop a tag file on the window while the game waits for a tag.

A replay has one command a line, in the picture's pixels; "#" starts a comment:
  wait N | down X Y | move X Y | up | tap X Y | key a|back|up|down|fast
  text WORDS | tag FILE | shot FILE.png | resume
)";
}

Options ParseOptions(std::span<const std::string_view> arguments, const fs::path& programDirectory) {
    Options options = ReadArguments(arguments);
    if (options.help) return options;

    ActivitySettings& settings = options.activity;
    if (settings.package.empty()) settings.package = programDirectory / "sample/package";
    CheckInputs(settings);

    // Not checked: a package may do without a store.
    if (settings.store.empty()) settings.store = programDirectory / "sample/game.pack";

    // The files directory is settled before the cloud's, whose default lies within it. The default
    // cloud folder is only named here, not created; one that the user gave is created and tested
    // at once.
    if (settings.files.empty()) settings.files = DefaultFilesDirectory();
    PrepareFilesDirectory(settings.files);

    if (settings.cloud.empty()) {
        settings.cloud = settings.files / "cloud";
    } else {
        PrepareDirectory(settings.cloud);
    }
    return options;
}
