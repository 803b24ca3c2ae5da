#pragma once
// A per-pixel test in a quad's own fractions (a, b in 0..1), for shapes a
// quad alone can't describe: clock-wipe fills and round dots.

namespace engine::render {

class Shape {
public:
    virtual ~Shape() = default;
    virtual bool Inside(float a, float b) const = 0;
};

// The disc inscribed in the quad.
class DiscShape : public Shape {
public:
    bool Inside(float a, float b) const override {
        float x = a - 0.5f, y = b - 0.5f;
        return x * x + y * y <= 0.25f;
    }
};

}  // namespace engine::render
