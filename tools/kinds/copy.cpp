/*
 * Reads the named file while planning, so its content becomes the recipe and a changed source
 * gives a new output.
 */
#include "tools/files.h"
#include "tools/kinds/kinds.h"

void PlanCopy(const Section& section, Plan& plan) {
    Words header = section.header;
    const Output output = section.OutputAt(header.Take("path"));
    const auto file = section.FindFile(header.Take("file to copy"), section.Where());
    header.End();
    for (const Words& row : section.Rows()) row.End();
    plan.AddFile(section.Where(), output, ReadFile(file));
}
