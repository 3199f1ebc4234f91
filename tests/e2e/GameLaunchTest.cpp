// Runs the built game the way a player or a script would, headless, and looks
// at what it leaves behind: exit codes, messages and the screenshot.

#include "engine/core/Color.h"
#include "engine/render/Texture.h"
#include "game/scenes/flow/GameScenes.h"
#include "tests/e2e/ChildRun.h"
#include "tests/e2e/GameServerProcess.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// What one run of the game left behind. The exit code stays -1 when the game could not be started,
// so a test that expects a real code fails too.
struct RunResult {
  int exitCode = -1;
  std::string out;
  std::string err;
};

// Gives the whole file unchanged, or an empty string when it can't be opened.
std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Compares red, green and blue one by one and ignores alpha. The default of 0.02 allows about 5
// steps out of 255 in each channel.
bool Near(eng::Color a, eng::Color b, float tolerance = 0.02f) {
  return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance && std::fabs(a.b - b.b) <= tolerance;
}

// Gives each test a temporary folder of its own and a Run that starts the built game with its
// output, its error output and its default user data all kept inside that folder. Tests read the
// RunResult and the files the game wrote before TearDown removes them.
class GameLaunchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs running at the same time apart, the counter keeps the
    // tests within one process apart.
    static std::atomic<int> counter{0};
    mTemp = fs::temp_directory_path() / ("zs-e2e-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::create_directories(mTemp);
  }
  void TearDown() override {
    // With an error code remove_all reports a failure instead of throwing, so a failed clean-up
    // doesn't fail the test.
    std::error_code ec;
    fs::remove_all(mTemp, ec);
  }

  // env: variables to set ("" unsets one).
  RunResult Run(const std::vector<std::string>& args, const std::map<std::string, std::string>& env = {}) {
    std::vector<std::string> argv{(fs::path(ZS_BINARY_DIR) / "zombie-survival").string()};
    argv.insert(argv.end(), args.begin(), args.end());
    const fs::path outFile = mTemp / "stdout.txt";
    const fs::path errFile = mTemp / "stderr.txt";
    RunResult result;
    // Waits for the game to end, so both files are complete when they are read below. A second Run
    // in the same test overwrites them.
    const e2e::ChildExit ended = e2e::RunChild(argv, e2e::ChildEnvironment(mTemp / "xdg", env), outFile, errFile);
    if (!ended.error.empty()) {
      // ASSERT macros need a function returning void, so the failure is added by hand and the
      // untouched result returned.
      ADD_FAILURE() << ended.error;
      return result;
    }
    result.exitCode = ended.exitCode;
    result.out = ReadAll(outFile);
    result.err = ReadAll(errFile);
    return result;
  }

  fs::path mTemp;
};

}  // namespace

TEST_F(GameLaunchTest, HeadlessRunShowsTheWelcomeScreen) {
  const fs::path shot = mTemp / "shot.png";
  const fs::path data = mTemp / "data";
  const RunResult run =
      Run({"--headless", "--frames", "5", "--screenshot", shot.string(), "--data-dir", data.string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  auto image = eng::Texture::LoadFile(shot, "shot");
  ASSERT_NE(image, nullptr);
  ASSERT_EQ(image->width(), 1280);
  ASSERT_EQ(image->height(), 720);
  // The drawn night sky in the corners, never a placeholder.
  for (auto [x, y] : {std::pair{0, 0}, {1279, 0}, {640, 30}}) {
    // The three channels together must stay below 0.5 out of 3, which only a dark pixel does.
    const eng::Color c = image->GetPixel(x, y);
    EXPECT_LT(c.r + c.g + c.b, 0.5f) << x << "," << y;
  }
  EXPECT_EQ((run.out + run.err).find("placeholder"), std::string::npos) << run.out << run.err;
  // The title sits in the top middle: light letters there.
  int title = 0;
  // Every second pixel in both directions: 60 rows of 360 make 21,600 samples, so the 500 wanted
  // below are a little over 2 percent of them.
  for (int y = 80; y < 200; y += 2) {
    for (int x = 280; x < 1000; x += 2) {
      const eng::Color c = image->GetPixel(x, y);
      title += (c.r > 0.7f && c.g > 0.7f && c.b > 0.7f) ? 1 : 0;
    }
  }
  EXPECT_GT(title, 500);
  // No begin button before the server has answered.
  EXPECT_FALSE(Near(image->GetPixel(500, 420), WELCOME_BEGIN_COLOR, 0.08f));
  EXPECT_TRUE(fs::is_directory(data));
  // With --data-dir given, nothing may appear in the default place, which the environment has put
  // under xdg.
  EXPECT_FALSE(fs::exists(mTemp / "xdg" / "zombie-survival"));
}

// Both the unknown option and the usage belong on the error output, whereas --help prints its
// usage on the standard output.
TEST_F(GameLaunchTest, BadCommandLineExitsTwoWithUsage) {
  const RunResult run = Run({"--headless", "--frobnicate"});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find("--frobnicate"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("--headless"), std::string::npos) << "usage expected: " << run.err;
}

TEST_F(GameLaunchTest, HelpPrintsUsageAndExitsZero) {
  const RunResult run = Run({"--help"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_NE(run.out.find("--screenshot"), std::string::npos) << run.out;
}

// The frame budget is far beyond what the script needs. The screenshot is checked because a run
// ended by its script still has to write it.
TEST_F(GameLaunchTest, ScriptedQuitEndsTheRunBeforeTheFrameBudget) {
  const fs::path script = mTemp / "quit.txt";
  std::ofstream(script) << "# leave at once\n3 key Escape\n4 quit\n";
  const fs::path shot = mTemp / "shot.png";
  const RunResult run = Run({"--headless", "--frames", "100000", "--script", script.string(), "--screenshot",
                             shot.string(), "--data-dir", (mTemp / "data").string()});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(fs::exists(shot));
}

TEST_F(GameLaunchTest, BadScriptExitsTwoNamingTheLine) {
  const fs::path script = mTemp / "bad.txt";
  std::ofstream(script) << "0 tap 10 10\n5 teleport 1 2\n";
  const RunResult run =
      Run({"--headless", "--frames", "5", "--script", script.string(), "--data-dir", (mTemp / "data").string()});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find("bad.txt:2: unknown action \"teleport\""), std::string::npos) << run.err;
}

TEST_F(GameLaunchTest, UnwritableScreenshotExitsFour) {
  // The folder "missing" is never created, so the picture can't be written there. Exit code 4
  // tells this apart from a bad command line (2) and a missing display (3).
  const RunResult run = Run({"--headless", "--frames", "2", "--screenshot", (mTemp / "missing" / "shot.png").string(),
                             "--data-dir", (mTemp / "data").string()});
  EXPECT_EQ(run.exitCode, 4);
  EXPECT_NE(run.err.find("shot.png"), std::string::npos) << run.err;
}

TEST_F(GameLaunchTest, WindowWithoutADisplayExitsThreeWithAdvice) {
  // The empty values unset both display variables, and naming x11 keeps SDL from falling back to a
  // driver that works without a display.
  const RunResult run = Run({"--frames", "2", "--data-dir", (mTemp / "data").string()},
                            {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"SDL_VIDEODRIVER", "x11"}});
  EXPECT_EQ(run.exitCode, 3);
  EXPECT_NE(run.err.find("No display available: run with --headless, or use scripts/play which handles this"),
            std::string::npos)
      << run.err;
}

namespace {

// The game binary against the real game-server, as scripts/play runs them:
// the server keeps its certificate in the game's data folder, where the game
// looks for it.
class GameServerLaunchTest : public GameLaunchTest {
 protected:
  // The base class goes first because it creates mTemp. The server's folder lies under the same
  // "data" that RunAgainstServer passes to the game.
  void SetUp() override {
    GameLaunchTest::SetUp();
    const std::optional<std::string> failed = mServer.Start(mTemp / "data" / "server");
    ASSERT_FALSE(failed) << *failed;
  }
  void TearDown() override {
    // The server is stopped before its data folder is removed, as it may still be writing there.
    mServer.Stop();
    GameLaunchTest::TearDown();
  }

  // Runs the game headless against mServer with a picture at the end. An empty script leaves out
  // --script; `extra` holds further command line options, and `env` works as in Run.
  RunResult RunAgainstServer(int frames, const std::string& script, const fs::path& shot,
                             const std::map<std::string, std::string>& env = {},
                             const std::vector<std::string>& extra = {}) {
    std::vector<std::string> args{"--headless", "--frames", std::to_string(frames), "--data-dir",
                                  (mTemp / "data").string(), "--server", mServer.gameUrl(), "--screenshot",
                                  shot.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    if (!script.empty()) {
      const fs::path file = mTemp / "script.txt";
      std::ofstream(file) << script;
      args.insert(args.end(), {"--script", file.string()});
    }
    return Run(args, env);
  }

  // The position counts through the standard output and then the error output, so it says nothing
  // about the order in time between the two. The tests compare it only with npos.
  static size_t Find(const RunResult& run, const std::string& line) { return (run.out + run.err).find(line); }

  e2e::GameServerProcess mServer;
};

// Frames enough for the whole start-up chain against a server under the sanitizers.
constexpr int CHAIN_FRAMES = 1500;
// A point on the begin button in the 1280 by 720 picture, used both for tapping it and as the base
// for sampling its colour.
constexpr int BEGIN_X = 640;
constexpr int BEGIN_Y = 420;
// The OK of the notice a brand-new player sees after the login, over the begin button.
constexpr int WARNING_OK_X = 640;
constexpr int WARNING_OK_Y = 560;

// Taps on the notice's OK every 15 frames from frame `from` to `to`, each
// followed after 7 frames by `then` (a tap line without its frame) when given.
std::string TapsClosingTheWarning(int from, int to, const std::string& then = "") {
  std::string script;
  // With from 30 and a `then`, the taps on OK come at 30, 45, 60 and the others at 37, 52, 67, so
  // the script's frames keep rising. `to` itself is left out.
  for (int frame = from; frame < to; frame += 15) {
    script += std::to_string(frame) + " tap " + std::to_string(WARNING_OK_X) + " " + std::to_string(WARNING_OK_Y) + "\n";
    if (!then.empty()) script += std::to_string(frame + 7) + " " + then + "\n";
  }
  return script;
}

}  // namespace

// The taps stop at frame 1470, so none falls in the last stretch before the picture is taken.
TEST_F(GameServerLaunchTest, AfterTheLoginTheWelcomeScreenOffersANewGame) {
  const fs::path shot = mTemp / "welcome.png";
  const RunResult run = RunAgainstServer(CHAIN_FRAMES, TapsClosingTheWarning(30, CHAIN_FRAMES - 20), shot);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(Find(run, "[WELCOME] ready: begin"), std::string::npos) << run.out << run.err;
  EXPECT_NE(Find(run, "[SOUND] music Welcome"), std::string::npos) << run.out << run.err;
  EXPECT_EQ(Find(run, "placeholder"), std::string::npos) << run.out << run.err;
  EXPECT_EQ(Find(run, "I18N can't get text"), std::string::npos) << run.out << run.err;
  auto image = eng::Texture::LoadFile(shot, "shot");
  ASSERT_NE(image, nullptr);
  // The begin button's face on both sides of its label.
  EXPECT_TRUE(Near(image->GetPixel(BEGIN_X - 150, BEGIN_Y + 12), WELCOME_BEGIN_COLOR, 0.08f));
  EXPECT_TRUE(Near(image->GetPixel(BEGIN_X + 150, BEGIN_Y + 12), WELCOME_BEGIN_COLOR, 0.08f));
}

// At 0.2 s a frame, 77 s of film take 385 frames, which fit into one of the two extra 400s. The
// taps end before frame 1500, so the remaining 800 frames run without input.
TEST_F(GameServerLaunchTest, BeginStartsOneRunAndTheLoadingSceneHandsOverToTheTutorial) {
  // The player keeps closing the notice and tapping where the begin button appears.
  const std::string script =
      TapsClosingTheWarning(30, CHAIN_FRAMES, "tap " + std::to_string(BEGIN_X) + " " + std::to_string(BEGIN_Y));
  // A new player sees the opening film (77 s at most) first: frames of 0.2 s
  // get through it in fewer frames.
  const RunResult run =
      RunAgainstServer(CHAIN_FRAMES + 400 + 400, script, mTemp / "tutorial.png", {}, {"--fixed-dt", "0.2"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::string log = run.out + run.err;
  const size_t ready = log.find("[WELCOME] ready: begin");
  const size_t start = log.find("[WELCOME] new run of a new player");
  const size_t film = log.find("[CG] the opening film plays");
  const size_t handOver = log.find("[LOADING] hands over to TutorialScene");
  // These checks must stop the test on a missing line: npos is the largest value, so the
  // comparisons below could take it for a line that came late.
  ASSERT_NE(ready, std::string::npos) << log;
  ASSERT_NE(start, std::string::npos) << log;
  ASSERT_NE(film, std::string::npos) << log;
  ASSERT_NE(handOver, std::string::npos) << log;
  EXPECT_LT(ready, start);
  EXPECT_LT(start, film);
  EXPECT_LT(film, handOver);
  // Searching from one past the first match skips that line, and the shortened text finds a second
  // start whatever kind of run it names.
  EXPECT_EQ(log.find("[WELCOME] new run", start + 1), std::string::npos) << "one run start: " << log;
  EXPECT_EQ(log.find("NetworkErrorDialog"), std::string::npos) << log;
}

// LC_ALL takes precedence over LANG; setting both keeps the language of the machine running the
// test out of it. The checks for missing texts and images then apply to the Chinese ones.
TEST_F(GameServerLaunchTest, OnAChineseSystemTheWelcomeScreenHasEveryTextInChinese) {
  const fs::path shot = mTemp / "welcome-zh.png";
  const RunResult run = RunAgainstServer(CHAIN_FRAMES, TapsClosingTheWarning(30, CHAIN_FRAMES - 20), shot,
                                         {{"LC_ALL", "zh_CN.UTF-8"}, {"LANG", "zh_CN.UTF-8"}});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(Find(run, "Init set language to chinese"), std::string::npos) << run.out << run.err;
  EXPECT_NE(Find(run, "[WELCOME] ready: begin"), std::string::npos) << run.out << run.err;
  EXPECT_EQ(Find(run, "I18N can't get text"), std::string::npos) << run.out << run.err;
  EXPECT_EQ(Find(run, "Can't find I18N img"), std::string::npos) << run.out << run.err;
  auto image = eng::Texture::LoadFile(shot, "shot");
  ASSERT_NE(image, nullptr);
  EXPECT_TRUE(Near(image->GetPixel(BEGIN_X - 150, BEGIN_Y + 12), WELCOME_BEGIN_COLOR, 0.08f));
}
