#pragma once
// A small screen (270x480, a quarter of the 1080x1920 reference the canvas is
// laid out in) with a main camera, and helpers that draw a frame and read
// its pixels at canvas points.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "engine/core/Screen.h"
#include "engine/image/Image.h"
#include "engine/image/PngCodec.h"
#include "engine/io/Files.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Camera.h"
#include "tests/engine/ui_fixture.h"

namespace tofflins::test {

class RenderFixture : public UiFixture {
protected:
    static constexpr int kWidth = 270, kHeight = 480;
    static constexpr float kScale = 0.25f;  // screen pixels per canvas unit

    void SetUp() override {
        UiFixture::SetUp();
        engine::Screen::SetSize(kWidth, kHeight);
        auto* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->tag = "MainCamera";
        cameraObject->AddComponent<engine::Camera>()->backgroundColor = {0.2f, 0.4f, 0.6f, 1};
        StepFrames(1);
    }

    engine::Image Frame() {
        StepFrames(1);
        return renderer.Render(kWidth, kHeight);
    }

    // The pixel under a canvas point (reference units, origin bottom-left).
    static engine::Pixel At(const engine::Image& frame, float cx, float cy) {
        return frame.GetPixel(static_cast<int>(std::floor(cx * kScale)),
                              static_cast<int>(std::floor(kHeight - cy * kScale)));
    }

    static engine::Pixel Expected(engine::Color c) {
        auto byte = [](float v) { return static_cast<uint8_t>(std::lround(v * 255)); };
        return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
    }

    static ::testing::AssertionResult Near(engine::Pixel got, engine::Pixel want,
                                           int tolerance = 3) {
        auto off = [&](uint8_t a, uint8_t b) { return std::abs(int(a) - int(b)) > tolerance; };
        if (!off(got.r, want.r) && !off(got.g, want.g) && !off(got.b, want.b) &&
            !off(got.a, want.a))
            return ::testing::AssertionSuccess();
        auto text = [](engine::Pixel p) {
            return std::to_string(p.r) + "," + std::to_string(p.g) + "," + std::to_string(p.b) +
                   "," + std::to_string(p.a);
        };
        return ::testing::AssertionFailure() << "pixel " << text(got) << ", wanted " << text(want);
    }

    engine::Pixel background() const { return Expected({0.2f, 0.4f, 0.6f, 1}); }

    // Pixels inside a canvas rect (centre, size) that are not the background.
    int LitPixels(const engine::Image& frame, engine::Vector2 center, engine::Vector2 size) const {
        int x0 = static_cast<int>((center.x - size.x / 2) * kScale);
        int x1 = static_cast<int>((center.x + size.x / 2) * kScale);
        int y0 = static_cast<int>(kHeight - (center.y + size.y / 2) * kScale);
        int y1 = static_cast<int>(kHeight - (center.y - size.y / 2) * kScale);
        int lit = 0;
        for (int y = std::max(y0, 0); y < std::min(y1, kHeight); ++y)
            for (int x = std::max(x0, 0); x < std::min(x1, kWidth); ++x)
                if (!(frame.GetPixel(x, y) == background())) ++lit;
        return lit;
    }

    engine::render::Renderer renderer;
};

// Sprite Sprites/Test/Pic<i>, as SpriteFolderFixture::WriteNumberedPictures lists it.
inline std::string NumberedPath(int i) {
    return "Sprites/Test/Pic" + std::to_string(i);
}

// Picture i at that size, of its own colours, so a mixed-up decode shows.
inline engine::Image NumberedPicture(int i, int width, int height) {
    engine::Image picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.SetPixel(x, y,
                             {static_cast<uint8_t>(40 * i + x), static_cast<uint8_t>(200 - 7 * y),
                              static_cast<uint8_t>(x * y), 255});
    return picture;
}

// The same screen with a content folder of its own: pictures written under
// Sprites/Test/ and a sprite manifest, read by the sprite library.
class SpriteFolderFixture : public RenderFixture {
protected:
    void TearDown() override {
        engine::Resources::SetRoot({});
        engine::render::SpriteLibrary::Reset();
        RenderFixture::TearDown();
    }

    // Sprites/Test/<name>, as a PNG of `picture` or as these bytes.
    void WritePicture(const std::string& name, const engine::Image& picture) {
        WriteFile(name, engine::PngCodec::Encode(picture).value());
    }
    void WriteFile(const std::string& name, const std::string& bytes) {
        engine::Files::CreateDirectories(content_.path() / "Sprites" / "Test");
        engine::Files::WriteAll(content_.path() / "Sprites" / "Test" / name, bytes);
    }
    // Pictures 0 to count - 1 written as Sprites/Test/pic<i>.png at size(i); returns their
    // listings, each followed by a comma, to begin a manifest's "sprites" with (`sized`:
    // their size listed too).
    std::string WriteNumberedPictures(int count,
                                      const std::function<std::pair<int, int>(int)>& size,
                                      bool sized) {
        std::string listings;
        for (int i = 0; i < count; ++i) {
            auto [w, h] = size(i);
            std::string file = "pic" + std::to_string(i) + ".png";
            WritePicture(file, NumberedPicture(i, w, h));
            listings +=
                "\"" + NumberedPath(i) + "\": {\"file\": \"Sprites/Test/" + file + "\"" +
                (sized ? ", \"size\": [" + std::to_string(w) + ", " + std::to_string(h) + "]"
                       : "") +
                "},";
        }
        return listings;
    }
    // The manifest written and the folder made the content root, the library read afresh.
    void UseManifest(const std::string& manifest) {
        engine::Files::CreateDirectories(content_.path() / "Sprites");
        engine::Files::WriteAll(content_.path() / "Sprites" / "manifest.json", manifest);
        engine::Resources::SetRoot(content_.path());
        engine::render::SpriteLibrary::Reset();
    }

    TempDir content_;
};

}  // namespace tofflins::test
