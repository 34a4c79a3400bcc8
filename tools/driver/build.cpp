/*
 * Brings an output folder up to date with its sources while doing as little work as possible. Each
 * job's recipe is hashed and compared with the manifest of the last build, and jobs that differ
 * become tasks, which are either made or copied from another finished output. All tasks run in
 * memory on several threads before the output is touched. Files are then marked pending, stale
 * ones removed, new ones written, and the manifest is completed last, so a build that stops midway
 * is noticed by the next.
 */
#include "tools/driver/build.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "tools/driver/manifest.h"
#include "tools/files.h"
#include "tools/formats/pack_file.h"
#include "tools/hash.h"
#include "tools/kinds/kinds.h"

namespace fs = std::filesystem;

namespace {

const std::string kTreeFolder = "tree/";
const std::string kPackageFolder = "package/";
const std::string kPackFile = "game.pack";

// Where an output is written, relative to the output folder.
std::vector<std::string> FilesOf(const Output& output) {
    if (output.shipping == Shipping::Loose) return {output.name};
    if (output.shipping == Shipping::Pack) return {kTreeFolder + output.name};
    return {kTreeFolder + output.name, kPackageFolder + output.name};
}

// A job whose files are missing or out of date.
struct Task {
    // Points into the plan, which must outlive the task.
    const Job* job = nullptr;
    std::string hash;
    bool reusable = false;
    std::vector<Bytes> results;
    std::exception_ptr failure;

    // One missing or outdated copy makes the whole job count as out of date.
    bool IsCurrentIn(const Manifest& manifest) const {
        return std::ranges::all_of(job->outputs, [&](const Output& output) {
            return std::ranges::all_of(FilesOf(output),
                                       [&](auto& file) { return manifest.IsCurrent(file, hash); });
        });
    }
};

class Builder {
public:
    explicit Builder(const BuildOptions& options) : manifest_(options.output) {
        if (!options.reuse.empty()) other_.emplace(options.reuse);
    }

    BuildReport Build(const Plan& plan) {
        for (const Job& job : plan.Jobs()) Consider(job);
        wanted_[kPackFile] = HashOf(packRecipe_);
        RunTasks();

        // Nothing is touched before this point, and the manifest never vouches for a file in doubt.
        ForEachNewFile([&](const std::string& file, const Bytes&) { manifest_.RecordPending(file); });
        report_.packWritten = !manifest_.IsCurrent(kPackFile, wanted_[kPackFile]);
        if (report_.packWritten) manifest_.RecordPending(kPackFile);
        manifest_.Save();

        // Stale files go before new ones are written, so an old file can't block a folder of the
        // same name.
        report_.removed = manifest_.RemoveAllBut(wanted_);
        ForEachNewFile([&](const std::string& file, const Bytes& bytes) { WriteFile(PathOf(file), bytes); });
        if (report_.packWritten) WritePack();
        // The package folder exists even when nothing ships in it.
        fs::create_directories(PathOf(kPackageFolder));
        // Reached only when every write has succeeded, so hashes are recorded for complete files
        // alone.
        for (const auto& [file, hash] : wanted_) manifest_.Record(file, hash);
        manifest_.Save();
        return report_;
    }

private:
    fs::path PathOf(const std::string& file) const { return manifest_.Folder() / file; }

    void Consider(const Job& job) {
        Task task = {&job, HashOf(job.recipe)};
        for (const Output& output : job.outputs) {
            // Files of current jobs are listed too, since whatever is not in this map gets
            // removed.
            for (const std::string& file : FilesOf(output)) wanted_[file] = task.hash;
            if (output.shipping != Shipping::Pack) continue;
            packNames_.push_back(output.name);
            // The pack's recipe is made of the names and hashes of its entries in order, so
            // adding, moving or changing one rewrites the pack, while a change to a package file
            // does not.
            packRecipe_ += output.name + " " + task.hash + "\n";
        }
        if (task.IsCurrentIn(manifest_)) return;
        task.reusable = other_ && task.IsCurrentIn(*other_);
        ++(task.reusable ? report_.reused : report_.made);
        tasks_.push_back(std::move(task));
    }

    // Runs on a worker thread, where an escaping exception would end the program, so failures are
    // kept in the task. Errors without a source position are given that of the job.
    void Run(Task& task) const {
        try {
            if (!task.reusable) {
                task.results = task.job->make();
                return;
            }
            for (const Output& output : task.job->outputs) {
                task.results.push_back(ReadFile(other_->Folder() / FilesOf(output).front()));
            }
        } catch (const SourceError&) {
            task.failure = std::current_exception();
        } catch (const std::exception& error) {
            task.failure = std::make_exception_ptr(SourceError(task.job->where, error.what()));
        }
    }

    void RunTasks() {
        std::atomic<size_t> next = 0;
        // The number of processors may be reported as 0, and at least one worker is needed.
        std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
        for (std::jthread& worker : workers) {
            worker = std::jthread([&] {
                // The shared counter hands out each index once, so no two threads touch the same
                // task and no lock is needed.
                for (size_t i = next++; i < tasks_.size(); i = next++) Run(tasks_[i]);
            });
        }
        // Destroying the threads joins them, so the results are complete before they are looked
        // at.
        workers.clear();
        // Reports the first failure in the order of the plan, so the message doesn't depend on
        // which thread finished first.
        for (const Task& task : tasks_) {
            if (task.failure) std::rethrow_exception(task.failure);
        }
    }

    template <typename Visit>
    void ForEachNewFile(Visit visit) const {
        for (const Task& task : tasks_) {
            for (size_t i = 0; i < task.job->outputs.size(); ++i) {
                for (const std::string& file : FilesOf(task.job->outputs[i])) visit(file, task.results.at(i));
            }
        }
    }

    void WritePack() const {
        std::vector<PackEntry> entries;
        for (const std::string& name : packNames_) {
            // Reads entries back from the tree because those that were already current have no
            // results in memory. The new files must therefore be written first.
            entries.push_back({name, ReadFile(PathOf(kTreeFolder + name))});
        }
        WriteFile(PathOf(kPackFile), EncodePack(std::move(entries)));
    }

    Manifest manifest_;
    std::optional<Manifest> other_;
    std::map<std::string, std::string> wanted_;  // Every file of the finished folder, with its hash.
    std::vector<Task> tasks_;
    std::vector<std::string> packNames_;
    // The leading line is part of the hash, so changing it makes every existing pack out of date.
    std::string packRecipe_ = "pack 1\n";
    BuildReport report_;
};

}  // namespace

BuildReport BuildData(const BuildOptions& options) {
    const Sources sources(options.sources);
    return Builder(options).Build(PlanSources(sources));
}
