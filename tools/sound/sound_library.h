#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/driver/plan.h"
#include "tools/sound/score.h"

// The sounds of all `timbres` and `sounds` sections, gathered into their banks.
class SoundLibrary {
public:
    explicit SoundLibrary(const std::vector<Section>& sections);

    // From any bank. Fails, at `where`, if there is none of that name.
    const Score& Find(const std::string& name, const Location& where) const;

    void PlanBanks(Plan& plan) const;

private:
    struct Bank {
        Location where;
        Output output;
        bool streamed = false;
        std::vector<Score> scores;
    };

    Bank& BankOf(const Section& section);

    std::map<std::string, Bank> banks_;
};
