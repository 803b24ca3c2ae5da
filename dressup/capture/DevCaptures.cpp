/*
 * Stores a frame's screen point once a second; both capture calls return at once unless
 * PNGUploader::kEntornoDeAutor is true.
 */
#include "dressup/capture/DevCaptures.h"

#include "dressup/capture/PNGUploader.h"
#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

void PngUploaderCapture::CapturaCompleta() {
    if (!PNGUploader::kEntornoDeAutor) return;
    if (auto* uploader = GetComponent<PNGUploader>()) uploader->CapturaCompleta();
}

void RecuadroPersonaje::Start() {
    engine::Log::Info(engine::DataFolder::Root().string());
    InvokeRepeating("Seguir", 1, 1, [this] {
        // The repeat keeps running and skips its work while whileActive is false or myTrasform is
        // empty, so puntoEnPantalla then holds the last point found.
        if (!whileActive || !myTrasform) return;
        puntoEnPantalla = engine::ui::RectTransformUtility::WorldToScreenPoint(
            nullptr, myTrasform->transform()->position());
    });
}

void RecuadroPersonaje::Capturar() {
    if (!PNGUploader::kEntornoDeAutor) return;
    engine::Log::Info("RecuadroPersonaje: " + nombreArchivo);
}
