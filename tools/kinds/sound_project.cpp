/*
 * Plans one sound project at the header's path, shipped in the package whatever OutputAt chose;
 * its content takes nothing from the section.
 */
#include "tools/kinds/kinds.h"
#include "tools/sound/bank_file.h"

void PlanSoundProject(const Section& section, Plan& plan) {
    Words header = section.header;
    Output output = section.OutputAt(header.Take("path"));
    output.shipping = Shipping::Package;
    header.End();
    for (const Words& row : section.Rows()) row.End();
    plan.AddFile(section.Where(), output, EncodeSoundProject());
}
