/*
 * Plans a .spr and a .png for each sheet, and a .png for each background. Both kinds get their
 * layout from one PictureLibrary built over all sections, so they can be planned in any order
 * among the rest. Drawing waits for the job; until then the SVG text in the recipe stands for the
 * pixels.
 */
#include "tools/kinds/kinds.h"
#include "tools/picture/atlas.h"
#include "tools/picture/image.h"
#include "tools/picture/picture_library.h"

namespace {

// Leads the recipe of both sheets and backgrounds, so raising the number makes all of them again.
const std::string kRendererVersion = "pictures 1\n";
constexpr size_t kMaxSheetName = 31;

void PlanSheet(const Section& section, const Sheet& sheet, Plan& plan) {
    const std::string& name = section.header.Peek();
    if (name.size() > kMaxSheetName) {
        Fail(section.Where(), "a sheet's name has at most " + std::to_string(kMaxSheetName) + " bytes");
    }
    // Encoded here for the recipe alone, so that a change to the tables counts even when no
    // picture differs.
    const Bytes tables = EncodeSheet(sheet.Tables());
    std::string recipe = kRendererVersion + (sheet.WantsMasks() ? "masks" : "");
    recipe.append(tables.begin(), tables.end());
    for (const Sheet::Cell& cell : sheet.Cells()) recipe += cell.picture.Clipped().svg;

    const std::string path = "/ani/" + PictureStem(section.kind, name, section.Where());
    // RenderSheet must give its results in the order of these outputs: the tables, then the
    // picture.
    plan.AddJob({section.Where(),
                 {section.OutputAt(path + ".spr"), section.OutputAt(path + ".png")},
                 recipe,
                 [sheet, &section] { return RenderSheet(sheet, section.Where()); }});
}

void PlanBackground(const Section& section, const Picture& picture, Plan& plan) {
    const std::string stem = PictureStem(section.kind, section.header.Peek(), section.Where());
    plan.AddJob({section.Where(),
                 {section.OutputAt("/bg/" + stem + ".png")},
                 kRendererVersion + picture.Clipped().svg,
                 [picture, &section] {
                     return std::vector<Bytes>{Image::Render(picture, section.Where()).EncodePng()};
                 }});
}

}  // namespace

void PlanPictures(const std::vector<Section>& sections, Plan& plan) {
    PictureLibrary library(sections);
    for (const Section& section : sections) {
        if (section.kind == "sheet") PlanSheet(section, library.SheetOf(section), plan);
        if (section.kind == "background") PlanBackground(section, library.BackgroundOf(section), plan);
    }
}
