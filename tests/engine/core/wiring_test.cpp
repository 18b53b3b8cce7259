/*
 * Builds two scenes whose Director lists its required objects through Wiring, then opens both. The
 * complete scene must open without an exception. The incomplete one must throw a WiringError whose
 * text names the scene, the script, its object and both faulty fields. loadScene merely queues a
 * scene, so the error is expected from applyPending.
 */
#include "engine/core/wiring.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/behaviour.h"
#include "engine/core/build_table.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"

namespace eng {
namespace {

class Director : public Behaviour {
  public:
    GameObject* fade = nullptr;
    std::vector<GameObject*> floors;
    GameObject* optionalHint = nullptr;
    bool started = false;

    void listRequired(Wiring& w) const override { w.need("fade", fade).need("floors", floors, 3); }
    void start() override { started = true; }
};

// Scene 0 wires everything but the optional hint; scene 1 also forgets the fade and one floor.
BuildTable table() {
    BuildTable t;
    auto build = [](Scene& s, bool withFade, int floors) {
        GameObject& cam = s.createObject("Main Camera");
        auto& d = cam.addComponent<Director>();
        if (withFade) d.fade = &s.createObject("BackImage");
        // Called with floors = 2, this still makes three entries, two rooms and a null, so the
        // list's size alone does not show the gap.
        for (int i = 0; i < 3; ++i) d.floors.push_back(i < floors ? &s.createObject("Room") : nullptr);
    };
    t.add(0, "Wired", [build](Scene& s) { build(s, true, 3); });
    t.add(1, "Broken", [build](Scene& s) { build(s, false, 2); });
    return t;
}

TEST(SceneWiring, AMissingRequiredObjectStopsTheBuildNamingSceneScriptAndField) {
    Engine e(table());
    ASSERT_TRUE(e.scenes().loadScene(0));
    EXPECT_NO_THROW(e.scenes().applyPending());
    ASSERT_TRUE(e.scenes().loadScene(1));
    try {
        e.scenes().applyPending();
        FAIL() << "a scene without its required objects was opened";
    } catch (const WiringError& err) {
        const std::string what = err.what();
        for (const char* part : {"scene 1", "Broken", "Director", "Main Camera", "fade", "floors"}) {
            EXPECT_NE(what.find(part), std::string::npos) << part << " missing from: " << what;
        }
        EXPECT_EQ(what.find("optionalHint"), std::string::npos) << what;
    }
    // Nothing of the broken scene ran.
    Director* d = e.scenes().active().findObjectOfType<Director>();
    EXPECT_TRUE(d == nullptr || !d->started);
}

}  // namespace
}  // namespace eng
