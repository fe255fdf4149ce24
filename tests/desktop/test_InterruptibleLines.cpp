// The driver's standard input: lines come whole however the bytes arrive,
// and a quit signal ends the wait for the next line at once, also when it
// arrived before the wait began (the flag was already checked by then).
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <csignal>
#include <future>
#include <string>
#include <vector>

#include "desktop/host/InterruptibleLines.h"
#include "desktop/host/QuitSignals.h"

namespace {

// A pipe whose ends close with the test.
struct Pipe {
    int ends[2] = {-1, -1};
    Pipe() { EXPECT_EQ(pipe(ends), 0); }
    ~Pipe() {
        closeWriteEnd();
        if (ends[0] >= 0) close(ends[0]);
    }
    void write(const std::string& text) {
        ASSERT_EQ(::write(ends[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
    }
    void closeWriteEnd() {
        if (ends[1] >= 0) close(ends[1]);
        ends[1] = -1;
    }
};

std::vector<std::string> allLines(InterruptibleLines& lines) {
    std::vector<std::string> read;
    for (std::string line; lines.next(line);) read.push_back(line);
    return read;
}

}  // namespace

TEST(InterruptibleLines, LinesComeWholeHoweverTheBytesArrive) {
    Pipe input;
    Pipe wake;
    InterruptibleLines lines(input.ends[0], wake.ends[0]);
    input.write("dump\nta");
    std::string line;
    ASSERT_TRUE(lines.next(line));
    EXPECT_EQ(line, "dump");
    input.write("p 1 2\n\nwait 1\r\nquit");
    input.closeWriteEnd();
    EXPECT_EQ(allLines(lines), (std::vector<std::string>{"tap 1 2", "", "wait 1\r", "quit"}))
        << "a last line without its line feed still counts; the runner drops the \\r";
    EXPECT_FALSE(lines.woken());
}

TEST(InterruptibleLines, AQuitSignalBeforeTheWaitEndsItAtOnce) {
    installQuitSignals();
    ASSERT_GE(quitSignalWakeFd(), 0);
    Pipe input;  // its writer stays open and silent: a read would block
    input.write("dump\n");
    InterruptibleLines lines(input.ends[0], quitSignalWakeFd());
    std::string line;
    ASSERT_TRUE(lines.next(line));
    // The signal lands between two reads, as when it follows an answer at once.
    ASSERT_EQ(std::raise(SIGTERM), 0);
    ASSERT_TRUE(quitSignalled());
    input.write("tap 1 2");  // half a line: dropped, the game is quitting
    std::future<bool> read = std::async(std::launch::async, [&lines, &line] { return lines.next(line); });
    const bool ended = read.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    if (!ended) input.closeWriteEnd();  // lets the blocked read end, so the test can
    ASSERT_TRUE(ended) << "the read went on waiting after the signal";
    EXPECT_FALSE(read.get());
    EXPECT_TRUE(lines.woken());
    setQuitSignalled(false);
}

TEST(InterruptibleLines, TheFlagLoweredForTestsDrainsTheWakeUp) {
    installQuitSignals();
    setQuitSignalled(true);
    setQuitSignalled(false);
    Pipe input;
    input.write("dump\n");
    input.closeWriteEnd();
    InterruptibleLines lines(input.ends[0], quitSignalWakeFd());
    EXPECT_EQ(allLines(lines), std::vector<std::string>{"dump"});
    EXPECT_FALSE(lines.woken());
}
