#pragma once

#include <functional>
#include <map>

#include "tools/bytes.h"
#include "tools/source/section.h"

// Work that makes one or more files.
struct Job {
    Location where;
    std::vector<Output> outputs;

    // All that the result depends on, in any form. The job runs only when this differs from the last
    // build, so a recipe also names a version of its maker, to be raised when that gives other bytes.
    std::string recipe;

    // Gives the bytes of each output, or throws. Runs on any thread, beside other jobs.
    std::function<std::vector<Bytes>()> make;
};

// All that a game's sources ask for.
class Plan {
public:
    // Both fail when another section makes a file of the same name.
    void AddJob(Job job);
    void AddFile(const Location& where, const Output& output, Bytes bytes);

    const std::vector<Job>& Jobs() const { return jobs_; }

private:
    std::vector<Job> jobs_;
    std::map<std::string, Location> makers_;
};
