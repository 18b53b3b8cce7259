/*
 * Checks which addresses openUrl accepts, what a DeviceServices in recording mode keeps of the
 * calls made on it, and that vibrate can be called in real mode. Calls are read back two ways,
 * from the calls() list and through a listener. One test adds the object to an Engine as a system,
 * because quit has to show up in the engine's quitRequested.
 */
#include "engine/services/device_services.h"

#include <gtest/gtest.h>

#include "engine/core/build_table.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"

namespace eng {
namespace {

TEST(DeviceServices, OnlyWebLinksAreOpened) {
    const std::pair<const char*, bool> cases[] = {
        {"https://example.org/privacy", true},
        {"HTTP://example.org", true},
        {"http://", false},
        {"https:///path", false},
        {"market://details?id=x", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.org", false},
        {"https://exa mple.org", false},
        {"https://example.org/\nline", false},
        {"", false},
    };
    for (auto& [url, ok] : cases) {
        // A new object for each address, so calls() holds this one call or nothing.
        DeviceServices d(DeviceServices::Mode::Recording);
        testing::internal::CaptureStderr();
        EXPECT_EQ(d.openUrl(url), ok) << url;
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(d.calls().size(), ok ? 1u : 0u) << url;
        // An accepted address leaves stderr empty; a refused one must write something there.
        EXPECT_EQ(err.empty(), ok) << url << ": " << err;
    }
}

TEST(DeviceServices, RecordingModeRecordsEveryCallAndQuitStopsTheEngine) {
    BuildTable t;
    t.add(0, "one", [](Scene&) {});
    Engine e(std::move(t));
    DeviceServices& d = e.addSystem<DeviceServices>(DeviceServices::Mode::Recording);
    std::vector<std::string> heard;
    d.setListener([&](const DeviceServices::Call& c) { heard.push_back(c.name); });
    d.keepScreenAwake();
    d.setMultiTouch(false);
    EXPECT_FALSE(DeviceServices::multiTouchEnabled());
    d.vibrate();
    d.openUrl("https://example.org");
    EXPECT_FALSE(e.quitRequested());
    d.quit();
    EXPECT_TRUE(e.quitRequested());
    std::vector<std::pair<std::string, std::string>> got;
    for (auto& c : d.calls()) got.emplace_back(c.name, c.argument);
    const std::vector<std::pair<std::string, std::string>> want = {{"keepScreenAwake", ""},
                                                                   {"multiTouch", "off"},
                                                                   {"vibrate", ""},
                                                                   {"openUrl", "https://example.org"},
                                                                   {"quit", ""}};
    EXPECT_EQ(got, want);
    EXPECT_EQ(heard.size(), want.size());
    // The setting is read through a static function, without an object, so it is put back on for
    // tests that run later in the process.
    d.setMultiTouch(true);
}

TEST(DeviceServices, RealVibrateWithoutAMotorDoesNothing) {
    DeviceServices d(DeviceServices::Mode::Real);
    d.vibrate();
    d.vibrate();
    // Real mode keeps its calls as well: two calls, two entries.
    EXPECT_EQ(d.calls().size(), 2u);
}

}  // namespace
}  // namespace eng
