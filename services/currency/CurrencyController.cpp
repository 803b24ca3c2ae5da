/*
 * Keeps a working copy of one stored balance in step with a text label. Awake settles which
 * instance stays, Start loads and shows the balance, and both change methods read Wallet again,
 * work on dineroDelJugador, redraw the label and then store the result.
 */
#include "services/currency/CurrencyController.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/NumberText.h"
#include "engine/scene/World.h"
#include "services/currency/Wallet.h"

void CurrencyController::Awake() {
    if (!Registration::Claim(this)) engine::Object::Destroy(gameObject());
}

void CurrencyController::Start() {
    if (Registration::Get() != this) return;  // a duplicate on its way out
    dineroDelJugador = Wallet::Balance(moneda);
    Mostrar();
}

void CurrencyController::AddCurrency(int cantidad) {
    engine::GameObject* animation = coinsAnimacion.get();
    if (animation) {
        if (auto* text = animation->GetComponentInChildren<engine::ui::Text>(true)) {
            text->text = "+" + std::to_string(cantidad);
        }
    }
    dineroDelJugador = Wallet::Balance(moneda) + cantidad;
    Mostrar();
    Wallet::Store(moneda, dineroDelJugador);
    if (animation) {
        if (auto* animator = animation->GetComponent<engine::Animator>()) {
            animator->SetTrigger("aparecer");
        }
    }
}

bool CurrencyController::RemoveCurrency(int cantidad) {
    dineroDelJugador = Wallet::Balance(moneda);
    // A refusal leaves with dineroDelJugador freshly read but the label and the store untouched.
    // With 50 stored, a charge of 80 stops here, while one of 50 passes and leaves 0.
    if (dineroDelJugador < cantidad) return false;
    dineroDelJugador -= cantidad;
    Mostrar();
    Wallet::Store(moneda, dineroDelJugador);
    return true;
}

void CurrencyController::Mostrar() {
    if (engine::ui::Text* text = textoMonedas.get()) {
        text->text = engine::NumberText::FormatDouble(dineroDelJugador);
    }
}
