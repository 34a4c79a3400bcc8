#pragma once

#include <map>

#include "tools/source/section.h"

// The `macro` sections: lines with parameters, which any script may use as if they were a command.
class Macros {
public:
    // The sections must outlive this.
    explicit Macros(const std::vector<Section>& sections);

    // The section's rows, with each use of a macro replaced by that macro's rows. Macros also see `common`.
    std::vector<Words> Expand(const Section& section, const Words::Options& common = {}) const;

private:
    struct Macro {
        const Section* section = nullptr;
        std::vector<std::string> parameters;
        Words::Options options;  // with their defaults
    };

    void Expand(const Section& section, Scope scope, const Words::Options& common, int depth,
                std::vector<Words>& rows) const;
    static Scope Bind(const Macro& macro, Words& use);

    std::map<std::string, Macro> macros_;
};
