/*
 * Tests how the game is started and scripted, from the parsers up to the whole program. The
 * CommandLine and Script tests call parse() directly and look for a telling piece of the error
 * text. The Runner tests start the real game as a separate process on scratch folders and judge it
 * by exit status, by its output or by a dump of its objects. In the runs here status 0 is a pass,
 * 1 a script that failed while playing, and 2 a run refused because its script or assets could not
 * be used.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "command_line.h"
#include "engine/core/manifest_format.h"
#include "scenarios/game_run.h"
#include "script.h"

namespace {

// One refused command line and a fragment its error must contain. A fragment is enough, so the
// rest of the message can be reworded freely.
struct BadArgs {
    std::vector<std::string> args;
    const char* mentions;
};

TEST(CommandLine, RefusesBadOptionsNamingThem) {
    // The cases cover an unknown option, an option without its value, and values of the wrong form
    // or range. "DE" is here because language codes are matched by case, and "0x720" because a
    // width of zero is refused although it has the right shape.
    const BadArgs cases[] = {
        {{"--fly"}, "unknown option \"--fly\""},
        {{"--seed"}, "--seed needs a value"},
        {{"--seed", "x1"}, "--seed wants a whole number"},
        {{"--size", "1280"}, "--size wants WIDTHxHEIGHT"},
        {{"--size", "0x720"}, "--size wants WIDTHxHEIGHT"},
        {{"--fps", "0"}, "--fps wants a number"},
        {{"--draw-every", "-1"}, "--draw-every wants a whole number"},
        {{"--scene", "-1"}, "--scene wants a build index"},
        {{"--ads", "lots"}, "--ads wants house, none or reward-instant"},
        {{"--lang", "pt"}, "--lang wants en, de, es, fr or it, not \"pt\""},
        {{"--lang", "DE"}, "--lang wants en, de, es, fr or it"},
        {{"--lang"}, "--lang needs a value"},
        {{"--data-dir", ""}, "--data-dir needs a folder"},
        {{"--list-drawn-sizes"}, "--list-drawn-sizes needs a value"},
    };
    for (const auto& c : cases) {
        // A fresh string for each case, so a message left by the one before cannot satisfy the
        // check.
        std::string error;
        EXPECT_FALSE(CommandLine::parse(c.args, error)) << c.args[0];
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
}

TEST(CommandLine, ReadsEveryOption) {
    std::string error;
    // The options are given together in one call, which also shows that none swallows the next:
    // --headless and --scene-report take no value, and the word after each must still be read as
    // an option.
    auto c = CommandLine::parse({"--headless",
                                 "--data-dir",
                                 "d",
                                 "--assets",
                                 "a",
                                 "--seed",
                                 "7",
                                 "--size",
                                 "640x360",
                                 "--fps",
                                 "30",
                                 "--draw-every",
                                 "5",
                                 "--scene",
                                 "4",
                                 "--script",
                                 "s.txt",
                                 "--trace",
                                 "t.jsonl",
                                 "--ads",
                                 "none",
                                 "--lang",
                                 "it",
                                 "--scene-report",
                                 "--list-drawn-sizes",
                                 "drawn.txt"},
                                error);
    // Stops the test here on a failed parse, since the checks below dereference the result.
    ASSERT_TRUE(c) << error;
    EXPECT_TRUE(c->headless);
    EXPECT_EQ(c->dataDir, "d");
    EXPECT_EQ(c->seed, 7u);
    EXPECT_EQ(c->width, 640);
    EXPECT_EQ(c->height, 360);
    EXPECT_EQ(c->fps, 30);
    EXPECT_EQ(c->drawEvery, 5);
    EXPECT_EQ(c->scene, 4);
    EXPECT_EQ(c->ads, "none");
    EXPECT_EQ(c->lang, "it");
    EXPECT_TRUE(c->sceneReport);
    EXPECT_EQ(c->listDrawnSizes, "drawn.txt");
}

TEST(Script, MalformedLinesAreNamed) {
    const std::pair<const char*, const char*> cases[] = {
        {"wait\n", "line 1: wait wants a number of seconds"},
        {"# fine\nwait -1\n", "line 2: wait wants a number of seconds"},
        {"wait 1e300\n", "line 1: wait wants a number of seconds"},
        {"until scene x\n", "until scene wants a build index"},
        {"until active A within\n", "until takes an optional 'within S' only"},
        {"tap 10 x\n", "tap wants NAME or X Y"},
        {"drag a b\n", "drag wants 'NAME to NAME [over S]'"},
        {"key up down\n", "key wants 'left|right down|up'"},
        {"set pref K 4000000000\n", "a stored value is a 32-bit integer"},
        {"expect pref K -4000000000\n", "a stored value is a 32-bit integer"},
        {"expect scene 99999999999\n", "expect scene wants a build index"},
        {"expect active A maybe\n", "expect active wants NAME yes|no"},
        {"expect event\n", "expect event wants one to three names"},
        {"expect event \"Car Drive\n", "line 1: a quote is not closed"},
        {"jump\n", "unknown command \"jump\""},
    };
    for (auto [text, mentions] : cases) {
        std::string error;
        EXPECT_FALSE(Script::parse(text, error)) << text;
        EXPECT_NE(error.find(mentions), std::string::npos) << error;
    }
}

// Two runs of the real game on one data folder: what the first stores, the second reads.
TEST(Runner, StoredSettingsSurviveBetweenRuns) {
    namespace fs = std::filesystem;
    fs::path dir = scenarios::freshFolder("runner");
    std::ofstream(dir / "write.txt") << "set pref RunnerCheck 41\n";
    // The key Untouched is never written, so this line also checks that an unset preference reads
    // as 0.
    std::ofstream(dir / "read.txt") << "expect pref RunnerCheck 41\nexpect pref Untouched 0\n";
    // Both scripts run over the same data folder in separate processes, so the value can only
    // reach the second run through what the first one saved.
    auto play = [&](const char* script) {
        return scenarios::runBinary(scenarios::headlessOver(dir / "data") + " --scene 4 --script '" +
                                    (dir / script).string() + "' 2>&1");
    };
    EXPECT_EQ(play("write.txt"), 0);
    EXPECT_EQ(play("read.txt"), 0);
    fs::remove_all(dir);
}

// Plays the real game with `options` on a script of `lines` that ends by dumping every object, and
// returns the dump (empty when the run failed). Scratch files go to `dir`.
std::string dumpAfter(const std::filesystem::path& dir, const std::string& options,
                      const std::string& lines) {
    const std::filesystem::path script = dir / "script.txt", out = dir / "dump.jsonl";
    // Removes the dump of an earlier call; otherwise a run that fails before dumping would hand
    // back old text as its result.
    std::filesystem::remove(out);
    std::ofstream(script) << lines << "dump " << out.string() << "\n";
    // Headless or windowed is left to the caller's options. The two environment settings keep a
    // windowed run from needing a screen or a sound device.
    const int status =
        scenarios::runBinary(options + " --assets '" RS_ASSETS_DIR "' --data-dir '" +
                                 (dir / "data").string() + "' --script '" + script.string() + "' 2>&1",
                             "SDL_VIDEODRIVER=dummy ALSOFT_DRIVERS=null ");
    // A failed status is recorded but does not stop the helper, so callers must still cope with an
    // empty dump.
    EXPECT_EQ(status, 0) << options << "\n" << lines;
    return scenarios::readAll(out);
}

// The police chase's thieves roam at random speeds, so where everything stands 3 s in shows the seed.
// A window run (on the video driver that shows nothing) given a seed plays exactly as a headless run
// given the same seed.
TEST(Runner, TheSeedIsHonouredInAWindowAsWellAsHeadless) {
    namespace fs = std::filesystem;
    fs::path dir = scenarios::freshFolder("seed");
    const std::string headless5 = dumpAfter(dir, "--headless --scene 2 --seed 5", "wait 3\n");
    const std::string window5 = dumpAfter(dir, "--scene 2 --seed 5", "wait 3\n");
    const std::string headless6 = dumpAfter(dir, "--headless --scene 2 --seed 6", "wait 3\n");
    // Two failed runs would give two empty dumps, which compare equal, so the later comparison
    // means something only once this holds.
    ASSERT_FALSE(headless5.empty());
    // The control: if seeds 5 and 6 gave the same scene, the match between window and headless
    // below would prove nothing.
    EXPECT_NE(headless5, headless6) << "the scene does not show its seed";
    EXPECT_EQ(window5, headless5);
    fs::remove_all(dir);
}

// The arrow keys drive the fire truck: 3 s after the keys of each script, how far it has gone shows
// that `down` presses the key, `up` lets it go, and left and right are not swapped.
TEST(Runner, KeysArePressedDownAndLetGoUp) {
    namespace fs = std::filesystem;
    fs::path dir = scenarios::freshFolder("keys");
    // The keys drive once the pedals are shown, as the pedals do.
    auto truckX = [&](const std::string& keys, const char* from = "until active Throttle\n") {
        const std::string dump = dumpAfter(dir, "--headless --scene 6", from + keys);
        const size_t line = dump.find("{\"path\":\"fireTruck\"");
        // Searching on from the truck's own entry skips the positions of objects dumped before it.
        // If the truck is missing, the search starts at npos and finds nothing, so the one check
        // below covers both failures.
        const size_t at = dump.find("\"position\":[", line);
        EXPECT_NE(at, std::string::npos) << "no fire truck in the dump";
        // 12 is the length of the text "position":[ with its quotes, so atof starts at the first
        // number, x, and stops at the comma after it.
        return at == std::string::npos ? 0.0 : std::atof(dump.c_str() + at + 12);
    };
    // Each of these runs lasts 3 s after the pedals appear, the tapped one as 1 s held and 2 s
    // released, so the distances can be compared directly. The margin of 5 keeps a small drift
    // from passing as driving.
    const double still = truckX("wait 3\n");
    const double left = truckX("key left down\nwait 3\n");
    const double tapped = truckX("key right down\nwait 1\nkey right up\nwait 2\n");
    const double held = truckX("key right down\nwait 3\n");
    EXPECT_LT(left, still - 5);
    EXPECT_GT(tapped, still + 5);
    EXPECT_GT(held, tapped + 5) << "let go after 1 s, the truck only rolls on";
    // Here the script waits a fixed 0.5 s and not for the pedals, so the key goes down during the
    // opening. The truck must then end where it does with no key at all, within 0.05.
    const double opening = truckX("wait 3\n", "wait 0.5\n");
    EXPECT_NEAR(truckX("key right down\nwait 3\n", "wait 0.5\n"), opening, 0.05)
        << "the keys drove the truck during the opening, before its pedals";
    fs::remove_all(dir);
}

// What cannot be read, written or matched fails the run instead of passing it.
TEST(Runner, UnreadableScriptsUnwritableDumpsAndMismatchedStatesFail) {
    namespace fs = std::filesystem;
    fs::path dir = scenarios::freshFolder("io");
    fs::create_directories(dir / "folder");
    // On Linux /dev/full can be opened but refuses writes as if the disk were full, so this
    // reaches a failure that comes after a successful open.
    std::ofstream(dir / "full.txt") << "dump /dev/full\n";
    // Creates a file with nothing in it; a script without commands is valid and passes.
    std::ofstream(dir / "empty.txt");
    // A bool field is a word: a number never matches it, whatever strtod makes of the word.
    std::ofstream(dir / "bool_as_number.txt") << "expect state ForUI 0\n";
    // The counterpart that must pass: the bool is given as a word, and the number field loading
    // accepts 0 written as 0.0.
    std::ofstream(dir / "bool_and_int.txt") << "expect state ForUI false\nexpect state loading 0.0\n";
    const std::pair<fs::path, int> cases[] = {
        {dir / "folder", 2},    {dir / "missing.txt", 2},        {dir / "full.txt", 1},
        {dir / "empty.txt", 0}, {dir / "bool_as_number.txt", 1}, {dir / "bool_and_int.txt", 0},
    };
    for (const auto& [script, status] : cases) {
        EXPECT_EQ(scenarios::runBinary(scenarios::headlessOver(dir / "data") + " --scene 4 --script '" +
                                       script.string() + "' 2>/dev/null"),
                  status)
            << script;
    }
    fs::remove_all(dir);
}

}  // namespace

namespace {

// The game refuses to start on a broken asset folder and names what is wrong.
TEST(Runner, AMissingOrDamagedAssetStopsStartUpNamingIt) {
    namespace fs = std::filesystem;
    fs::path dir = scenarios::freshFolder("assets");
    // The damage is done to a copy, because the other tests play from the real asset folder.
    fs::copy(RS_ASSETS_DIR, dir / "assets", fs::copy_options::recursive);
    std::ofstream(dir / "one_frame.txt") << "wait 0.1\n";
    auto play = [&]() {
        const int status =
            scenarios::runBinary("--headless --assets '" + (dir / "assets").string() + "' --data-dir '" +
                                 (dir / "data").string() + "' --script '" + (dir / "one_frame.txt").string() +
                                 "' > '" + (dir / "out.txt").string() + "' 2>&1");
        return std::make_pair(status, scenarios::readAll(dir / "out.txt"));
    };
    // The untouched copy must start first; without that, a status of 2 further down could come
    // from the copy itself and not from the damage.
    ASSERT_EQ(play().first, 0);

    // Cuts the picture to its first 100 bytes, so the file is still there but no longer whole.
    fs::resize_file(dir / "assets/art/menu_play_button.png", 100);
    auto [damagedStatus, damaged] = play();
    EXPECT_EQ(damagedStatus, 2);
    EXPECT_NE(damaged.find("damaged asset ui \"menu_play_button\""), std::string::npos) << damaged;

    // A sound damaged to its own size would play as noise.
    fs::copy_file(RS_ASSETS_DIR "/art/menu_play_button.png", dir / "assets/art/menu_play_button.png",
                  fs::copy_options::overwrite_existing);
    {
        // Opening for both reading and writing keeps the contents, and one byte at offset 100 is
        // replaced, so the size stays the same. The inner block closes the file, and so flushes
        // the byte, before the game reads it.
        std::fstream ogg(dir / "assets/sounds/buttonClick.ogg",
                         std::ios::in | std::ios::out | std::ios::binary);
        ogg.seekp(100);
        ogg.put('\x55');
    }
    auto [noiseStatus, noise] = play();
    EXPECT_EQ(noiseStatus, 2);
    EXPECT_NE(noise.find("damaged asset sound \"buttonClick\""), std::string::npos) << noise;

    fs::remove(dir / "assets/sounds/buttonClick.ogg");
    fs::resize_file(dir / "assets/art/menu_play_button.png", 0);
    // The picture is put back whole, so the missing sound is the only thing left to complain
    // about.
    fs::copy_file(RS_ASSETS_DIR "/art/menu_play_button.png", dir / "assets/art/menu_play_button.png",
                  fs::copy_options::overwrite_existing);
    auto [missingStatus, missing] = play();
    EXPECT_EQ(missingStatus, 2);
    EXPECT_NE(missing.find("missing asset sound \"buttonClick\""), std::string::npos) << missing;

    // A whole list the build sealed, that lacks a sound the game plays: an effect, or one language's line.
    fs::copy_file(RS_ASSETS_DIR "/sounds/buttonClick.ogg", dir / "assets/sounds/buttonClick.ogg",
                  fs::copy_options::overwrite_existing);
    // The space at the end makes the match cover the whole name, so a longer name that begins with
    // "yay" would stay in the list.
    for (const char* entry : {"sound yay ", "voice it_52 "}) {
        std::ifstream in(RS_ASSETS_DIR "/manifest.txt");
        std::string lines, line;
        int count = 0;
        while (std::getline(in, line)) {
            // The old end line is dropped along with the chosen entry. seal() gets the remaining
            // lines and their count, so the list is consistent in itself and only its contents
            // fall short.
            if (line.rfind("end ", 0) == 0 || line.rfind(entry, 0) == 0) continue;
            lines += line + "\n";
            ++count;
        }
        in.close();
        std::ofstream(dir / "assets/manifest.txt", std::ios::trunc)
            << eng::ManifestFormat::seal(lines, count);
        auto [lacksStatus, lacks] = play();
        EXPECT_EQ(lacksStatus, 2) << entry;
        // Cuts the name out of the entry: both prefixes take 6 characters with their space, and
        // one more space stands at the end. "sound yay " has 10 characters, so 3 are taken from
        // position 6, which gives "yay"; "voice it_52 " has 12 and gives "it_52".
        const std::string name = std::string(entry).substr(6, std::string(entry).size() - 7);
        EXPECT_NE(lacks.find("lacks the sound \"" + name + "\""), std::string::npos) << lacks;
    }

    // Comes last because the loop above writes the manifest anew for each of its cases.
    fs::remove(dir / "assets/manifest.txt");
    auto [noManifestStatus, noManifest] = play();
    EXPECT_EQ(noManifestStatus, 2);
    EXPECT_NE(noManifest.find("missing asset manifest"), std::string::npos) << noManifest;
    fs::remove_all(dir);
}

}  // namespace
