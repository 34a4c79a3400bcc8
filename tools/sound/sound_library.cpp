/*
 * Gathers the timbres and sounds of all sections into banks keyed by output path, and plans a job
 * for each bank. The constructor does all the reading; afterwards the banks are only looked up or
 * handed to the plan.
 */
#include "tools/sound/sound_library.h"

#include <algorithm>

#include "tools/sound/bank_file.h"
#include "tools/sound/notation.h"

SoundLibrary::SoundLibrary(const std::vector<Section>& sections) {
    Timbres timbres;
    for (const Section& section : sections) {
        // A first pass of its own, because ReadScores looks timbres up at once: a sound may use a
        // timbre from a later section.
        if (section.kind == "timbres") ReadTimbres(section, timbres);
    }
    for (const Section& section : sections) {
        if (section.kind == "sounds") ReadScores(section, timbres, BankOf(section).scores);
    }
}

const Score& SoundLibrary::Find(const std::string& name, const Location& where) const {
    for (const auto& [path, bank] : banks_) {
        const auto score = std::ranges::find(bank.scores, name, &Score::name);
        if (score != bank.scores.end()) return *score;
    }
    Fail(where, "unknown sound " + Quoted(name));
}

void SoundLibrary::PlanBanks(Plan& plan) const {
    for (const auto& [path, bank] : banks_) {
        Job job = {bank.where, {bank.output}, bank.streamed ? "streamed bank 1" : "bank 1"};
        if (bank.streamed) {
            // The outputs stand in the order in which EncodeBank returns its files, the bank
            // before its stream.
            job.outputs.push_back({std::filesystem::path(path).replace_extension(".awb"), Shipping::Package});
        }
        for (const Score& score : bank.scores) job.recipe += score.Recipe();
        // The job holds its own copy of the bank, so it can run after the library is gone.
        job.make = [bank = bank] { return EncodeBank(bank.scores, bank.streamed); };
        plan.AddJob(std::move(job));
    }
}

SoundLibrary::Bank& SoundLibrary::BankOf(const Section& section) {
    Words header = section.header;
    Output output = section.OutputAt(header.Take("path of the bank"));
    output.shipping = Shipping::Package;  // the audio kit cannot read the pack

    // Sections with the same path share a bank, which keeps the place and output of the first. One
    // of them marked as streamed is enough to stream the whole bank.
    Bank& bank = banks_.try_emplace(output.name, section.Where(), output).first->second;
    bank.streamed |= header.TakeFlag("streamed");
    header.End();
    return bank;
}
