#pragma once
// Records the screen for 4 seconds as an animated GIF saved to the gallery,
// telling the player how it goes.

#include <memory>
#include <string>

#include "engine/platform/GifRecorder.h"
#include "engine/scene/Component.h"

namespace engine::render {
class Renderer;
}
namespace engine::ui {
class Text;
}

class Record : public engine::Component {
    ENGINE_COMPONENT("Record")
public:
    static constexpr double kSeconds = 4;

    Record();
    ~Record() override;

    engine::GifRecorder m_Recorder;
    float m_Progress = 0;
    std::string m_LastFile;
    bool m_IsSaving = false;
    engine::Ref<engine::ui::Text> textoaMostrar;
    bool contando = false;
    float timer = 0;

    void empezaraCapturar();
    void CapturarGif();

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    void Mostrar(const std::string& texto);
    // Enters the shell's capture mode for the recording, and leaves it after
    // only when the recording entered it.
    void ModoCaptura(bool activo);
    std::unique_ptr<engine::render::Renderer> renderer_;
    bool modoCapturaPropio_ = false;
};
