/*
 * Stores each name at its own number in a vector that grows as needed; number 0 never gets a name,
 * so Find can return it for "none".
 */
#include "src/text/name_list.h"

#include "src/common.h"

namespace {

constexpr int kLastNumber = 255;

}  // namespace

void ListObject::SetName(int number, std::string_view name) {
    if (!InRange(number, 1, kLastNumber)) return;
    if (!IsIndex(number, names_)) names_.resize(number + 1);
    names_[number] = name;
}

std::string_view ListObject::Name(int number) const {
    return IsIndex(number, names_) ? names_[number] : std::string_view();
}

int ListObject::Find(std::string_view name) const {
    if (name.empty()) return 0;
    // `count` may reach past the stored names, so both limits apply.
    for (int number = 1; number < count && IsIndex(number, names_); ++number) {
        if (CompareString(names_[number], name)) return number;
    }
    return 0;
}
