#pragma once
// Ends the test program, naming the test, when a step that takes moments has not ended within a
// minute: a step that waits for what never comes (a writer on a pipe, a lock no one releases)
// would otherwise hang the run without a word. A minute is far beyond what any machine needs, so
// the guard speaks only of a hang, never of a slow machine; how long steps take is for bench/.

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

class HangGuard {
public:
    static constexpr unsigned kSeconds = 60;

    // Arms the guard for the step, named as in "opening a named pipe".
    explicit HangGuard(const char* step) {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::snprintf(Message(), kMessageBytes, "%s.%s: %s has not ended after %u s; it hangs.\n",
                      test ? test->test_suite_name() : "?", test ? test->name() : "?", step,
                      kSeconds);
        struct sigaction action {};
        action.sa_handler = Fire;
        sigaction(SIGALRM, &action, &m_previous);
        alarm(kSeconds);
    }
    ~HangGuard() {
        alarm(0);
        sigaction(SIGALRM, &m_previous, nullptr);
    }
    HangGuard(const HangGuard&) = delete;
    HangGuard& operator=(const HangGuard&) = delete;

private:
    static constexpr std::size_t kMessageBytes = 512;

    // Written before the alarm is set, so that the handler only writes it out.
    static char* Message() {
        static char message[kMessageBytes];
        return message;
    }
    static void Fire(int) {
        const char* message = Message();
        [[maybe_unused]] const ssize_t written =
            write(STDERR_FILENO, message, std::strlen(message));
        _exit(1);
    }

    struct sigaction m_previous {};
};
