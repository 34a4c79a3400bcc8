/*
 * Writes a sheet's tables one after another: cells, animations, variables, masks. The last two are
 * each led by a marker, or by 0 when there are none. Frames and variables are written field by
 * field, not item by item, so the loops over one list cannot be merged.
 */
#include "tools/formats/sheet_file.h"

namespace {

constexpr size_t kReservedAfterCells = 30;
constexpr size_t kNameField = SheetFile::kMaxAnimationName + 1;
constexpr uint16_t kVariablesMarker = 0x1234;
constexpr uint16_t kMasksMarker = 0x1235;
constexpr size_t kUnusedInVariableBlock = 192;
constexpr size_t kUnusedPerAnimation = 5;
constexpr size_t kCompanionNameField = 128;

void WriteAnimations(ByteWriter& file, std::vector<SheetFile::Animation> animations) {
    // The vector is a copy, so the caller's list does not shift. The added animation has no name
    // and no frames.
    animations.emplace(animations.begin());  // Animation 0 stands for none.
    file.U32(static_cast<uint32_t>(animations.size()));
    for (const auto& animation : animations) file.Text(animation.name, kNameField);
    for (const auto& animation : animations) {
        file.U32(static_cast<uint32_t>(animation.frames.size()));
        for (const auto& frame : animation.frames) file.I32(frame.next);
        for (const auto& frame : animation.frames) file.I32(frame.duration);
        for (const auto& frame : animation.frames) file.I32(frame.cell);
    }
}

void WriteVariables(ByteWriter& file, std::vector<SheetFile::Variable> variables, size_t animationCount) {
    // Pads with blank variables or drops the surplus, so the block always holds 16.
    variables.resize(SheetFile::kMaxVariables);
    for (const auto& variable : variables) file.Text(variable.name, SheetFile::kMaxVariableName + 1);
    for (const auto& variable : variables) file.I16(variable.x);
    for (const auto& variable : variables) file.I16(variable.y);
    file.Zeros(kUnusedInVariableBlock + kUnusedPerAnimation * animationCount + kCompanionNameField);
}

}  // namespace

Bytes EncodeSheet(const SheetFile& sheet) {
    ByteWriter file;
    file.U16(static_cast<uint16_t>(sheet.cells.size()));
    file.U16(0);
    for (const auto& cell : sheet.cells) {
        for (const uint16_t value : {cell.u, cell.v, cell.w, cell.h}) file.U16(value);
    }
    file.Zeros(kReservedAfterCells);
    WriteAnimations(file, sheet.animations);

    file.U16(sheet.variables.empty() ? 0 : kVariablesMarker);
    // The extra one counts animation 0, which WriteAnimations adds only to its own copy. Three
    // animations give 192 + 5 × 4 + 128 = 340 zero bytes at the end of the block.
    if (!sheet.variables.empty()) WriteVariables(file, sheet.variables, sheet.animations.size() + 1);

    file.U16(sheet.masks.empty() ? 0 : kMasksMarker);
    // No count or length goes with the masks, so they must match the cells in order and size.
    for (const Bytes& mask : sheet.masks) file.Append(mask);
    return file.Take();
}
