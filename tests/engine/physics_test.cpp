// The 2D physics module: queries over colliders as they stand, bodies moved by
// Box2D, triggers found by our own pass, contacts delivered after the step,
// and handles that read as gone once their body is destroyed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactHandler.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/AppFixture.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using namespace engine::physics;

constexpr float kStep = 0.02f;

GameObject* Box(const std::string& name, Vector2 at, Vector2 size) {
    GameObject* o = GameObject::Create(name);
    o->transform()->SetPosition({at.x, at.y, 0});
    o->AddComponent<BoxCollider2D>()->size = size;
    return o;
}

GameObject* Circle(const std::string& name, Vector2 at, float radius) {
    GameObject* o = GameObject::Create(name);
    o->transform()->SetPosition({at.x, at.y, 0});
    o->AddComponent<CircleCollider2D>()->radius = radius;
    return o;
}

std::string NameAt(Vector2 p) {
    Collider2D* c = Physics2D::OverlapPoint(p);
    return c ? c->gameObject()->name : "";
}

// Records what its object hears, with where its own object stood then.
class Listener : public engine::Component, public ContactHandler {
    ENGINE_COMPONENT("Tests.Listener")
public:
    std::vector<std::string> heard;
    std::vector<float> xWhenHeard;
    bool destroyOtherOnEnter = false;
    void OnTriggerEnter2D(Collider2D* other) override {
        Note("enter " + other->gameObject()->name);
        if (destroyOtherOnEnter) engine::Object::Destroy(other->gameObject());
    }
    void OnTriggerExit2D(Collider2D* other) override { Note("exit " + other->gameObject()->name); }
    void OnCollisionEnter2D(const Collision2D& c) override {
        Note("hit " + c.collider->gameObject()->name);
    }

private:
    void Note(const std::string& what) {
        heard.push_back(what);
        xWhenHeard.push_back(transform()->position().x);
    }
};

class PhysicsTest : public tofflins::test::AppFixture {
protected:
    void Steps(int n) {
        for (int i = 0; i < n; ++i) PhysicsWorld::Current().Step(kStep);
    }
};

TEST_F(PhysicsTest, PointQueriesSeeShapesAsTheyStandWithEdgesInside) {
    Box("box", {0, 0}, {2, 2});
    Circle("ball", {5, 0}, 1);
    GameObject* off = Box("off", {10, 0}, {2, 2});
    off->GetComponent<BoxCollider2D>()->SetEnabled(false);
    GameObject* hidden = Box("hidden", {-10, 0}, {2, 2});
    hidden->SetActive(false);

    struct Case {
        Vector2 point;
        const char* expected;
    } cases[] = {
        {{0, 0}, "box"},    {{1, 1}, "box"}, {{1.01f, 0}, ""}, {{5.9f, 0}, "ball"},
        {{5.8f, 0.8f}, ""}, {{10, 0}, ""},   {{-10, 0}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NameAt(c.point), c.expected) << c.point.x << "," << c.point.y;

    // Moving an object moves its collider for the next query, no step needed.
    GameObject::Find("box")->transform()->SetPosition({20, 0, 0});
    EXPECT_EQ(NameAt({20.5f, 0.5f}), "box");
    EXPECT_EQ(NameAt({0, 0}), "");
}

TEST_F(PhysicsTest, OverlappingCollidersAnswerTopmostFirstAndZeroRaysArePointQueries) {
    GameObject* slot = Box("slot", {0, 0}, {4, 4});
    Box("cat", {0, 0}, {2, 2});
    EXPECT_EQ(NameAt({0, 0}), "cat");
    EXPECT_EQ(NameAt({1.5f, 1.5f}), "slot");
    ASSERT_EQ(Physics2D::OverlapPointAll({0, 0}).size(), 2u);
    // Drawing order wins over creation: a newer object under the slot...
    GameObject* tucked = Box("tucked", {0, 0}, {1, 1});
    tucked->transform()->SetAsFirstSibling();
    EXPECT_EQ(NameAt({0, 0}), "cat");
    // ...and a child draws above its parent, whenever it came.
    GameObject* badge = Box("badge", {0, 0}, {1, 1});
    badge->transform()->SetParent(slot->transform());
    EXPECT_EQ(NameAt({0, 0}), "cat");
    slot->transform()->SetAsLastSibling();
    EXPECT_EQ(NameAt({0, 0}), "badge");
    EXPECT_EQ(NameAt({1.5f, 1.5f}), "slot");
    engine::Object::Destroy(badge);
    engine::Object::Destroy(tucked);
    slot->transform()->SetAsFirstSibling();
    app().StepFrames(1);

    RaycastHit2D zero = Physics2D::Raycast({0.5f, 0.5f}, {0, 0}, 0);
    ASSERT_TRUE(zero);
    EXPECT_EQ(zero.collider->gameObject()->name, "cat");
    EXPECT_FALSE(Physics2D::Raycast({9, 9}, {0, 0}, 0));

    RaycastHit2D along = Physics2D::Raycast({-10, 0}, {1, 0}, 20);
    ASSERT_TRUE(along);
    EXPECT_EQ(along.collider->gameObject()->name, "slot");
    EXPECT_NEAR(along.distance, 8, 1e-3);
    EXPECT_NEAR(along.normal.x, -1, 1e-4);
    EXPECT_FALSE(Physics2D::Raycast({-10, 0}, {1, 0}, 7.9f));
}

TEST_F(PhysicsTest, CircleOverlapsAndBoundsOfRotatedAndRectColliders) {
    Box("near", {0, 0}, {2, 2});
    Circle("far", {5, 0}, 1);
    auto names = [](const std::vector<Collider2D*>& hits) {
        std::string out;
        for (Collider2D* c : hits) out += c->gameObject()->name + " ";
        return out;
    };
    EXPECT_EQ(names(Physics2D::OverlapCircleAll({3, 0}, 1.1f)), "far ");
    EXPECT_EQ(names(Physics2D::OverlapCircleAll({3, 0}, 2.05f)), "far near ");
    EXPECT_EQ(names(Physics2D::OverlapCircleAll({3, 3}, 0.5f)), "");

    GameObject* turned = Box("turned", {0, 10}, {2, 2});
    turned->transform()->SetRotation(45);
    Bounds2D b = turned->GetComponent<BoxCollider2D>()->bounds();
    EXPECT_NEAR(b.max.x, 1.41421f, 1e-4);
    EXPECT_TRUE(b.Contains({b.max.x, b.min.y, 5}));  // corners count, z is ignored
    EXPECT_FALSE(turned->GetComponent<BoxCollider2D>()->OverlapPoint({0.9f, 10.9f}));

    // On a UI object the box follows the rect, whatever its size says.
    GameObject* ui = GameObject::Create("panel");
    auto* rect = engine::ui::RectTransform::Of(ui);
    rect->SetSizeDelta({300, 100});
    ui->transform()->SetPosition({1000, 0, 0});
    ui->AddComponent<BoxCollider2D>();
    EXPECT_EQ(NameAt({1149, 49}), "panel");
    EXPECT_EQ(NameAt({1151, 0}), "");
}

TEST_F(PhysicsTest, DynamicBodiesFallAndTakeForcesKinematicBodiesGoWhereTheyAreSent) {
    GameObject* falling = Circle("falling", {0, 0}, 0.5f);
    auto* body = falling->AddComponent<Rigidbody2D>();
    Steps(50);  // one second
    EXPECT_NEAR(falling->transform()->position().y, -4.9f, 0.15f);
    EXPECT_NEAR(body->velocity().y, -9.81f, 0.01f);

    GameObject* pushed = Circle("pushed", {0, 20}, 0.5f);
    auto* push = pushed->AddComponent<Rigidbody2D>();
    push->SetGravityScale(0);
    push->SetMass(2);
    for (int i = 0; i < 50; ++i) {
        push->AddForce({1, 0});
        Steps(1);
    }
    EXPECT_NEAR(push->velocity().x, 0.5f, 1e-3);
    EXPECT_NEAR(push->speed(), 0.5f, 1e-3);

    GameObject* mover = Box("mover", {0, 40}, {1, 1});
    auto* kin = mover->AddComponent<Rigidbody2D>();
    kin->SetBodyType(RigidbodyType2D::Kinematic);
    for (Vector2 target : {Vector2{1, 40.5f}, Vector2{3, 41}}) {  // a short move, then a long one
        kin->MovePosition(target);
        Steps(1);
        EXPECT_NEAR(mover->transform()->position().x, target.x, 1e-4);
        EXPECT_NEAR(mover->transform()->position().y, target.y, 1e-4);
    }
    Steps(5);  // a move is one step's worth, not a lasting velocity
    EXPECT_NEAR(mover->transform()->position().x, 3, 1e-4);
    kin->SetVelocity({0.5f, -0.1f});
    Steps(50);
    EXPECT_NEAR(mover->transform()->position().x, 3.5f, 1e-3);
    EXPECT_NEAR(mover->transform()->position().y, 40.9f, 1e-3);

    // Moving the transform teleports the body.
    falling->transform()->SetPosition({7, 7, 0});
    body->SetVelocity({0, 0});
    Steps(1);
    EXPECT_NEAR(falling->transform()->position().x, 7, 1e-4);
}

TEST_F(PhysicsTest, TriggersEnterAndExitWithoutADynamicBody) {
    // A kinematic item falling through a static trigger: Box2D itself makes no contact here.
    GameObject* floor = Box("despawn", {0, -5}, {10, 1});
    floor->GetComponent<BoxCollider2D>()->isTrigger = true;
    auto* floorEars = floor->AddComponent<Listener>();
    GameObject* item = Circle("item", {0, 0}, 0.5f);
    item->GetComponent<CircleCollider2D>()->isTrigger = true;
    auto* itemBody = item->AddComponent<Rigidbody2D>();
    itemBody->SetBodyType(RigidbodyType2D::Kinematic);
    itemBody->SetVelocity({0, -4});
    auto* itemEars = item->AddComponent<Listener>();

    Steps(100);  // two seconds: down to y = -8, through the floor
    EXPECT_EQ(itemEars->heard, (std::vector<std::string>{"enter despawn", "exit despawn"}));
    EXPECT_EQ(floorEars->heard, (std::vector<std::string>{"enter item", "exit item"}));

    // Two static colliders never meet, trigger or not.
    GameObject* a = Box("a", {50, 0}, {2, 2});
    a->GetComponent<BoxCollider2D>()->isTrigger = true;
    auto* aEars = a->AddComponent<Listener>();
    Box("b", {50, 0}, {2, 2});
    Steps(2);
    EXPECT_TRUE(aEars->heard.empty());
}

TEST_F(PhysicsTest, ContactsArriveAfterTheStepAndMayDestroyWhatTheyTouch) {
    GameObject* cat = Box("cat", {0, 0}, {1, 1});
    auto* catBody = cat->AddComponent<Rigidbody2D>();
    catBody->SetBodyType(RigidbodyType2D::Kinematic);
    catBody->SetVelocity({5, 0});  // 0.1 per step
    auto* ears = cat->AddComponent<Listener>();
    ears->destroyOtherOnEnter = true;
    GameObject* coin = Circle("coin", {0.65f, 0}, 0.1f);
    coin->GetComponent<CircleCollider2D>()->isTrigger = true;

    Steps(1);
    ASSERT_EQ(ears->heard, std::vector<std::string>{"enter coin"});
    EXPECT_NEAR(ears->xWhenHeard[0], 0.1f, 1e-4);  // the step had already moved the cat
    app().StepFrames(1);                           // the destroy lands at the end of the frame
    Steps(3);
    EXPECT_EQ(ears->heard, std::vector<std::string>{"enter coin"});  // no exit naming a gone object
    EXPECT_EQ(Physics2D::OverlapPointAll({0.7f, 0}).size(), 1u);     // the cat alone

    // Solid contacts come from Box2D: a ball dropped on a floor hits it once and stays on it.
    GameObject* ground = Box("ground", {0, -20}, {10, 1});
    (void)ground;
    GameObject* ball = Circle("ball", {0, -18}, 0.5f);
    ball->AddComponent<Rigidbody2D>();
    auto* ballEars = ball->AddComponent<Listener>();
    Steps(100);
    EXPECT_EQ(ballEars->heard, std::vector<std::string>{"hit ground"});
    EXPECT_NEAR(ball->transform()->position().y, -19, 0.05f);
}

TEST_F(PhysicsTest, HandlesOfDestroyedBodiesReadAsGone) {
    GameObject* first = Circle("first", {0, 0}, 0.5f);
    BodyHandle old = first->AddComponent<Rigidbody2D>()->handle();
    ASSERT_TRUE(Physics2D::IsAlive(old));
    EXPECT_EQ(PhysicsWorld::Current().BodyOwner(old), first->GetComponent<Rigidbody2D>());

    engine::Object::Destroy(first);
    app().StepFrames(1);
    EXPECT_FALSE(Physics2D::IsAlive(old));
    EXPECT_EQ(PhysicsWorld::Current().BodyOwner(old), nullptr);
    EXPECT_EQ(NameAt({0, 0}), "");

    // A new body may take the freed slot; the old handle still names nothing.
    BodyHandle fresh = Circle("second", {0, 0}, 0.5f)->AddComponent<Rigidbody2D>()->handle();
    EXPECT_EQ(fresh.index, old.index);
    EXPECT_FALSE(fresh == old);
    EXPECT_TRUE(Physics2D::IsAlive(fresh));
    EXPECT_FALSE(Physics2D::IsAlive(old));
    EXPECT_FALSE(Physics2D::IsAlive(BodyHandle{}));
}

TEST_F(PhysicsTest, TheMainLoopStepsTheWorldOnItsFixedSteps) {
    GameObject* falling = Circle("falling", {0, 0}, 0.5f);
    falling->AddComponent<Rigidbody2D>();
    StepSeconds(1);
    EXPECT_NEAR(falling->transform()->position().y, -4.9f, 0.2f);
}

}  // namespace
