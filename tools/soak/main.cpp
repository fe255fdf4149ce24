// soak: plays the real game headless through its driver for a while, at
// random, and checks after every move what must always hold (Invariants.h).
//
//   soak --game PATH [--seconds N | --minutes N] [--seed N] [--out DIR]
//
// The game runs with `--script -`; every command sent is kept, so when a
// rule breaks or the game exits with anything but 0, the seed and the exact
// scripts that reproduce it are written and printed. Each seed has a folder
// of its own, DIR/seed-N (the game's data, its logs, the scripts), so soaks
// run side by side on one DIR never share a game's data; a second soak with
// the same seed on the same DIR is refused while the first runs. The back key
// closes the game on some screens, and on others asks whether to quit; when
// the game ends that way, the soak starts it again on the same data folder,
// and the reproduction replays those runs in turn.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "tools/soak/GameProcess.h"
#include "tools/soak/Invariants.h"
#include "tools/soak/JsonScan.h"
#include "tools/soak/Monkey.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kAnswerTimeout = 120;  // seconds; the sanitizer build is slow
constexpr int kStoreCheckEvery = 5;  // moves
const char* const kStartDate = "20260101090000";

struct Options {
    std::string game;
    double seconds = 20;
    unsigned seed = 1;
    std::string out;
};

bool parseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (!value) return false;
        if (arg == "--game") {
            options.game = value;
        } else if (arg == "--seconds") {
            options.seconds = std::atof(value);
        } else if (arg == "--minutes") {
            options.seconds = 60.0 * std::atof(value);
        } else if (arg == "--seed") {
            options.seed = static_cast<unsigned>(std::strtoul(value, nullptr, 10));
        } else if (arg == "--out") {
            options.out = value;
        } else {
            return false;
        }
        ++i;
    }
    return !options.game.empty() && options.seconds > 0;
}

class Soak {
public:
    explicit Soak(const Options& options)
        : m_options(options), m_monkey(options.seed), m_lang(options.seed % 2 ? "ja" : "en") {
        m_dataDir = (fs::path(m_options.out) / "data").string();
    }

    // 0 when every rule held until the time was up, 1 when one broke.
    int run() {
        const Clock::time_point end =
            Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(m_options.seconds));
        while (Clock::now() < end) {
            m_scripts.emplace_back();
            soak::GameProcess game(m_options.game, gameArgs());
            if (!game.started()) return fail("the game could not be started");
            m_invariants.expectNewScene();
            m_backSinceAnswer = false;
            const int result = play(game, end);
            if (result == 0) break;
            if (result != kRestart) return result;
        }
        std::printf("soak: seed %u: %d moves over %zu runs, every rule held\n", m_options.seed, m_moves,
                    m_scripts.size());
        std::printf("soak: screens seen:");
        for (const std::string& scene : m_scenes) std::printf(" %s", scene.c_str());
        std::printf("\n");
        return 0;
    }

private:
    static constexpr int kRestart = -1;

    std::vector<std::string> gameArgs() const {
        return {"--script", "-", "--data-dir", m_dataDir, "--seed", std::to_string(m_options.seed), "--date",
                kStartDate, "--lang", m_lang, "--log",
                (fs::path(m_options.out) / ("game-run" + std::to_string(m_scripts.size()) + ".log")).string()};
    }

    bool send(soak::GameProcess& game, const std::string& line) {
        m_scripts.back().push_back(line);
        if (line == "key back") m_backSinceAnswer = true;
        return game.send(line);
    }

    // One answer line; on failure, whether the game simply closed itself.
    int answer(soak::GameProcess& game, std::string& line) {
        if (game.receive(line, kAnswerTimeout)) {
            m_backSinceAnswer = false;
            return 0;
        }
        if (game.timedOut()) {
            game.finish(5);
            return fail("the game gave no answer for " + std::to_string(kAnswerTimeout) + " s");
        }
        const int code = game.finish(60);
        // The back key closed it, or a tap answered the quit question with QUIT.
        if (code == 0 && (m_backSinceAnswer || m_quitAsked)) return kRestart;
        if (code == 0) return fail("the game ended its script early");
        return fail("the game exited with " + std::to_string(code));
    }

    int play(soak::GameProcess& game, Clock::time_point end) {
        std::string line;
        while (Clock::now() < end) {
            bool changesScene = false;
            const std::vector<std::string> move = m_monkey.nextMove(changesScene);
            for (const std::string& command : move) send(game, command);
            if (changesScene) m_invariants.expectNewScene();
            ++m_moves;
            send(game, "dump");
            if (int r = answer(game, line); r != 0) return r;
            if (const std::string broken = m_invariants.checkDump(line); !broken.empty()) return fail(broken);
            m_scenes.insert(soak::stringField(line, "scene").value_or("?"));
            m_quitAsked = soak::stringField(line, "dialog").value_or("") == "quit";
            send(game, "tree");
            if (int r = answer(game, line); r != 0) return r;
            m_monkey.setTargets(soak::touchTargets(line));
            if (m_moves % kStoreCheckEvery != 0) continue;
            for (int k = 0; k < 5; ++k) {
                char name[16];
                std::snprintf(name, sizeof name, "SAV_%03d", k);
                send(game, std::string("store ") + name);
                if (int r = answer(game, line); r != 0) return r;
                const std::string text = soak::stringField(line, "value").value_or("");
                if (const std::string broken = m_invariants.checkSlotStore(name, text); !broken.empty()) {
                    return fail(broken);
                }
            }
        }
        send(game, "quit");
        while (game.receive(line, kAnswerTimeout)) {
        }
        const int code = game.finish(60);
        if (code != 0) return fail("the game exited with " + std::to_string(code) + " after quit");
        return 0;
    }

    // Writes each run's script and a shell script that replays them in turn.
    int fail(const std::string& broken) {
        const std::string stem = "soak-" + std::to_string(m_options.seed);
        std::vector<std::string> files;
        for (size_t r = 0; r < m_scripts.size(); ++r) {
            const std::string name = stem + "-run" + std::to_string(r + 1) + ".txt";
            std::ofstream file(fs::path(m_options.out) / name);
            file << "# soak seed " << m_options.seed << ", run " << r + 1 << " of " << m_scripts.size() << "\n";
            for (const std::string& line : m_scripts[r]) file << line << "\n";
            files.push_back(name);
        }
        const fs::path replay = fs::path(m_options.out) / (stem + "-reproduce.sh");
        {
            std::ofstream sh(replay);
            sh << "#!/bin/sh\n# Replays soak seed " << m_options.seed << ": each run's script in turn on one fresh "
               << "data folder.\n# Usage: " << replay.filename().string() << " [PETA_RELAY]\n"
               << "game=${1:-" << fs::absolute(m_options.game).string() << "}\nhere=$(dirname \"$0\")\n"
               << "data=$(mktemp -d)\n";
            for (const std::string& name : files) {
                sh << "\"$game\" --script \"$here/" << name << "\" --data-dir \"$data\" --seed " << m_options.seed
                   << " --date " << kStartDate << " --lang " << m_lang << " --log \"$data/game.log\" || exit $?\n";
            }
        }
        fs::permissions(replay, fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec,
                        fs::perm_options::add);
        std::printf("soak: FAILED with seed %u after %d moves: %s\n", m_options.seed, m_moves, broken.c_str());
        std::printf("soak: the reproducing script: %s (runs:", replay.string().c_str());
        for (const std::string& name : files) std::printf(" %s", name.c_str());
        std::printf(")\n");
        return 1;
    }

    Options m_options;
    soak::Monkey m_monkey;
    soak::Invariants m_invariants;
    std::string m_lang;
    std::string m_dataDir;
    std::vector<std::vector<std::string>> m_scripts;  // one per run of the game
    std::set<std::string> m_scenes;  // every screen the dumps showed
    bool m_backSinceAnswer = false;
    bool m_quitAsked = false;  // the last dump showed the quit question
    int m_moves = 0;
};

// Holds an exclusive lock on a file for as long as it lives.
class FolderLock {
public:
    explicit FolderLock(const fs::path& file) : m_fd(open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
        m_held = m_fd >= 0 && flock(m_fd, LOCK_EX | LOCK_NB) == 0;
    }
    ~FolderLock() {
        if (m_fd >= 0) close(m_fd);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    bool held() const { return m_held; }

private:
    int m_fd;
    bool m_held = false;
};

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parseOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: soak --game PATH [--seconds N | --minutes N] [--seed N] [--out DIR]\n");
        return 2;
    }
    std::signal(SIGPIPE, SIG_IGN);
    const bool ownOut = options.out.empty();
    if (ownOut) options.out = (fs::temp_directory_path() / "peta-soak").string();
    const fs::path folder = fs::path(options.out) / ("seed-" + std::to_string(options.seed));
    fs::create_directories(folder);
    const FolderLock lock(folder / "soak.lock");
    if (!lock.held()) {
        std::fprintf(stderr, "soak: another soak with seed %u is using %s\n", options.seed, folder.c_str());
        return 2;
    }
    fs::remove_all(folder / "data");  // every soak starts on a fresh data folder
    options.out = folder.string();
    const int result = Soak(options).run();
    // A clean run leaves nothing behind in a folder of its own choosing.
    if (result == 0 && ownOut) fs::remove_all(folder);
    return result;
}
