// A frame is drawn only when its picture differs from the one last drawn:
// the frame's drawing list is compared with the last. Nothing changing (time
// passing included) draws nothing; every kind of change that shows draws once,
// and what keeps moving (an animator, live particles) draws every frame.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/app/SceneManager.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/RedrawGate.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Texture2D.h"
#include "tests/engine/render_fixture.h"

namespace {

using engine::GameObject;

// Grows its object through the state, as an opening popup does.
class Grow : public engine::StateMachineBehaviour {
public:
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info,
                       int) override {
        float s = 1 + std::min(info.normalizedTime, 1.0f);
        animator.gameObject()->transform()->localScale = {s, s, 1};
    }
};

class RenderRedrawTest : public tofflins::test::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        picture = ImageBox("Picture", {300, 900}, {200, 200});
        image = picture->GetComponent<engine::ui::Image>();
        texture = engine::ui::Texture2D::Create("Pixels", 4, 4);
        texture->AllocatePixels();
        image->sprite = engine::ui::Sprite::Create(texture, {0, 0, 4, 4});
        label = Box("Label", {540, 400}, {600, 100})->AddComponent<engine::ui::Text>();
        label->text = "Hello";
        label->fontSize = 60;
        EXPECT_TRUE(Drawn());  // the first frame always is
    }

    // Steps a frame, builds its drawing at this size, and says whether it must be drawn.
    bool Drawn(int width = kWidth, int height = kHeight) {
        StepFrames(1);
        renderer.Build(list, width, height);
        return gate.Offer(list);
    }

    GameObject* picture = nullptr;
    engine::ui::Image* image = nullptr;
    engine::ui::Text* label = nullptr;
    std::shared_ptr<engine::ui::Texture2D> texture;
    engine::render::DrawList list;
    engine::render::RedrawGate gate;
};

TEST_F(RenderRedrawTest, AFrameThatShowsWhatTheLastShowedIsNotDrawn) {
    EXPECT_FALSE(Drawn());
    StepSeconds(2);  // time passing changes nothing on screen
    EXPECT_FALSE(Drawn());
    image->color = image->color;  // set to what it was
    EXPECT_FALSE(Drawn());
}

TEST_F(RenderRedrawTest, EveryKindOfChangeThatShowsDrawsOnce) {
    engine::SceneManager::Register(97, "Next", [](engine::Scene& s) {
        GameObject* camera = s.CreateObject("Main Camera");
        camera->tag = "MainCamera";
        camera->AddComponent<engine::Camera>()->backgroundColor = {1, 0, 0, 1};
    });
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"graphic colour",
         [&] {
             image->color = {1, 0.5f, 0, 1};
         }},
        {"texture pixels",
         [&] {
             texture->SetPixel(1, 1, {1, 1, 1, 1});
         }},
        {"sprite", [&] { image->sprite = nullptr; }},
        {"text", [&] { label->text = "Goodbye"; }},
        {"text colour",
         [&] {
             label->color = {0, 0, 1, 1};
         }},
        {"position",
         [&] {
             engine::ui::RectTransform::Of(picture)->SetAnchoredPosition({320, 900});
         }},
        {"rotation", [&] { picture->transform()->localRotation = 30; }},
        {"size",
         [&] {
             engine::ui::RectTransform::Of(picture)->SetSizeDelta({250, 200});
         }},
        {"canvas group", [&] { picture->AddComponent<engine::ui::CanvasGroup>()->alpha = 0.5f; }},
        {"active flag", [&] { picture->SetActive(false); }},
        {"active again", [&] { picture->SetActive(true); }},
        {"enabled flag", [&] { label->SetEnabled(false); }},
        {"scene load (last: it replaces the scene)", [&] { LoadScene(97); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(Drawn());
        c.change();
        EXPECT_TRUE(Drawn());
        EXPECT_FALSE(Drawn());
    }
}

TEST_F(RenderRedrawTest, AResizeOrAnExposedWindowDraws) {
    EXPECT_TRUE(Drawn(kWidth * 2, kHeight * 2));
    EXPECT_FALSE(Drawn(kWidth * 2, kHeight * 2));
    gate.Invalidate();  // uncovered: the window lost its picture
    EXPECT_TRUE(Drawn(kWidth * 2, kHeight * 2));
    EXPECT_FALSE(Drawn(kWidth * 2, kHeight * 2));
}

TEST_F(RenderRedrawTest, ARunningAnimatorAndLiveParticlesDrawEveryFrameUntilTheyStop) {
    auto controller = std::make_shared<engine::AnimatorController>("Pop");
    controller->AddState("idle");
    controller->AddState("grow", 0.5f).AddBehaviour<Grow>();
    auto* animator = picture->AddComponent<engine::Animator>();
    animator->SetController(controller);
    StepFrames(1);
    Drawn();
    EXPECT_FALSE(Drawn());
    animator->Play("grow");
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(Drawn()) << "frame " << i;
    StepSeconds(1);  // the state is over: the picture holds still
    Drawn();
    EXPECT_FALSE(Drawn());

    auto* ps = GameObject::Create("Sparkles")->AddComponent<engine::ParticleSystem>();
    ps->playOnAwake = false;
    ps->loop = false;
    ps->duration = 0.1f;
    ps->bursts = {{0, 5}};
    ps->startLifetime = 0.5f;
    ps->startSpeed = 2;
    ps->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);  // none from awake
    StepFrames(1);
    Drawn();
    EXPECT_FALSE(Drawn());
    ps->Play();
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(Drawn()) << "frame " << i;
    StepSeconds(1);  // every particle has died
    Drawn();
    EXPECT_FALSE(Drawn());
}

}  // namespace

namespace {

TEST_F(RenderRedrawTest, WhatMovesHalfAPixelOrLessIsDrawnOnceItHasMovedFurther) {
    // At 270x480 a canvas unit is a quarter of a pixel.
    auto* rt = engine::ui::RectTransform::Of(picture);
    rt->SetAnchoredPosition({301, 900});
    EXPECT_FALSE(Drawn());
    rt->SetAnchoredPosition({302, 900});  // half a pixel from the picture shown
    EXPECT_FALSE(Drawn());
    rt->SetAnchoredPosition({303, 900});
    EXPECT_TRUE(Drawn());
    EXPECT_FALSE(Drawn());

    // A bar filling by a twentieth of a pixel a frame is drawn each time its edge has moved
    // more than half a pixel, and not in between.
    image->type = engine::ui::Image::Type::Filled;
    image->fillMethod = engine::ui::Image::FillMethod::Horizontal;
    image->SetFillAmount(0);
    EXPECT_TRUE(Drawn());
    int drawn = 0;
    for (int frame = 1; frame <= 200; ++frame) {
        image->SetFillAmount(frame * 0.001f);  // the image is 50 pixels wide
        drawn += Drawn() ? 1 : 0;
    }
    EXPECT_GE(drawn, 16);  // 10 pixels of growth, in steps of 0.55 pixels
    EXPECT_LE(drawn, 20);
}

}  // namespace

namespace {

// The window draws again only the changed area of a picture: outside it, the picture drawn
// before must already hold every pixel of the new one.
TEST_F(RenderRedrawTest, OutsideTheChangedAreaTheNewPictureIsTheOneShownBefore) {
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"moved",
         [&] {
             engine::ui::RectTransform::Of(picture)->SetAnchoredPosition({500, 1200});
         }},
        {"recoloured",
         [&] {
             image->color = {0.2f, 0.8f, 0.4f, 1};
         }},
        {"resized",
         [&] {
             engine::ui::RectTransform::Of(picture)->SetSizeDelta({120, 260});
         }},
        // A countdown's next second: the label's own picture, not the screen's.
        {"relabelled", [&] { label->text = "Hullo"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(Drawn());
        engine::Image before = renderer.Render(gate.last());
        c.change();
        ASSERT_TRUE(Drawn());
        ASSERT_TRUE(gate.changed().has_value());
        SDL_Rect area = *gate.changed();
        EXPECT_GT(area.w * area.h, 0);
        EXPECT_LT(area.w * area.h, kWidth * kHeight / 2);  // a part, not the whole
        engine::Image after = renderer.Render(gate.last());
        int differing = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                bool inside =
                    x >= area.x && x < area.x + area.w && y >= area.y && y < area.y + area.h;
                if (!inside && !(before.GetPixel(x, y) == after.GetPixel(x, y))) ++differing;
            }
        EXPECT_EQ(differing, 0);
    }
    // A picture of another shape (a textured graphic more after the flat ones) is new as a
    // whole.
    Box("Another", {700, 1500}, {100, 100})->AddComponent<engine::ui::Image>()->sprite =
        image->sprite;
    ASSERT_TRUE(Drawn());
    EXPECT_FALSE(gate.changed().has_value());
}

}  // namespace
