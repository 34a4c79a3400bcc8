#pragma once

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>

// Another process, which does not outlive this object or the test.
class ChildProcess {
public:
    // Runs a shell command. One that is to hear of Stop must begin with "exec".
    explicit ChildProcess(const std::string& command)
        : ChildProcess(std::function([&] {
              execl("/bin/sh", "sh", "-c", command.c_str(), nullptr);
              _exit(EXIT_FAILURE);
          })) {}

    // Runs a part of the test, and succeeds if that does. For a test that has started no thread.
    explicit ChildProcess(const std::function<void()>& part) {
        std::fflush(nullptr);
        id_ = fork();
        if (id_ != 0) return;

        prctl(PR_SET_PDEATHSIG, SIGTERM);
        try {
            part();
        } catch (const testing::AssertionException&) {  // reported already
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        std::fflush(nullptr);
        _exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    }

    ~ChildProcess() { Stop(); }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Both wait for its end, and answer whether it succeeded.
    bool Finish() {
        int status = -1;
        if (id_ > 0) waitpid(std::exchange(id_, 0), &status, 0);
        return status == 0;
    }
    bool Stop() {
        if (id_ > 0) kill(id_, SIGTERM);
        return Finish();
    }

private:
    pid_t id_ = 0;
};
