/*
 * Pushes the bubble at the start and again on each frame that finds it slower than
 * kVelocidadMinima.
 */
#include "games/bubbles/Burbuja.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

void Burbuja::Start() {
    _rigidbody2D = GetComponent<engine::physics::Rigidbody2D>();
    if (!_rigidbody2D) engine::Log::Error("Rigidbody2D no encontrado en " + gameObject()->name);
    Rebotar();
}

void Burbuja::Update() {
    engine::physics::Rigidbody2D* body = _rigidbody2D.get();
    if (body && body->speed() < kVelocidadMinima) Rebotar();
}

// Each axis gets its own value between -5 and 5 by default, so both direction and strength vary.
void Burbuja::Rebotar() {
    float a = engine::Random::Range(fuerzaMinima, fuerzaMaxima);
    float b = engine::Random::Range(fuerzaMinima, fuerzaMaxima);
    if (engine::physics::Rigidbody2D* body = _rigidbody2D.get()) body->AddForce({a, b});
}
