#pragma once

#include <functional>

#include "tools/formats/sheet_file.h"
#include "tools/picture/drawing_line.h"
#include "tools/picture/picture.h"

// A sheet as its section describes it, before anything is rendered.
class Sheet {
public:
    struct Cell {
        Picture picture;
        Location where;
    };

    // Draws a line inside a picture of the given size, if that is known.
    using Draw = std::function<Picture(DrawingLine&, std::optional<Extent>)>;

    // `draw` may look at the animations that have been read so far.
    void Read(const Section& section, const Draw& draw);

    // The first frame of the animation of that name or else number; null when there is none.
    const Picture* FindAnimation(const std::string& name) const;

    const std::vector<Cell>& Cells() const { return cells_; }
    const SheetFile& Tables() const { return tables_; }  // Without cells and masks.
    bool WantsMasks() const { return wantsMasks_; }

private:
    void AddAnimation(DrawingLine& line, const Draw& draw);
    void AddFrame(DrawingLine& line, int duration, const Draw& draw);
    void AddToCell(DrawingLine& line, const Draw& draw);
    void AddVariable(DrawingLine& line);
    void LinkFrames();

    std::optional<Extent> defaultSize_;
    bool wantsMasks_ = false;
    std::vector<Cell> cells_;
    SheetFile tables_;
};
