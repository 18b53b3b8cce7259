/*
 * Turns the first touch of the sensor into a knock: sound, layer change, launch and a delayed
 * removal. isdone is set at that touch, so further contacts before forDestroy runs return at once.
 */
#include "game/fire/road_obstacle.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/driving/car_controller.h"

void RoadObstacle::start() {
    rb = gameObject().getComponent<eng::Rigidbody2D>();
}

void RoadObstacle::onTriggerEnter(eng::Collider& other) {
    if (!gameObject().getComponent<eng::Collider>() || other.gameObject().name() != "ColliderForinteract" ||
        isdone) {
        return;
    }
    playHitSound();
    isdone = true;
    gameObject().setLayer(kKnockedLayer);
    if (auto* picture = gameObject().getComponent<eng::SpriteRenderer>()) picture->setOrderInLayer(fallOrder);
    if (!rb) rb = gameObject().getComponent<eng::Rigidbody2D>();
    if (rb) {
        // The launch needs a free body: constraints left on would hold it against the velocity set
        // below.
        rb->setConstraints(eng::RigidbodyConstraints2D::None);
        // The car whose sensor it is (the ambulance of the stadium rescue drives the same road).
        CarController* hitter = car;
        if (eng::Transform* body = other.transform().parent()) {
            if (auto* c = body->gameObject().getComponent<CarController>()) hitter = c;
        }
        // Two thirds of the car's speed carries over: 6 gives 4 along x. With no car found it only
        // goes up.
        rb->setVelocity({(hitter ? hitter->speed : 0.0f) / 1.5f, y});
    }
    invoke(&RoadObstacle::forDestroy, 2.0f);
}

void RoadObstacle::forDestroy() {
    gameObject().destroy();
}
