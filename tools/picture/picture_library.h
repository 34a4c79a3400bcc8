#pragma once

#include <map>

#include "tools/picture/placement.h"
#include "tools/picture/sheet.h"

// All templates, sheets and backgrounds of a game, which may draw one another. It composes SVG and
// renders nothing.
class PictureLibrary {
public:
    // Notes the sections of those three kinds. They must outlive the library.
    explicit PictureLibrary(const std::vector<Section>& sections);

    const Sheet& SheetOf(const Section& section);
    const Picture& BackgroundOf(const Section& section);

    // For a section of another kind that holds drawings.
    Picture DrawingOf(const Section& section, DrawingLine& line, Extent room);

private:
    // What a drawing asks of its template, file, sheet or background.
    struct Request {
        std::string what;
        Location where;
        std::optional<Extent> size;
        std::optional<Extent> room;  // The size of the picture that it is drawn in.
        Words::Options options;
        DrawingPlacement placement;
    };

    // The section of that name in the language being drawn, or else in none.
    const Section& Find(std::string_view kind, const std::string& name, const Location& usedAt) const;

    Picture Draw(DrawingLine& line, std::optional<Extent> room, const Section& user);
    Picture DrawSubject(Request& request, const Section& user);
    Picture DrawTemplate(Request& request);
    Picture DrawFile(Request& request, const Section& user);
    Picture DrawAnimation(const Request& request);

    std::map<std::string, const Section*> sections_;
    std::map<const Section*, Sheet> sheets_;
    std::map<const Section*, Picture> backgrounds_;
    std::string language_;  // Of the sheet or background being drawn.
    int depth_ = 0;
};

// A sheet's or a background's name less its extension. Fails if that is not one of its kind.
std::string PictureStem(std::string_view kind, const std::string& name, const Location& where);
