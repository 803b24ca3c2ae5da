/*
 * Drives a GIF recorder and reports its progress in a text. empezaraCapturar starts the recording
 * and schedules CapturarGif kSeconds later, which asks for the save. The recorder's callbacks, set
 * in Start, only change m_IsSaving, m_Progress and m_LastFile; LateUpdate feeds the frames and
 * turns those fields into messages.
 */
#include "dressup/capture/Record.h"

#include <cmath>
#include <cstdio>

#include "dressup/ui/UIManagerDressUp.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/io/DataFolder.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"

Record::Record() = default;
Record::~Record() = default;

void Record::Mostrar(const std::string& texto) {
    if (textoaMostrar) textoaMostrar->text = texto;
}

void Record::Start() {
    contando = false;
    timer = 0;
    engine::Log::Info(engine::DataFolder::Root().string());
    // Each callback tests this weak pointer before touching a member, as the recorder may answer
    // late.
    auto life = std::weak_ptr<const void>(Lifetime());
    m_Recorder.OnPreProcessingDone = [this, life] {
        if (!life.expired()) m_IsSaving = true;
    };
    m_Recorder.OnFileSaveProgress = [this, life](int, float fraction) {
        if (!life.expired()) m_Progress = fraction * 100;
    };
    m_Recorder.OnFileSaved = [this, life](int, const std::filesystem::path& path) {
        if (life.expired()) return;
        m_LastFile = path.string();
        m_IsSaving = false;
        m_Recorder.Record();
    };
}

void Record::ModoCaptura(bool activo) {
    UIManagerDressUp* shell = UIManagerDressUp::Instance();
    if (!shell) return;
    // The same shell call both enters and leaves the mode, so the current state is checked before
    // each use. If the mode was already on, modoCapturaPropio_ stays false and the recording
    // leaves it on.
    if (activo && !shell->EnModoCaptura()) {
        shell->mostrarParaCaptura();
        modoCapturaPropio_ = true;
    } else if (!activo && modoCapturaPropio_) {
        if (shell->EnModoCaptura()) shell->mostrarParaCaptura();
        modoCapturaPropio_ = false;
    }
}

void Record::empezaraCapturar() {
    // The GIF shows the room as the capture mode does: no menus, no balances.
    ModoCaptura(true);
    m_Recorder.Record();
    Mostrar("Processing GIF, do not touch any button");
    timer = 0;
    contando = true;
    Invoke("CapturarGif", kSeconds, [this] { CapturarGif(); });
}

void Record::CapturarGif() {
    engine::Log::Info("Empezar a capturar");
    contando = false;
    ModoCaptura(false);
    m_Recorder.Save();
    m_Progress = 0;
}

void Record::Update() {
    if (!contando) return;
    timer += static_cast<float>(engine::Time::deltaTime);
    // Rounded, not cut: 3.6 seconds shows 4.
    Mostrar(std::to_string(static_cast<int>(std::nearbyint(timer)) % 60));
}

void Record::LateUpdate() {
    if (m_Recorder.WantsFrame(engine::Time::time)) {
        if (!renderer_) renderer_ = std::make_unique<engine::render::Renderer>();
        // The status line is for the player, not part of the picture.
        engine::ui::Text* status = textoaMostrar.get();
        // Remembers whether the line was enabled, so one that was already off isn't switched on
        // afterwards.
        bool shown = status && status->enabled();
        if (shown) status->SetEnabled(false);
        m_Recorder.AddFrame(renderer_->Render(engine::Screen::width(), engine::Screen::height()),
                            engine::Time::time);
        if (shown) status->SetEnabled(true);
    }
    // What the drawing pass shows: the progress while saving, then the saved message once.
    if (m_IsSaving) {
        char text[32];
        std::snprintf(text, sizeof text, "%.2f%%", m_Progress);
        Mostrar(text);
    }
    // The path doubles as a signal: clearing it shows the message once per file. Pause stops the
    // recording that OnFileSaved started again.
    if (!m_LastFile.empty()) {
        Mostrar("File saved on Gallery, it might take a few minutes to show");
        m_Recorder.Pause();
        m_LastFile.clear();
    }
}
