/*
 * Builds the scene that UI tests run in and supplies components that record pointer traffic. SetUp
 * makes a canvas object and an event system on top of the app fixture, and the box helpers hang
 * objects below that canvas or a given parent, so they work only once SetUp has run. A derived
 * fixture that overrides SetUp has to call this one first. The probes act on nothing: they list or
 * count the calls that reach them, for a test to compare afterwards.
 */
#pragma once
// A screen-space canvas over the default 1080x1920 screen (one canvas unit =
// one pixel) with an event system, and helpers to place UI boxes on it.

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/AppFixture.h"
#include "tests/support/UiDriver.h"

namespace tofflins::test {

// Records the pointer events it receives, in order ("down", "click", "beginDrag", ...).
class PointerProbe : public engine::Component,
                     public engine::ui::IPointerDownHandler,
                     public engine::ui::IPointerUpHandler,
                     public engine::ui::IPointerClickHandler {
    ENGINE_COMPONENT("Tests.PointerProbe")
public:
    std::vector<std::string> seen;
    void OnPointerDown(engine::ui::PointerEventData&) override { seen.push_back("down"); }
    void OnPointerUp(engine::ui::PointerEventData&) override { seen.push_back("up"); }
    void OnPointerClick(engine::ui::PointerEventData&) override { seen.push_back("click"); }
};

class DragProbe : public engine::Component,
                  public engine::ui::IBeginDragHandler,
                  public engine::ui::IDragHandler,
                  public engine::ui::IEndDragHandler {
    ENGINE_COMPONENT("Tests.DragProbe")
public:
    int begins = 0, drags = 0, ends = 0;
    engine::Vector2 lastPosition;
    void OnBeginDrag(engine::ui::PointerEventData&) override { ++begins; }
    // Keeps the position of the latest drag call only; begin and end leave it alone.
    void OnDrag(engine::ui::PointerEventData& e) override {
        ++drags;
        lastPosition = e.position;
    }
    void OnEndDrag(engine::ui::PointerEventData&) override { ++ends; }
};

class UiFixture : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        canvasObject = engine::GameObject::Create("Canvas");
        canvas = canvasObject->AddComponent<engine::ui::Canvas>();
        canvasObject->AddComponent<engine::ui::CanvasScaler>();
        engine::GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
    }

    // A box whose centre sits at `center` canvas units from the parent's lower-left corner.
    engine::GameObject* Box(const std::string& name, engine::Vector2 center, engine::Vector2 size,
                            engine::GameObject* parent = nullptr) {
        engine::GameObject* o = engine::GameObject::Create(name);
        o->transform()->SetParent((parent ? parent : canvasObject)->transform(), false);
        auto* rt = engine::ui::RectTransform::Of(o);
        // Both anchors sit on the parent's lower-left corner, so the size delta is the whole size
        // and the anchored position is measured from that corner. With a centred pivot, a 100x20
        // box at (100, 100) spans x 50 to 150 and y 90 to 110.
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(center);
        return o;
    }

    // A box with an image that takes touches.
    engine::GameObject* ImageBox(const std::string& name, engine::Vector2 center,
                                 engine::Vector2 size, engine::GameObject* parent = nullptr) {
        engine::GameObject* o = Box(name, center, size, parent);
        o->AddComponent<engine::ui::Image>();
        return o;
    }

    // Looked up on each call rather than kept. selected() needs an event system to be current,
    // since it goes straight through this pointer.
    engine::ui::EventSystem* events() { return engine::ui::EventSystem::current(); }
    engine::GameObject* selected() { return events()->currentSelectedGameObject(); }

    engine::GameObject* canvasObject = nullptr;
    engine::ui::Canvas* canvas = nullptr;
};

}  // namespace tofflins::test
