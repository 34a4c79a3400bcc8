#pragma once

#include <gtest/gtest.h>

#include <source_location>
#include <string>

// Fails the running test and leaves it, however deep the call. For the test's own thread.
[[noreturn]] inline void StopTest(const std::string& why,
                                  std::source_location where = std::source_location::current()) {
    const int line = static_cast<int>(where.line());
    ADD_FAILURE_AT(where.file_name(), line) << why;
    throw testing::AssertionException(testing::TestPartResult(testing::TestPartResult::kFatalFailure,
                                                              where.file_name(), line, why.c_str()));
}
