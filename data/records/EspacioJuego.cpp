/*
 * Converts board colours between bytes and floats, channel by channel.
 */
#include "data/records/EspacioJuego.h"

#include <cmath>

namespace {

uint8_t ToChannel(float value) {
    // NaN becomes 0, and the clamp keeps the final cast within 0 to 255.
    float clamped = std::isnan(value) ? 0.0f : std::fmin(std::fmax(value, 0.0f), 1.0f);
    float scaled = clamped * 255.0f;
    float whole = std::floor(scaled);
    float fraction = scaled - whole;
    // 0.5 scales to 127.5; 127 is odd, so the result is 128.
    if (fraction > 0.5f || (fraction == 0.5f && std::fmod(whole, 2.0f) != 0.0f)) whole += 1.0f;
    return static_cast<uint8_t>(whole);
}

float FromChannel(uint8_t value) {
    return static_cast<float>(value) / 255.0f;
}

}  // namespace

engine::Color EspacioJuego::ToColor(Color32 color) {
    return {FromChannel(color.r), FromChannel(color.g), FromChannel(color.b), FromChannel(color.a)};
}

Color32 EspacioJuego::ToColor32(engine::Color color) {
    return {ToChannel(color.r), ToChannel(color.g), ToChannel(color.b), ToChannel(color.a)};
}
