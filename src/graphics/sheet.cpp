// A sheet file, all numbers little-endian:
//
//     u16 cell count, 2 bytes unused; for each cell u16 u, v, w, h
//     30 bytes unused, i32 animation count; a name of 30 bytes for each animation
//     for each animation: i32 frame count n, then i32 next[n], duration[n], cell[n]
//     u16 marker: after 0x1234, the variable block, 5 unused bytes for each animation, and 128 more
//     u16 marker: after 0x1235, the touch mask of each cell
#include "src/graphics/sheet.h"

#include <array>

#include "platform/byte_reader.h"
#include "src/common.h"
#include "src/graphics/picture_path.h"
#include "src/system.h"

namespace {

constexpr size_t kCellSize = 8;
constexpr size_t kNameSize = 30;
constexpr size_t kFrameSize = 12;

constexpr uint16_t kVariablesMarker = 0x1234;
constexpr size_t kVariableBlockSize = 512;
constexpr size_t kVariableCount = 16;
constexpr size_t kVariableNameSize = 16;
constexpr size_t kUnusedPerAnimation = 5;
constexpr size_t kCompanionNameSize = 128;

constexpr uint16_t kMasksMarker = 0x1235;

bool ReadCells(ByteReader& reader, SpriteSheet& sheet) {
    const size_t count = reader.U16();
    reader.Skip(sizeof(uint16_t));
    // Checked before the resize, so that a false count cannot demand a huge allocation. Dividing
    // avoids an overflowing product: 80 bytes left allow 10 cells.
    if (count > reader.Remaining() / kCellSize) return false;
    sheet.cells.resize(count);
    // A braced list is evaluated from left to right, which keeps the reads in file order.
    for (auto& cell : sheet.cells) cell.source = {reader.U16(), reader.U16(), reader.U16(), reader.U16()};
    return true;
}

bool ReadNames(ByteReader& reader, SpriteSheet& sheet) {
    reader.Skip(kNameSize);
    const uint32_t count = reader.U32();
    if (count > reader.Remaining() / kNameSize) return false;
    sheet.animations.resize(count);
    // Bounds the loop below and equals the number of animations, so a number found by name also
    // indexes the animations.
    sheet.names.count = static_cast<int>(count);
    for (int number = 0; number < sheet.names.count; ++number) {
        const std::string_view name = reader.Text(kNameSize);
        // A name that fills all 30 bytes has no terminator and refuses the sheet. Number 0 is
        // exempt.
        if (number > 0 && name.size() == kNameSize) return false;
        sheet.names.SetName(number, name);
    }
    return true;
}

// Needs the cells and the animation count from the two readers before it. Each field is stored as
// a whole column, hence three loops: two frames lie as next, next, duration, duration, cell, cell.
bool ReadAnimations(ByteReader& reader, SpriteSheet& sheet) {
    for (auto& frames : sheet.animations) {
        const uint32_t count = reader.U32();
        if (count > reader.Remaining() / kFrameSize) return false;
        frames.resize(count);
        for (auto& frame : frames) frame.next = reader.I32();
        for (auto& frame : frames) frame.duration = reader.U32();
        for (auto& frame : frames) frame.cell = reader.I32();
        // Playback relies on this check when it follows a link or fetches a cell. An animation
        // without frames passes.
        for (const auto& frame : frames) {
            if (!IsIndex(frame.next, frames) || !IsIndex(frame.cell, sheet.cells)) return false;
        }
    }
    return true;
}

// A file may end where a marker could stand.
bool ReadMarker(ByteReader& reader, uint16_t marker) {
    // The two bytes are used up even when they do not match, which is what moves SearchVariables
    // forward.
    return reader.Remaining() >= sizeof(marker) && reader.U16() == marker;
}

bool ReadVariables(ByteReader& reader, SpriteSheet& sheet) {
    // A reader of its own lets the outer one move on by the whole 512 bytes, though the names and
    // coordinates take only 16 * 16 + 2 * 16 * 2 = 320.
    ByteReader block(reader.Bytes(kVariableBlockSize));
    std::array<SpriteSheet::Variable, kVariableCount> variables;
    for (auto& variable : variables) variable.name = block.Text(kVariableNameSize);
    for (auto& variable : variables) variable.position.x = block.I16();
    for (auto& variable : variables) variable.position.y = block.I16();
    for (const auto& variable : variables) {
        // As with animation names, a full field means a missing terminator. Unnamed variables are
        // left out, so the list may hold fewer than 16.
        if (variable.name.size() == kVariableNameSize) return false;
        if (!variable.name.empty()) sheet.variables.push_back(variable);
    }
    return true;
}

bool ReadVariablesAndMasks(ByteReader& reader, SpriteSheet& sheet) {
    if (ReadMarker(reader, kVariablesMarker)) {
        if (!ReadVariables(reader, sheet)) return false;
        // Lands on the second marker: with 3 animations it passes 3 * 5 + 128 = 143 bytes.
        reader.Skip(kUnusedPerAnimation * sheet.animations.size() + kCompanionNameSize);
    }
    sheet.hasMasks = ReadMarker(reader, kMasksMarker);
    if (!sheet.hasMasks) return true;
    for (auto& cell : sheet.cells) {
        // Partly covered blocks count too: a cell of 20 by 9 texels has 3 columns and 2 rows, so 6
        // bytes.
        const auto mask = reader.Bytes(cell.MaskColumns() * cell.MaskRows());
        cell.mask.assign(mask.begin(), mask.end());
    }
    return true;
}

// Looks for the marker in steps of two bytes from the end of the animations, and reads nothing
// after the block. A sheet without the marker is accepted and has no variables.
bool SearchVariables(ByteReader& reader, SpriteSheet& sheet) {
    while (reader.Remaining() >= sizeof(kVariablesMarker)) {
        if (ReadMarker(reader, kVariablesMarker)) return ReadVariables(reader, sheet);
    }
    return true;
}

}  // namespace

// The order matters, because each step reads on from where the last one stopped. A Sub sheet ends
// after the animations, so it has neither variables nor masks.
std::optional<SpriteSheet> SpriteSheet::Parse(std::span<const uint8_t> file, Kind kind) {
    ByteReader reader(file);
    SpriteSheet sheet;
    if (!ReadCells(reader, sheet) || !ReadNames(reader, sheet) || !ReadAnimations(reader, sheet)) return {};
    if (kind == Kind::Main && !ReadVariablesAndMasks(reader, sheet)) return {};
    if (kind == Kind::Talking && !SearchVariables(reader, sheet)) return {};
    // The steps above do not test each single read, so a file that ends too early is refused here.
    if (!reader.Ok()) return {};
    return sheet;
}

std::optional<SpriteSheet> SpriteSheet::Load(std::string_view name, Kind kind) {
    const bool isSub = kind == Kind::Sub;
    // Only the last letter is tested. For a Sub sheet a name such as "x.obj" is accepted as well,
    // and "/ani/x.spr" is read for it.
    if (!name.ends_with('r') && !(isSub && name.ends_with('j'))) return {};

    const Path path = Format("/ani/%s", name);
    std::string ownName(name);  // it may lie in FileBuffer
    const auto file = systemDS.LoadFileToMem(isSub ? WithExtension(path, "spr") : path, FileBuffer);
    if (!file) return {};

    auto sheet = Parse(*file, kind);
    if (!sheet) return {};
    sheet->name = std::move(ownName);
    // Comes after parsing, so a refused file registers no texture. The picture lies beside the
    // sheet under the same name.
    sheet->texture = Texture(GX_LoadTexture(WithExtension(path, "png")));
    return sheet;
}
