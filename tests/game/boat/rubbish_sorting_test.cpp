// Scene 13, the sorting: the six slots, a piece on a wrong bin or on open sand, the right bin, two
// pieces on one bin in one frame, pieces of a kind touching each other, the hint copy's flights, and
// the end when every piece is sorted.
#include <cmath>
#include <string>
#include <utility>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/boat/assemble_come.h"
#include "game/boat/trash_drags.h"
#include "game/core/stored_keys.h"
#include "tests/game/spine/game_fixture.h"

namespace {

class SortingTest : public gt::GameTest {
  protected:
    void SetUp() override {
        gt::GameTest::SetUp();
        open(scene::RubbishSorting);
        director = onCamera<assembleCome>();
        ASSERT_NE(director, nullptr);
    }

    eng::GameObject& piece(int k) { return obj("rubbish_" + std::to_string(k)); }
    trashDrags& drag(int k) { return *piece(k).getComponent<trashDrags>(); }
    eng::Collider& bin(const char* kind) {
        return *obj(std::string("bin_") + kind).getComponent<eng::Collider>();
    }
    eng::Vec3 slot(int k) { return director->positions[static_cast<size_t>(k)]->transform().position(); }

    // A finger on piece k, moved to `to` (world) in small steps, held there a moment, let go.
    void dragTo(int k, eng::Vec3 to) {
        auto* input = engine().system<eng::Input>();
        const eng::Vec2 from = eng::Camera::main()->worldToScreen(
            {piece(k).transform().position().x, piece(k).transform().position().y});
        const eng::Vec2 end = eng::Camera::main()->worldToScreen({to.x, to.y});
        input->injectPointer(from.x, from.y, true);
        frames(1);
        for (int step = 1; step <= 20; ++step) {
            const float t = static_cast<float>(step) / 20.0f;
            input->injectPointer(from.x + (end.x - from.x) * t, from.y + (end.y - from.y) * t, true);
            frames(1);
        }
        frames(3);
        input->injectPointer(end.x, end.y, false);
        frames(1);
    }
    // The list is in sidebar order and every piece knows its place in it.
    void expectNumbered() {
        for (size_t k = 0; k < director->items.size(); ++k)
            EXPECT_EQ(director->items[k]->getComponent<trashDrags>()->index, static_cast<int>(k));
    }

    assembleCome* director = nullptr;
};

TEST_F(SortingTest, SixSlotsFillAndTheRestWaitMasked) {
    EXPECT_TRUE(analytics().sent({"TrashPicker_Mode_Started"}));
    EXPECT_EQ(gm().eco, 1);
    EXPECT_EQ(gm().loading, scene::VehicleWash);
    EXPECT_EQ(settings().getInt(keys::firstassem), 1);
    EXPECT_EQ(director->target, 17);
    for (int k = 0; k < assembleCome::kSlots; ++k)
        EXPECT_NEAR(piece(k).transform().position().y, slot(k).y, 1e-4f);
    EXPECT_EQ(piece(6).getComponent<eng::SpriteRenderer>()->maskInteraction(),
              eng::MaskInteraction::VisibleInsideMask);
}

// Dropped on a bin of another kind or on open sand, a piece goes back to where it was pressed.
TEST_F(SortingTest, AWrongBinOrOpenSandSendsThePieceHome) {
    const eng::Vec3 home = piece(1).transform().position();  // a can
    for (eng::Vec3 to : {obj("bin_Bottles").transform().position(), eng::Vec3{3.5f, 1.0f, 0}}) {
        dragTo(1, to);
        EXPECT_FALSE(drag(1).placed);
        run(0.3f);
        EXPECT_NEAR(piece(1).transform().position().x, home.x, 1e-3f);
        EXPECT_NEAR(piece(1).transform().position().y, home.y, 1e-3f);
        EXPECT_EQ(piece(1).getComponent<eng::SpriteRenderer>()->sortingLayer(), "Default");
    }
    EXPECT_EQ(director->counter, 0);
    EXPECT_EQ(playedOn("effectSource", "baskitSound"), 0);
}

// In its bin: the sound, the jump, and the pieces below move up a slot; the first waiting one comes
// out from under the sidebar.
TEST_F(SortingTest, TheRightBinTakesThePieceAndTheSidebarMovesUp) {
    dragTo(1, obj("bin_Cans").transform().position());
    EXPECT_TRUE(drag(1).placed);
    EXPECT_EQ(playedOn("effectSource", "baskitSound"), 1);
    EXPECT_EQ(director->counter, 1);
    EXPECT_EQ(drag(0).collid, 1);
    ASSERT_EQ(director->items.size(), 16u);
    EXPECT_EQ(director->items[1], &piece(2));
    expectNumbered();
    run(0.6f);
    EXPECT_FALSE(piece(1).activeSelf());
    EXPECT_NEAR(piece(2).transform().position().y, slot(1).y, 1e-3f);
    EXPECT_NEAR(piece(6).transform().position().y, slot(5).y, 1e-3f);
    EXPECT_EQ(piece(6).getComponent<eng::SpriteRenderer>()->maskInteraction(), eng::MaskInteraction::None);
    EXPECT_NEAR(piece(7).transform().position().y, -7.5f, 1e-3f);
}

// A second contact (its bin again, on the way in) changes nothing: the list stays whole.
TEST_F(SortingTest, APieceIsSortedOnce) {
    drag(0).onTriggerEnter(bin("Bottles"));
    drag(0).onTriggerEnter(bin("Bottles"));
    EXPECT_EQ(director->counter, 1);
    EXPECT_EQ(director->items.size(), 16u);
    expectNumbered();
}

TEST_F(SortingTest, TwoPiecesOnOneBinInOneFrameAreBothSorted) {
    const eng::Vec3 at = obj("bin_Bottles").transform().position();
    piece(0).transform().setPosition(at);
    piece(3).transform().setPosition(at);
    frames(2);
    EXPECT_TRUE(drag(0).placed);
    EXPECT_TRUE(drag(3).placed);
    EXPECT_EQ(director->counter, 2);
    ASSERT_EQ(director->items.size(), 15u);
    expectNumbered();
    for (eng::GameObject* left : director->items) {
        EXPECT_NE(left, &piece(0));
        EXPECT_NE(left, &piece(3));
    }
}

// Two bottles share a tag; one dragged over the other sorts neither.
TEST_F(SortingTest, PiecesOfAKindDoNotSortEachOther) {
    dragTo(0, piece(3).transform().position());
    EXPECT_FALSE(drag(0).placed);
    EXPECT_FALSE(drag(3).placed);
    EXPECT_EQ(director->counter, 0);
}

// The hint copy flies to the bin while the piece is held, one loop however often it is pressed, and
// it stops when the piece is let go.
TEST_F(SortingTest, TheHintFliesWhileHeldAndStopsOnRelease) {
    auto* input = engine().system<eng::Input>();
    const eng::Vec2 at = eng::Camera::main()->worldToScreen(
        {piece(2).transform().position().x, piece(2).transform().position().y});
    for (int press = 0; press < 3; ++press) {
        input->injectPointer(at.x, at.y, true);
        frames(1);
        input->injectPointer(at.x, at.y, false);
        frames(1);
    }
    input->injectPointer(at.x, at.y, true);
    frames(1);
    EXPECT_TRUE(drag(2).hinting());
    EXPECT_TRUE(isActive("baskHand_Paper"));
    // On its way (1 s of waiting, then a flight of 1 s), then back at the piece.
    const float home = piece(2).transform().position().x;
    const float bin = obj("bin_Paper").transform().position().x;
    run(1.7f);
    EXPECT_GT(piece(2).transform().child(0).position().x, home + 0.5f * (bin - home));
    run(0.4f);
    EXPECT_NEAR(piece(2).transform().child(0).position().x, home, 1e-3f);
    input->injectPointer(at.x, at.y, false);
    frames(1);
    EXPECT_FALSE(drag(2).hinting());
    EXPECT_FALSE(isActive("baskHand_Paper"));
    const eng::Vec3 still = piece(2).transform().child(0).position();
    run(4.0f);
    const eng::Vec3 later = piece(2).transform().child(0).position();
    EXPECT_FLOAT_EQ(later.x, still.x);
    EXPECT_FLOAT_EQ(later.y, still.y);
}

// The sixteenth piece unlocks the helicopter (a child who sorts sixteen and leaves keeps it); the end
// comes with the last piece, seventeen here.
TEST_F(SortingTest, TheSixteenthUnlocksTheHelicopterAndTheLastOpensTheWash) {
    for (int k = 0; k < 15; ++k) drag(k).onTriggerEnter(bin(drag(k).gameObject().tag().c_str()));
    EXPECT_EQ(settings().getInt(keys::HeliUnlock), 0);
    drag(15).onTriggerEnter(bin(drag(15).gameObject().tag().c_str()));
    EXPECT_EQ(settings().getInt(keys::HeliUnlock), 1);
    EXPECT_TRUE(analytics().sent({"TrashPicker_Mode_End"}));
    EXPECT_EQ(playedOn("effectSource2", "yay"), 0);
    run(4.0f);
    EXPECT_EQ(sceneIndex(), scene::RubbishSorting);
    drag(16).onTriggerEnter(bin(drag(16).gameObject().tag().c_str()));
    EXPECT_EQ(playedOn("effectSource2", "yay"), 1);
    EXPECT_EQ(playedOn("effectSource3", "confetWin"), 1);
    EXPECT_FALSE(isActive("hand"));
    run(2.9f);
    EXPECT_FALSE(isActive("hand"));
    EXPECT_EQ(sceneIndex(), scene::RubbishSorting);
    EXPECT_TRUE(runUntilScene(scene::Loading, 0.3f));
    EXPECT_EQ(gm().loading, scene::VehicleWash);
}

// A scene holding fewer pieces ends with its own last one (at sixteen fixed, it never ended).
TEST_F(SortingTest, FewerPiecesEndWithTheirLast) {
    director->items.resize(7);
    director->target = 7;
    for (int k = 0; k < 6; ++k) drag(k).onTriggerEnter(bin(drag(k).gameObject().tag().c_str()));
    EXPECT_EQ(settings().getInt(keys::HeliUnlock), 0);
    drag(6).onTriggerEnter(bin(drag(6).gameObject().tag().c_str()));
    EXPECT_EQ(settings().getInt(keys::HeliUnlock), 1);
    EXPECT_EQ(playedOn("effectSource2", "yay"), 1);
}

// Each piece in a slot lies inside that slot's card, as drawn, at every screen shape the scene is
// built for (the sidebar keeps to the left edge).
TEST_F(SortingTest, EveryWaitingPieceLiesInsideItsSlotsCard) {
    auto* renderer = engine().system<eng::Renderer>();
    for (int k = 0; k < assembleCome::kSlots; ++k) {
        SCOPED_TRACE("slot " + std::to_string(k));
        eng::Rect card{}, drawn{};
        eng::GameObject& slotCard =
            director->positions[static_cast<size_t>(k)]->transform().child(0).gameObject();
        ASSERT_TRUE(renderer->screenRect(slotCard, card));
        ASSERT_TRUE(renderer->screenRect(piece(k), drawn));
        EXPECT_GE(drawn.x, card.x);
        EXPECT_GE(drawn.y, card.y);
        EXPECT_LE(drawn.x + drawn.w, card.x + card.w);
        EXPECT_LE(drawn.y + drawn.h, card.y + card.h);
    }
}

// The hand shows what to drag where: its finger on the top slot's piece, then on that piece's bin;
// once the piece is sorted, the next top piece and its own bin.
TEST_F(SortingTest, TheHandGoesFromTheTopPieceToItsBin) {
    auto fingerNear = [&](const eng::GameObject& target) {
        const eng::Vec3 hand = obj("hand").transform().position();
        const eng::Vec3 at = target.transform().position();
        return std::abs(hand.x - assembleCome::kHandAbove.x - at.x) < 0.2f &&
               std::abs(hand.y - assembleCome::kHandAbove.y - at.y) < 0.2f;
    };
    const float round = 3 * assembleCome::kHandRest + assembleCome::kHandGlide;
    for (auto [k, kind] : {std::pair{0, "Bottles"}, std::pair{1, "Cans"}}) {
        SCOPED_TRACE(kind);
        if (k == 1) drag(0).onTriggerEnter(bin("Bottles"));
        EXPECT_TRUE(runUntil([&] { return isActive("hand") && fingerNear(piece(k)); }, round));
        EXPECT_TRUE(runUntil([&] { return fingerNear(obj(std::string("bin_") + kind)); }, round));
    }
}

// "Drag each piece into the bin of the same colour!" a second in, and again after a while without a
// press.
TEST_F(SortingTest, TheSortingIsSpokenAndSaidAgainWhenTheChildHesitates) {
    run(1.1f);
    EXPECT_EQ(playedOn("effectSource4", std::to_string(assembleCome::kVoice)), 1);
    run(8.0f);
    EXPECT_EQ(playedOn("effectSource4", std::to_string(assembleCome::kVoice)), 2);
}

TEST_F(SortingTest, NothingMovesWhilePaused) {
    const eng::Vec3 home = piece(0).transform().position();
    gm().ForPause = true;
    dragTo(0, obj("bin_Bottles").transform().position());
    gm().ForPause = false;
    EXPECT_FALSE(drag(0).placed);
    EXPECT_NEAR(piece(0).transform().position().y, home.y, 1e-4f);
}

}  // namespace
