/*
 * Exercises StoredSettings on real files: settings.txt holds the current values, settings.prev the
 * file before it, and settings.tmp the new one while it is being written. Most tests put files in
 * place, construct an instance to load them, check loadResult() and values(), then construct
 * another to see what the first left on disk. No test asks for a save, because set() has written
 * the file by the time it returns. The last test relies on that with writer processes that are
 * killed while they work.
 */
#include "engine/services/stored_settings.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>

namespace eng {
namespace {

namespace fs = std::filesystem;

// Gives each test an empty folder named after the process and the test, and removes it afterwards.
// Its read() hides the system call of that name, so a test that wants the latter writes ::read.
class SettingsFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("rs_settings_" + std::to_string(getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string file(const char* name) const { return (dir_ / name).string(); }
    void put(const char* name, const std::string& bytes) const {
        // The temporary stream closes at the end of the statement, so the bytes are in the file
        // before an instance loads it.
        std::ofstream(file(name), std::ios::binary | std::ios::trunc) << bytes;
    }
    std::string read(const char* name) const {
        std::ifstream in(file(name), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }

    fs::path dir_;
};

TEST_F(SettingsFolder, ValuesAndAwkwardKeysSurviveARestart) {
    // The keys hold characters that a file of key=value lines could take for its own, such as =,
    // line breaks and backslashes. The last key is given its length of 6, since a plain literal
    // would end at the NUL.
    const std::pair<std::string, int32_t> cases[] = {
        {"Volume", 1},        {"Coins", INT32_MAX}, {"c5000", INT32_MIN},  {"a=b", -1},
        {"line\nbreak", 7},   {"back\\slash", 8},   {"x\\=y", 9},          {"", 10},
        {" spaced key ", 11}, {"tab\tcr\r", 12},    {"\xc3\xa9quipe", 13}, {std::string("nul\0in", 6), 14},
    };
    {
        StoredSettings s(dir_.string());
        EXPECT_EQ(s.loadResult(), StoredSettings::LoadResult::Fresh);
        for (auto& [k, v] : cases) s.set(k, v);
        s.set("Volume", 0);  // overwritten
    }
    StoredSettings again(dir_.string());
    EXPECT_EQ(again.loadResult(), StoredSettings::LoadResult::Clean);
    for (auto& [k, v] : cases) EXPECT_EQ(again.get(k), k == "Volume" ? 0 : v) << k;
    EXPECT_EQ(again.get("never written"), 0);
    // A key that was never written also reads 0, so it is this count that shows Volume to be
    // stored as 0 and not dropped.
    EXPECT_EQ(again.values().size(), std::size(cases));
    // The static facade reaches the newest instance.
    StoredSettings::setInt("HouseComplete", 1);
    EXPECT_EQ(again.get("HouseComplete"), 1);
    EXPECT_EQ(StoredSettings::getInt("Coins"), INT32_MAX);
}

TEST_F(SettingsFolder, InMemoryModeTouchesNoFile) {
    StoredSettings s;
    std::vector<std::string> writes;
    s.setWriteListener(
        [&](std::string_view k, int32_t v) { writes.push_back(std::string(k) + "=" + std::to_string(v)); });
    s.set("Music", 1);
    s.set("Music", 1);
    EXPECT_EQ(s.get("Music"), 1);
    EXPECT_FALSE(s.onDisk());
    EXPECT_EQ(writes, (std::vector<std::string>{"Music=1", "Music=1"})) << "every write is reported";
    EXPECT_TRUE(fs::is_empty(dir_));
}

// The file the game would have written for {a:1, b:2, c:3}, and damaged versions of it.
TEST_F(SettingsFolder, DamagedFilesLoadAndKeepWhatIsValid) {
    const std::map<std::string, int32_t, std::less<>> abc = {{"a", 1}, {"b", 2}, {"c", 3}};
    // Differs from abc in each shared key and has one key more, so a loaded value tells which file
    // it came from.
    const std::map<std::string, int32_t, std::less<>> older = {{"a", 5}, {"b", 6}, {"c", 7}, {"old", 4}};
    const std::string good = StoredSettings::serialise(abc);
    std::string flipped = good;
    // Changes the digit after "b=", so the line reads b=9 while its checksum is still that of b=2.
    flipped[flipped.find("b=2") + 2] = '9';
    // A whole line gone, header and count line kept: every line left checks out, only the count tells.
    std::string lineLost = good;
    const size_t lost = lineLost.find("b=2");
    // The + 1 takes the line break too, so no blank line is left to give the loss away.
    lineLost.erase(lost, lineLost.find('\n', lost) + 1 - lost);
    std::string garbage;
    // A fixed seed gives the same 300 bytes on every run.
    std::mt19937 rng(7);
    for (int i = 0; i < 300; ++i) garbage += char(rng());
    auto toCrlf = [](const std::string& text) {
        std::string out;
        for (char ch : text) out += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
        return out;
    };
    const std::string crlf = toCrlf(good), crlfFlipped = toCrlf(flipped);
    struct Case {
        const char* what;
        std::optional<std::string> main;  // nullopt: no file
        bool withPrevious;
        std::map<std::string, int32_t> want;
        StoredSettings::LoadResult result;
    };
    using R = StoredSettings::LoadResult;
    // A whole settings.txt is used alone, so "old" stays out of the first case. Once it is
    // damaged, its valid lines win and the previous copy fills in the rest: with b damaged, a=1
    // and c=3 come from the file, b=6 and old=4 from the copy. The truncated text ends right after
    // "c=", so c is lost as well and comes back as 7 if there is a copy.
    const Case cases[] = {
        {"whole", good, true, {{"a", 1}, {"b", 2}, {"c", 3}}, R::Clean},
        {"missing, no copy", std::nullopt, false, {}, R::Fresh},
        {"missing, previous copy",
         std::nullopt,
         true,
         {{"a", 5}, {"b", 6}, {"c", 7}, {"old", 4}},
         R::Recovered},
        {"empty", std::string(), false, {}, R::Recovered},
        {"garbage", garbage, false, {}, R::Recovered},
        {"garbage, previous copy", garbage, true, {{"a", 5}, {"b", 6}, {"c", 7}, {"old", 4}}, R::Recovered},
        {"truncated in the last line",
         good.substr(0, good.find("c=3") + 2),
         false,
         {{"a", 1}, {"b", 2}},
         R::Recovered},
        {"truncated, previous copy",
         good.substr(0, good.find("c=3") + 2),
         true,
         {{"a", 1}, {"b", 2}, {"c", 7}, {"old", 4}},
         R::Recovered},
        {"one line changed", flipped, false, {{"a", 1}, {"c", 3}}, R::Recovered},
        {"line lost, count kept", lineLost, true, {{"a", 1}, {"b", 6}, {"c", 3}, {"old", 4}}, R::Recovered},
        {"garbage appended", good + "a=99 00000000\n", false, {{"a", 1}, {"b", 2}, {"c", 3}}, R::Recovered},
        {"CR LF line ends", crlf, false, {{"a", 1}, {"b", 2}, {"c", 3}}, R::Clean},
        {"CR LF, one line changed",
         crlfFlipped,
         true,
         {{"a", 1}, {"b", 6}, {"c", 3}, {"old", 4}},
         R::Recovered},
    };
    for (const Case& c : cases) {
        // Starts each case from an empty folder, or the files saved by the case before would be
        // loaded.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        if (c.main) put("settings.txt", *c.main);
        if (c.withPrevious) put("settings.prev", StoredSettings::serialise(older));
        testing::internal::CaptureStderr();
        std::map<std::string, int32_t> got;
        {
            StoredSettings s(dir_.string());
            EXPECT_EQ(s.loadResult(), c.result) << c.what;
            // Copied into a plain std::map, the type of want, so that the two can be compared.
            got.insert(s.values().begin(), s.values().end());
        }
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(got, c.want) << c.what;
        // A recovery reports one line however much was damaged; Clean and Fresh loads report
        // nothing.
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), c.result == R::Recovered ? 1 : 0)
            << c.what << ": " << err;
        // What was recovered is written back whole.
        StoredSettings again(dir_.string());
        // Not a test for Clean, because the case that began without files may load as Fresh again.
        EXPECT_NE(again.loadResult(), R::Recovered) << c.what;
        const std::map<std::string, int32_t> reread(again.values().begin(), again.values().end());
        EXPECT_EQ(reread, c.want) << c.what;
    }
}

TEST_F(SettingsFolder, EachWriteKeepsThePreviousFile) {
    StoredSettings s(dir_.string());
    s.set("a", 1);
    s.set("a", 2);
    // The second save moved the file with a=1 here instead of overwriting it; s is still alive, so
    // neither file waits for its destructor.
    EXPECT_EQ(read("settings.prev"), StoredSettings::serialise({{"a", 1}}));
    EXPECT_EQ(read("settings.txt"), StoredSettings::serialise({{"a", 2}}));
}

// Whatever stands in the place of one of the three files (a folder, a pipe, a link), saving goes on,
// the good previous copy survives, and nothing put there is lost.
TEST_F(SettingsFolder, NoFileInTheWayWedgesSaving) {
    const std::string older = StoredSettings::serialise({{"a", 5}, {"old", 4}});
    // Lies beside dir_, not in it, so the link really leads out of the folder. TearDown does not
    // remove it, hence the removal at the end of the test.
    const fs::path outside = dir_.string() + "_outside";
    struct Case {
        const char* what;
        const char* name;  // what stands in the way
        enum { EmptyFolder, Folder, Pipe, Link } form;
        bool currentFile;  // a good settings.txt ({a:1}) beside it
    };
    const Case cases[] = {
        {"empty folder as the previous copy", "settings.prev", Case::EmptyFolder, true},
        {"folder as the previous copy", "settings.prev", Case::Folder, true},
        {"folder as the new file", "settings.tmp", Case::Folder, true},
        {"pipe as the new file", "settings.tmp", Case::Pipe, true},
        {"link out of the folder as the new file", "settings.tmp", Case::Link, true},
        {"folder as the current file", "settings.txt", Case::Folder, false},
        {"empty folder as the current file", "settings.txt", Case::EmptyFolder, false},
        {"pipe as the current file", "settings.txt", Case::Pipe, false},
    };
    alarm(60);  // a pipe opened the wrong way blocks for good
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir_);
        fs::remove_all(outside);
        fs::create_directories(dir_);
        std::ofstream(outside) << "not the game's";
        if (c.currentFile) put("settings.txt", StoredSettings::serialise({{"a", 1}}));
        // A good previous copy is there in each case but those where the obstacle has taken its
        // name.
        if (std::string(c.name) != "settings.prev") put("settings.prev", older);
        const fs::path in = dir_ / c.name;
        switch (c.form) {
            case Case::EmptyFolder:
                fs::create_directory(in);
                break;
            case Case::Folder:
                fs::create_directories(in);
                // Marks the folder as holding something of value; the file must turn up later in
                // the folder that was set aside.
                std::ofstream(in / "kept.txt") << "mine";
                break;
            case Case::Pipe:
                ASSERT_EQ(mkfifo(in.c_str(), 0644), 0);
                break;
            case Case::Link:
                fs::create_symlink(outside, in);
                break;
        }
        // What must load: a=1 from a good settings.txt, otherwise a=5 and old=4 from the previous
        // copy.
        const std::map<std::string, int32_t> before =
            c.currentFile ? std::map<std::string, int32_t>{{"a", 1}}
                          : std::map<std::string, int32_t>{{"a", 5}, {"old", 4}};
        testing::internal::CaptureStderr();
        {
            StoredSettings s(dir_.string());
            const std::map<std::string, int32_t> loaded(s.values().begin(), s.values().end());
            EXPECT_EQ(loaded, before);
            s.set("b", 2);
            // Without a current file the first save must not replace the only good copy.
            if (!c.currentFile) {
                EXPECT_EQ(read("settings.prev"), older);
            }
            // By now the first save has made a good settings.txt, so this one may replace the
            // previous copy.
            s.set("b", 3);
            EXPECT_EQ(s.failedWrites(), 0);
        }
        const std::string err = testing::internal::GetCapturedStderr();
        // Messages about things moved aside may appear; only one that says "cannot" counts as a
        // failure.
        EXPECT_EQ(err.find("cannot"), std::string::npos) << err;
        StoredSettings again(dir_.string());
        EXPECT_EQ(again.loadResult(), StoredSettings::LoadResult::Clean);
        EXPECT_EQ(again.get("b"), 3);
        EXPECT_EQ(again.get("a"), before.at("a"));
        // Even where a folder stood under this name, saving has ended with an ordinary file there.
        EXPECT_TRUE(fs::is_regular_file(dir_ / "settings.prev"));
        std::ifstream stillOutside(outside);
        // In the link case this shows that the save did not write through settings.tmp into the
        // file it pointed to.
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(stillOutside), {}), "not the game's");
        if (c.form == Case::Folder) {
            // A folder in the way is renamed with .aside-1 after its name, contents included.
            std::ifstream kept(dir_ / (std::string(c.name) + ".aside-1") / "kept.txt");
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "mine")
                << "what was there is set aside";
        }
    }
    alarm(0);
    fs::remove_all(outside);
}

TEST_F(SettingsFolder, AFailedSaveNamesTheFileThatFailed) {
    StoredSettings s(dir_.string());
    s.set("a", 1);
    // The folder goes while the game runs: the new file cannot be made.
    fs::remove_all(dir_);
    testing::internal::CaptureStderr();
    s.set("a", 2);
    const std::string err = testing::internal::GetCapturedStderr();
    // The message must give settings.tmp, the file that could not be made, and not settings.txt,
    // which the caller might expect.
    EXPECT_NE(err.find("cannot write " + (dir_ / "settings.tmp").string()), std::string::npos) << err;
    // A failed save does not undo the change in memory.
    EXPECT_EQ(s.get("a"), 2);
}

TEST_F(SettingsFolder, UnwritableFolderKeepsValuesInMemory) {
    StoredSettings s((dir_ / "does-not-exist").string());
    s.set("a", 3);
    EXPECT_EQ(s.get("a"), 3);
    // The missing folder is not created; the values live in memory only, and onDisk() says so.
    EXPECT_FALSE(s.onDisk());
}

// Writers killed with SIGKILL at random moments: every value acknowledged before the kill reads
// back, and the file always loads whole.
TEST_F(SettingsFolder, KilledWritersLoseNothingAcknowledged) {
    // Fixes the delays before the kills, though where in a write each kill lands still varies from
    // run to run.
    std::mt19937 rng(12345);
    int32_t acknowledged = 0;
    long totalWrites = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int round = 0; round < 50; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        // The child never leaves this branch: it ends by _exit or by the kill.
        if (pid == 0) {
            close(fds[0]);
            StoredSettings s(dir_.string());
            // _exit skips the test's teardown, which would delete the folder the parent still
            // uses. Codes 3 and 4 tell the parent whether loading or the pipe failed.
            if (s.loadResult() == StoredSettings::LoadResult::Recovered) _exit(3);
            // Goes on from the value the last round left, so the counter rises through all rounds.
            int32_t n = s.get("counter");
            for (;;) {
                ++n;
                s.set("counter", n);
                // n % 16 gives 16 keys, so with the counter the file grows to 17 entries and then
                // keeps that number.
                s.set("key=" + std::to_string(n % 16) + "\n", n);  // a bigger file, awkward keys
                // Sent only after both calls to set() have returned, so a number in the pipe means
                // that its values must survive the kill.
                if (write(fds[1], &n, sizeof n) != sizeof n) _exit(4);
            }
        }
        // The parent has to give up its own write end, or the read loop below would wait for ever
        // after the child's death instead of seeing the end of the pipe.
        close(fds[1]);
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, 60000)(rng)));
        kill(pid, SIGKILL);
        int32_t n = 0;
        // What the child sent before it died is still in the pipe; the last number read is the
        // highest one acknowledged. If nothing was sent, the value from the round before stands.
        while (::read(fds[0], &n, sizeof n) == sizeof n) {
            acknowledged = n;
            ++totalWrites;
        }
        close(fds[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        // Only a death by signal is right here; a child that ended by itself met one of the
        // failures above.
        ASSERT_TRUE(WIFSIGNALED(status))
            << "round " << round << ": writer exited with " << WEXITSTATUS(status);

        StoredSettings check(dir_.string());
        // Fresh is allowed, since an early kill can come before the first file exists.
        ASSERT_NE(check.loadResult(), StoredSettings::LoadResult::Recovered) << "round " << round;
        // The write in flight at the kill may or may not have landed.
        const int32_t got = check.get("counter");
        // If the kill falls after the counter was saved as 42 but before 42 was sent, the file
        // holds 42 and the parent knows of 41. It can't be further ahead, as 43 is written only
        // after 42 was sent.
        ASSERT_TRUE(got == acknowledged || got == acknowledged + 1)
            << "round " << round << ": read " << got << ", acknowledged " << acknowledged;
        // The next writer starts from what is on disk. If 41 were kept here with 42 on disk, a
        // writer killed right after saving 43 would look two ahead and fail the check.
        acknowledged = got;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Asks for more than one acknowledged write a round on average, as the checks above would also
    // pass if the children were killed before writing anything.
    EXPECT_GT(totalWrites, 50) << "the writers hardly wrote";
    EXPECT_LT(seconds, 10.0);
}

}  // namespace
}  // namespace eng
