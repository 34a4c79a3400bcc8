#pragma once

#include <string>
#include <string_view>
#include <vector>

// Names by number, from 1 to 255: a sheet's animations, the puzzles' titles.
class ListObject {
public:
    // Any other number is ignored.
    void SetName(int number, std::string_view name);

    // Empty for a number without a name.
    std::string_view Name(int number) const;

    // The first number below `count` with this name, in either case; 0 when there is none.
    int Find(std::string_view name) const;

    int count = 0;  // set by the owner

private:
    std::vector<std::string> names_;
};
