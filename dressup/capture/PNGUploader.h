#pragma once
// Pictures of the dress-up screen: the icon of a character being saved (a
// crop around the character frame, kept as a file and shown in the lists),
// and the stored pictures read back as sprites. A capture runs over two
// frames: the controls hide in the frame of the request and the picture is
// taken at that frame's end.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/image/Image.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Sprite.h"

namespace engine {
class GameObject;
}
namespace engine::render {
class Renderer;
}
namespace engine::ui {
class RectTransform;
class Image;
}  // namespace engine::ui

class PNGUploader : public engine::Component {
    ENGINE_COMPONENT("PNGUploader")
public:
    // Stored and picked pictures larger than this on a side are refused unread.
    static constexpr int kMaxStoredSide = 4096;

    PNGUploader();
    ~PNGUploader() override;

    engine::Ref<engine::ui::RectTransform> myTrasform;
    engine::Ref<engine::GameObject> botones, principal, currency_level, btnShare, btnCapture;
    engine::Ref<engine::GameObject> objetosItems;
    std::string tipo;
    std::string nombre;
    std::string nombreArchivo;
    engine::Event<> SeGuardoLaCapturaPersonaje;
    engine::Event<> SeGuardoLaCaptura;
    // Raised instead of SeGuardoLaCaptura when a gallery picture was not saved.
    engine::Event<> NoSeGuardoLaCaptura;
    static constexpr const char* kAlbum = "Tofflins";
    // The game runs inside its authoring tools: never for our builds.
    static constexpr bool kEntornoDeAutor = false;
    static constexpr const char* kNombrePrueba = "PruebaIcono";
    static constexpr int kPickMaxSide = 1080;

    void capturarImagen(const std::string& tipoCaptura, const std::string& nombreCaptura);
    void enviarImagen();
    // The icon of a saved character on `image`; a missing or unreadable file leaves it.
    void colocarIcono(engine::ui::Image* image, const std::string& nombrePersonaje);
    void PickImage(int maxSize);
    engine::ui::SpritePtr cargarFondoPersonaje();
    // Keeps a picked background as the file "LoadedFondo".
    void guardarFondoPersonaje(const engine::Image& picture);
    void RequestPermission();
    // An icon capture under a fixed test name (a development button).
    void PruebaIcono();
    // The whole screen kept as "ScreenShot.JPG", only in the authoring environment
    // (never in our builds): a development aid that leaves nothing behind here.
    void CapturaCompleta();
    // The older direct share handed another app a private file by its raw path;
    // pictures are shared through the share sheet only, so this just says so.
    void shareScreen();
    // A copy of a picture the processor can read.
    static engine::Image duplicateTexture(const engine::Image& picture);
    void AvisarPersonajeCapturaGuardada();
    void AvisarCapturaGuardada();

    // The file of a name in the data folder ("<folder>/<name>.JPG"); none for
    // a name that would leave the folder.
    static std::optional<std::filesystem::path> Archivo(const std::string& name);
    // The icon rectangle (bottom-left origin) of a frame of `frameSize` reference units
    // centred at screen point `centre`, on a screen of `screen` pixels.
    static engine::ui::Rect RectanguloIcono(engine::Vector2 centre, engine::Vector2 frameSize,
                                            engine::Vector2 screen);
    // A stored picture as a sprite (pivot bottom-left); none, logged, when it doesn't read.
    static engine::ui::SpritePtr CargarImagen(const std::string& name);

private:
    engine::Routine Capturar();
    void FondoElegido(const std::optional<std::filesystem::path>& path, int maxSize);
    static void Mostrar(const char* objeto, const std::string& texto);
    static void MostrarSinPermiso();
    void MostrarControles(bool shown);
    // Hides these controls for the picture, remembering which were shown.
    void Ocultar(std::initializer_list<engine::Ref<engine::GameObject>> controles);
    engine::Image Pantalla();
    std::unique_ptr<engine::render::Renderer> renderer_;
    // What the running capture changed, put back as it was when it ends: a
    // control hidden on another screen stays hidden.
    std::vector<std::pair<engine::Ref<engine::GameObject>, bool>> antes_;
};
