/*
 * Collects correct taps into a bar and turns each full bar into a counted gift.
 * SumarProgresoRecompenza only adds and redraws; the physics step notices a full bar and calls
 * ContarRegalo, which raises the event, carries the remainder over, rewrites the label and flashes
 * the gift. Because the label's text is the count itself, anything that changes it changes how
 * many gifts the game has earned.
 */
#include "games/bubbles/ProgressBarRecompenza.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "games/bubbles/UIManagerMinijuego.h"
#include "services/audio/AudioManager.h"

void ProgressBarRecompenza::Start() {
    if (!_cantidadRecompenzas)
        engine::Log::Error("_cantidadRecompenzas es NULL :: Asignar en el inspector");
    if (!_mascara) engine::Log::Error("_mascara es NULL :: Asignar en el inspector");
    if (!_relleno) engine::Log::Error("_relleno es NULL :: Asignar en el inspector");
    _valorActual = 0;
    CalcularPorcentajeRelleno();
}

void ProgressBarRecompenza::CalcularPorcentajeRelleno() {
    engine::ui::Image* fill = _relleno.get();
    if (!fill) return;
    float range = static_cast<float>(_valorMaximo - _valorMinimo);
    // With the default range 0 to 10, 3 taps fill 0.3. An empty or reversed range gives 0 instead
    // of dividing by it.
    fill->SetFillAmount(range > 0 ? (_valorActual - _valorMinimo) / range : 0.0f);
}

void ProgressBarRecompenza::SumarProgresoRecompenza(int cantidad) {
    _valorActual += static_cast<float>(cantidad);
    CalcularPorcentajeRelleno();
}

int ProgressBarRecompenza::ObtenerCantidadRecompenzas() const {
    const engine::ui::Text* label = _cantidadRecompenzas.get();
    if (!label) return 0;
    // A label that isn't a number counts as 0, so the next gift writes 1.
    return engine::NumberText::ParseInt32(label->text).value_or(0);
}

void ProgressBarRecompenza::FixedUpdate() {
    // Full or past full: two taps landing between two steps still count
    // their gift, and the remainder carries on toward the next one.
    if (_valorMaximo <= 0 || _valorActual < static_cast<float>(_valorMaximo)) return;
    // At the maximum nothing is subtracted any more, so the bar stays full.
    if (ObtenerCantidadRecompenzas() >= _cantidadRecompenzasMaximas) return;
    ContarRegalo();
}

void ProgressBarRecompenza::ContarRegalo() {
    ThingHappened.Invoke();
    // The fill is left as it is: the bar shows full until the next correct tap.
    _valorActual -= static_cast<float>(_valorMaximo);
    int count = ObtenerCantidadRecompenzas() + 1;
    if (engine::ui::Text* label = _cantidadRecompenzas.get())
        label->text = engine::NumberText::FormatInt(count);
    UIManagerMinijuego* ui = UIManagerMinijuego::Instance();
    if (ui) {
        if (engine::GameObject* gift = ui->AnimRegalo()) gift->SetActive(true);
        if (engine::GameObject* text = ui->TxtRegalo()) text->SetActive(true);
        // Hides the gift and its text again after the flash; it is scheduled only when there is a
        // UI that showed them.
        Invoke("ocultarImgRegalo", kGiftFlashSeconds, [this] { ocultarImgRegalo(); });
    }
    if (AudioManager* audio = AudioManager::Instance()) audio->surprise();
    if (ui && ui->AnimRegalo()) {
        if (auto* source = ui->AnimRegalo()->GetComponent<engine::AudioSource>()) source->Play();
    }
}

void ProgressBarRecompenza::ocultarImgRegalo() {
    UIManagerMinijuego* ui = UIManagerMinijuego::Instance();
    if (!ui) return;
    if (engine::GameObject* gift = ui->AnimRegalo()) gift->SetActive(false);
    if (engine::GameObject* text = ui->TxtRegalo()) text->SetActive(false);
}
