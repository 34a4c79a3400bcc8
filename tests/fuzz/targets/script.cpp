// A script in one of the places where the game runs scripts.
// Input: the place, the monkey's seed, a puzzle, room or event whose texts and pictures it borrows, the
// tokens.

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <random>

#include "platform/byte_reader.h"
#include "src/core.h"
#include "src/flow/main_loop.h"
#include "src/flow/runners.h"
#include "src/script/token.h"
#include "tests/fuzz/stage.h"
#include "tests/monkey/prepared_games.h"
#include "tools/script/commands.h"

namespace {

constexpr size_t kHeadSize = 3;
constexpr int kFrames = 300;

struct Place {
    std::string_view path;  // with %i for the number
    Mode mode = Mode::Reset;
};

constexpr Place kPlaces[] = {
    {"/script/qscript/q%i_param.gds", Mode::Question},
    {"/script/event/e%i.gds", Mode::Event},
    {"/script/rooms/room%i_param.gds", Mode::Room},
    {"/script/rooms/room%i_in.gds", Mode::Room},
    {"/script/event/m%i.gds", Mode::EventMovie},
    {"/script/logo.gds", Mode::Logo},
    {"/script/qinfo/qscript.gds", Mode::Jiten},
    {"/script/puzzletitle/qtitle.gds", Mode::Jiten},
    {"/script/pcarot/pscript.gds", Mode::JitenQuestion},
    {"/script/hotelroom/hotelscript.gds", Mode::HotelRoom},
    {"/script/hotelroom/hintscript.gds", Mode::HotelRoom},
    {"/script/dog/dogscript.gds", Mode::RobotDog},
};

// Questions and rooms are entered directly, all else through the main loop, which needs the mode
// set beforehand. There the number serves as both event and movie.
void Enter(Mode mode, uint8_t number) {
    systemData->GameMode = mode;
    systemData->tutorialSeen.fill(1);
    if (mode == Mode::Question) {
        systemData->SetCurrentQuestion(number);
        return DoQuestion();
    }
    if (mode == Mode::Room) {
        systemData->currentRoom = number;
        return DoRoom();
    }
    systemData->SetCurrentQuestion(kPuzzleOpening);
    systemData->SetCurrentEvent(number);
    systemData->movieNumber = number;
    MainLoop();
}

// Lowest byte first: 0x0102 in 2 bytes becomes 02 01. The size may be 4 at most, since shifting a
// 32-bit value by 32 is undefined.
void Put(Bytes& bytes, uint32_t value, size_t size) {
    for (size_t i = 0; i < size; ++i) bytes.push_back(value >> 8 * i & 0xFF);
}

// Changes whole commands and their arguments, which bytewise mutation seldom manages.
class Mutator {
public:
    Mutator(Input tokens, unsigned seed) : random_(seed) { Split(tokens); }

    // Tokens are kept as their own bytes, so joining them is all it takes to get a stream again. A
    // removal can empty the list, and Change needs at least one token, hence the second condition.
    Bytes Mutated() {
        for (size_t changes = 1 + Below(10); changes > 0 && !tokens_.empty(); --changes) Change();
        Bytes stream;
        for (const Bytes& token : tokens_) stream = Joined(std::move(stream), token);
        return stream;
    }

private:
    size_t Below(size_t limit) { return random_() % limit; }
    static Token TypeOf(const Bytes& token) { return Token{ByteReader(token).U16()}; }
    static bool StartsStatement(const Bytes& token) {
        return TypeOf(token) == Token::Command || TypeOf(token) == Token::End;
    }

    // A token is a 16-bit type and what that type carries: a command has a 16-bit opcode, 4 bytes
    // in all; numbers and jumps have 4 bytes more, 6 in all; a text has a 16-bit length and its
    // bytes. Other types stand alone. A token that is cut off ends the split and is dropped.
    void Split(Input stream) {
        for (ByteReader reader(stream); reader.Remaining() > 0;) {
            const size_t start = reader.Position();
            const Token type{reader.U16()};
            if (type == Token::Command) reader.U16();
            if (type == Token::Integer || type == Token::Float || type == Token::Jump ||
                type == Token::LoopJump) {
                reader.U32();
            }
            if (type == Token::String || type == Token::SecondString) reader.Bytes(reader.U16());
            if (!reader.Ok()) return;
            tokens_.emplace_back(stream.begin() + start, stream.begin() + reader.Position());
        }
    }

    void Change() {
        const auto chosen = tokens_.begin() + Below(tokens_.size());
        // The search stops at the last token instead of the end, so first can be dereferenced and
        // the range up to last is never empty. In command, integer, command, text, end, choosing
        // the integer gives the second command with its text.
        const auto first = std::find_if(chosen, tokens_.end() - 1, StartsStatement);
        const auto last = std::find_if(first + 1, tokens_.end(), StartsStatement);
        // A copy, because a vector must not be given a range of itself to insert.
        std::vector<Bytes> command(first, last);

        switch (Below(12)) {
            case 0: tokens_.erase(first, last); break;
            case 1: Insert(first, command, Below(2) ? 1 : Below(70)); break;  // tables overflow
            case 2: Insert(first, NewCommand(1 + Below(kLastOpcode)), 1); break;
            case 3: Insert(last, NewCommand(OpcodeNear(*first)), 1); break;
            // Eight draws of twelve come here and swap the chosen token for one of the same type;
            // a command or an end is left as it is.
            default:
                if (!StartsStatement(*chosen)) *chosen = NewArgument(TypeOf(*chosen));
        }
    }

    void Insert(std::vector<Bytes>::iterator at, const std::vector<Bytes>& command, size_t times) {
        // Insertion may move the storage, so the iterator is taken anew each time.
        for (; times > 0; --times) at = tokens_.insert(at, command.begin(), command.end());
    }

    // Commands for the same target mostly have neighbouring opcodes.
    size_t OpcodeNear(const Bytes& token) {
        ByteReader reader(token);
        reader.U16();
        // Up to 3 either way, kept within the table: for opcode 2, a step of -3 gives -1, which
        // becomes 1.
        return std::clamp<int>(reader.U16() + static_cast<int>(Below(7)) - 3, 1, kLastOpcode);
    }

    std::vector<Bytes> NewCommand(size_t opcode) {
        std::vector<Bytes> tokens(1);
        Put(tokens[0], static_cast<uint16_t>(Token::Command), 2);
        Put(tokens[0], opcode, 2);
        // A signature such as "float x, text y" gives a float and then a text; a parameter that
        // starts with neither word counts as an integer.
        for (std::string_view rest = kScriptCommands[opcode - 1].signature; !rest.empty();) {
            tokens.push_back(NewArgument(rest.starts_with("text")    ? Token::String
                                         : rest.starts_with("float") ? Token::Float
                                                                     : Token::Integer));
            const size_t comma = rest.find(", ");
            rest = comma == rest.npos ? "" : rest.substr(comma + 2);
        }
        return tokens;
    }

    Bytes NewArgument(Token type) {
        constexpr int kIntegers[] = {-1, -2, 31, 32, 64, 127, 128, 255, 256, 32767, 65536, INT_MAX, INT_MIN};
        constexpr float kFloats[] = {0, -1, 0.5f, 90, 360, 1e-30f, 3e9f, -1e30f, INFINITY, NAN};
        if (type == Token::String) return NewText();

        Bytes token;
        Put(token, static_cast<uint16_t>(type), 2);
        if (type == Token::Float) {
            Put(token, std::bit_cast<uint32_t>(kFloats[Below(std::size(kFloats))]), 4);
        } else if (type == Token::Integer || type == Token::Jump) {
            // A third of the values come from the list of extremes, the others are below 12 or
            // below 800. -1 is written as four bytes of 0xFF.
            Put(token, Below(3) == 0 ? kIntegers[Below(std::size(kIntegers))] : Below(Below(2) ? 12 : 800),
                4);
        }
        return token;
    }

    // Mostly one that the script already has, since that names something.
    Bytes NewText() {
        const auto isText = [](const Bytes& token) { return TypeOf(token) == Token::String; };
        // The list must not be empty, which the loop in Mutated ensures. The search runs from a
        // random place to the end, so texts before that place are not found, and a new one may be
        // made although the script has some.
        const auto other = std::find_if(tokens_.begin() + Below(tokens_.size()), tokens_.end(), isText);
        if (other != tokens_.end() && Below(3) != 0) return *other;

        const size_t length = Below(2) ? Below(3) : Below(400);
        Bytes token;
        Put(token, static_cast<uint16_t>(Token::String), 2);
        Put(token, length + 1, 2);
        // One character repeated: a letter, the percent sign of formats, or the first byte of a
        // three-byte UTF-8 character without the rest. The length written before it counts the
        // closing zero, so 2 letters give 3.
        token.insert(token.end(), length, "a%\xE3"[Below(3)]);
        token.push_back(0);
        return token;
    }

    std::minstd_rand random_;
    std::vector<Bytes> tokens_;
};

}  // namespace

std::vector<Bytes> Seeds() {
    PrepareGame(Progress::Midway);
    std::vector<Bytes> seeds;
    for (uint8_t place = 0; place < std::size(kPlaces); ++place) {
        const bool numbered = kPlaces[place].path.find('%') != std::string_view::npos;
        // Tries 0 to 254: an 8-bit counter wraps after 255, so a loop that included it would not
        // end.
        for (uint8_t number = 0; number < (numbered ? UINT8_MAX : 1); ++number) {
            const auto file = systemDS.LoadFileToMem(Format(kPlaces[place].path, number), FileBuffer);
            // The file's first four bytes are left off, since Fuzz puts a length that fits the
            // tokens in front. Joined copies the rest before the next load reuses the buffer.
            if (file) seeds.push_back(Joined({place, 1, number}, file->subspan(sizeof(uint32_t))));
        }
    }
    return seeds;
}

void Fuzz(Input bytes) {
    const Place& place = kPlaces[TakeByte(bytes) % std::size(kPlaces)];
    const uint8_t monkeySeed = TakeByte(bytes);
    const uint8_t number = TakeByte(bytes);
    Bytes length;
    Put(length, bytes.size(), sizeof(uint32_t));

    // Has to outlive Play, since its destructor takes the file away again.
    const ScopedData script(Format(place.path, number), Joined(length, bytes));
    Play(monkeySeed, kFrames, [&] { Enter(place.mode, number); });
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    if (size <= kHeadSize || seed % 8 == 0) return LLVMFuzzerMutate(data, size, maxSize);

    // The place and the number stay, so the script keeps the texts and pictures it refers to.
    data[1] = static_cast<uint8_t>(seed >> 8);
    const Bytes tokens = Mutator(Input(data, size).subspan(kHeadSize), seed).Mutated();
    // Repeated commands can outgrow the limit; what does not fit is cut off, even within a token,
    // and Split copes with that the next time.
    const size_t kept = std::min(tokens.size(), maxSize - kHeadSize);
    std::copy_n(tokens.begin(), kept, data + kHeadSize);
    return kHeadSize + kept;
}
