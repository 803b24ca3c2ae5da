/*
 * Takes pictures of the screen and turns stored ones back into sprites. A request hides the
 * controls, fills tipo and nombreArchivo and starts the coroutine Capturar, which renders at the
 * end of the frame, crops, encodes as JPG, stores the result according to tipo, puts the controls
 * back and raises an event. The list antes_ joins the two halves: hiding fills it, restoring
 * empties it, and while it holds entries nothing more is hidden. File names in the data folder go
 * through Archivo, for reading and for writing.
 */
#include "dressup/capture/PNGUploader.h"

#include <cmath>

#include "dressup/editor/ControlJuego.h"
#include "engine/core/Log.h"
#include "engine/core/Saturate.h"
#include "engine/core/Screen.h"
#include "engine/image/JpgCodec.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/platform/PictureServices.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"

using engine::Log;

namespace {

float RoundEven(float value) {
    // Follows the current rounding mode, by default ties to even: 2.5 gives 2 and 3.5 gives 4.
    return std::nearbyint(value);
}

}  // namespace

PNGUploader::PNGUploader() = default;
PNGUploader::~PNGUploader() = default;

std::optional<std::filesystem::path> PNGUploader::Archivo(const std::string& name) {
    // One plain file name: no folder parts, nothing that could step outside.
    if (name.empty() || name.find('/') != std::string::npos ||
        name.find('\\') != std::string::npos || name.find('\0') != std::string::npos ||
        name == "." || name == "..")
        return std::nullopt;
    // The resolved path is checked as well as the name: its parent must be the data folder itself,
    // so "Ana" gives Ana.JPG directly under the root and a path that resolves elsewhere gives
    // none.
    auto path = engine::DataFolder::Resolve(name + ".JPG");
    if (!path || path->parent_path() != engine::DataFolder::Root()) return std::nullopt;
    return path;
}

engine::ui::Rect PNGUploader::RectanguloIcono(engine::Vector2 centre, engine::Vector2 frameSize,
                                              engine::Vector2 screen) {
    // Each axis scales on its own from a 1080 x 1920 reference. A 540 x 480 frame on a 720 x 1280
    // screen gives w = 360 and h = 320; centred at (360, 640), its corner is (180, 480).
    float w = frameSize.x / 1080.0f * screen.x;
    float h = frameSize.y / 1920.0f * screen.y;
    return {RoundEven(centre.x - w / 2), RoundEven(centre.y - h / 2), RoundEven(w), RoundEven(h)};
}

engine::ui::SpritePtr PNGUploader::CargarImagen(const std::string& name) {
    auto path = Archivo(name);
    if (!path) return nullptr;
    auto bytes = engine::Files::ReadAll(*path);
    // A file that can't be read returns null with no log here; only bytes that fail to decode are
    // logged below.
    if (!bytes) return nullptr;
    engine::DecodeLimits limits;
    limits.maxWidth = limits.maxHeight = kMaxStoredSide;
    auto decoded = engine::JpgCodec::Decode(*bytes, limits);
    if (!decoded) {
        Log::Error("Couldn't load texture from " + path->string() + ": " + decoded.error());
        return nullptr;
    }
    auto texture = engine::render::SpriteLibrary::TextureFromImage(decoded.value(), name);
    auto sprite = engine::ui::Sprite::Create(
        texture,
        {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())},
        {0, 0});
    sprite->name = name;
    return sprite;
}

void PNGUploader::colocarIcono(engine::ui::Image* image, const std::string& nombrePersonaje) {
    if (!image) return;
    if (engine::ui::SpritePtr icon = CargarImagen(nombrePersonaje)) image->sprite = icon;
}

engine::ui::SpritePtr PNGUploader::cargarFondoPersonaje() {
    return CargarImagen("LoadedFondo");
}

void PNGUploader::Ocultar(std::initializer_list<engine::Ref<engine::GameObject>> controles) {
    // A request while one runs keeps the states noted by the first.
    if (!antes_.empty()) return;
    for (const auto& control : controles) {
        if (!control) continue;
        // The state has to be noted before SetActive(false); read afterwards, each control would
        // count as hidden and none would come back.
        antes_.emplace_back(control, control->activeSelf());
        control->SetActive(false);
    }
}

void PNGUploader::MostrarControles(bool shown) {
    if (!shown) {
        // Ocultar has the same guard, but objetosItems is added outside it. Without this return a
        // second request would note objetosItems again, now as shown, and that later entry would
        // win when the states are put back.
        if (!antes_.empty()) return;
        Ocultar({botones, btnShare, btnCapture, principal, currency_level});
        if (objetosItems) {
            // This one goes the other way: it is switched on for the picture, and its earlier
            // state joins the same list so that it is undone with the rest.
            antes_.emplace_back(objetosItems, objetosItems->activeSelf());
            objetosItems->SetActive(true);
        }
        return;
    }
    // Restores whatever the list holds, so it also serves enviarImagen, which hides fewer
    // controls. With an empty list it does nothing.
    for (auto& [control, estaba] : antes_)
        if (control) control->SetActive(estaba);
    antes_.clear();
}

void PNGUploader::Mostrar(const char* objeto, const std::string& texto) {
    if (engine::GameObject* holder = engine::GameObject::Find(objeto))
        if (auto* text = holder->GetComponent<engine::ui::Text>()) text->text = texto;
}

// Written after the dialog that holds these texts has opened.
void PNGUploader::MostrarSinPermiso() {
    Mostrar("texto1", "NOT PERMISSION FOR THIS");
    Mostrar("texto2", "Go to your settings to set up storage permission");
}

void PNGUploader::RequestPermission() {
    engine::Permissions::Request(engine::Permissions::kStorageWrite, [](bool granted) {
        if (granted)
            Log::Info("We have permission to access fine location!");
        else
            Log::Info("Permission state: Denied");
    });
}

void PNGUploader::capturarImagen(const std::string& tipoCaptura, const std::string& nombreCaptura) {
    using engine::Permissions;
    // An icon is written to the data folder, so it needs no gallery permission. Other kinds stop
    // here before any control is hidden or any field changed.
    if (tipoCaptura != "icon" && !Permissions::IsGranted(Permissions::kGalleryRead)) {
        // Without the gallery the player is told why nothing happens.
        if (!Permissions::IsGranted(Permissions::kStorageWrite)) RequestPermission();
        // The event goes first so that its listeners can open the dialog: Mostrar finds the text
        // objects by name and drops the text when they aren't there.
        if (NoSeGuardoLaCaptura.HasListeners()) NoSeGuardoLaCaptura.Invoke();
        MostrarSinPermiso();
        return;
    }
    MostrarControles(false);
    // Capturar takes no arguments and reads these fields once it resumes, so they are set before
    // it starts.
    tipo = tipoCaptura;
    nombre = nombreArchivo = nombreCaptura;
    StartCoroutine(Capturar());
}

void PNGUploader::enviarImagen() {
    nombreArchivo = "sendFile";
    // Calls Ocultar directly, so btnShare, btnCapture and objetosItems are left as they are.
    Ocultar({botones, principal, currency_level});
    tipo = "send";
    StartCoroutine(Capturar());
}

engine::Image PNGUploader::Pantalla() {
    // The renderer is made on the first capture and kept for later ones.
    if (!renderer_) renderer_ = std::make_unique<engine::render::Renderer>();
    return renderer_->Render(engine::Screen::width(), engine::Screen::height());
}

engine::Routine PNGUploader::Capturar() {
    co_await engine::WaitForEndOfFrame{};
    engine::Image screen = Pantalla();
    engine::ui::Rect area{0, 0, static_cast<float>(screen.width()),
                          static_cast<float>(screen.height())};
    // An icon request without a frame reference keeps the whole screen as its area.
    if (tipo == "icon" && myTrasform) {
        engine::Vector2 centre = engine::ui::RectTransformUtility::WorldToScreenPoint(
            nullptr, myTrasform->transform()->position());
        area = RectanguloIcono(
            centre, myTrasform->size(),
            {static_cast<float>(screen.width()), static_cast<float>(screen.height())});
    }
    // Screen points count from the bottom, picture rows from the top.
    int top = screen.height() - static_cast<int>(area.y + area.height);
    // On a screen 1280 high, an area with y 200 and height 320 ends 520 above the bottom, so top
    // is 760. For the whole screen top is 0.
    engine::Image picture = screen.Cropped(
        static_cast<int>(area.x), top, static_cast<int>(area.width), static_cast<int>(area.height));
    auto jpg = engine::JpgCodec::Encode(picture);
    bool saved = false, sinPermiso = false;
    if (!jpg) {
        Log::Error("Picture " + nombreArchivo + " not encoded: " + jpg.error());
    } else if (tipo == "capture") {
        if (engine::Permissions::IsGranted(engine::Permissions::kStorageWrite)) {
            saved = engine::Gallery::Save(kAlbum, nombreArchivo + ".JPG", jpg.value());
        } else {
            // Only noted here; the message is written at the very end, after NoSeGuardoLaCaptura
            // has reached its listeners.
            sinPermiso = true;
        }
    } else {
        // Icons and pictures to send both come here. A true saved also means that path holds a
        // value, which the share call below relies on when it uses *path.
        auto path = Archivo(nombreArchivo);
        saved = path && engine::Files::WriteAll(*path, jpg.value());
        if (!saved) Log::Error("Picture " + nombreArchivo + " could not be written");
        if (saved && tipo == "send")
            engine::ShareSheet::Open("share", "Here is my character i made with: Tofflins", *path,
                                     "Dress up your plimsey character!");
    }
    // Reached after a failed encoding or write too, so the controls come back in those cases, and
    // before the events, so listeners find them restored.
    MostrarControles(true);
    if (tipo == "icon")
        AvisarPersonajeCapturaGuardada();
    else if (saved)
        AvisarCapturaGuardada();
    else if (NoSeGuardoLaCaptura.HasListeners())
        NoSeGuardoLaCaptura.Invoke();
    if (sinPermiso) MostrarSinPermiso();
}

void PNGUploader::PickImage(int maxSize) {
    // The answer may come after this component is gone. The weak pointer is tested before `this`
    // is used, and a late answer is dropped.
    engine::ImagePick::Pick("Select a PNG image", "image/png",
                            [life = std::weak_ptr<const void>(Lifetime()), this,
                             maxSize](const std::optional<std::filesystem::path>& path) {
                                if (!life.expired()) FondoElegido(path, maxSize);
                            });
}

void PNGUploader::FondoElegido(const std::optional<std::filesystem::path>& path, int maxSize) {
    // No path means nothing was picked: the present background and its file stay as they are.
    if (!path) return;
    Log::Info("Image path: " + path->string());
    auto loaded = engine::ImagePick::Load(*path, maxSize, kMaxStoredSide);
    if (!loaded) {
        Log::Error("Couldn't load texture from " + path->string() + ": " + loaded.error());
        return;
    }
    auto texture = engine::render::SpriteLibrary::TextureFromImage(loaded.value(), "LoadedFondo");
    auto sprite = engine::ui::Sprite::Create(
        texture,
        {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())},
        {0, 0});
    sprite->name = "LoadedFondo";
    if (engine::GameObject* fondo = engine::GameObject::Find("fondo"))
        if (auto* image = fondo->GetComponent<engine::ui::Image>()) image->sprite = sprite;
    // The file is written before ControlJuego receives the name, the same one cargarFondoPersonaje
    // reads back. A failed write is logged and the sprite already on screen remains.
    guardarFondoPersonaje(loaded.value());
    if (engine::GameObject* holder = engine::GameObject::Find("ControlJuego"))
        if (auto* cj = holder->GetComponent<ControlJuego>()) cj->guardarFondo("LoadedFondo");
    Mostrar("TestText", "si se guardo¨?");
}

void PNGUploader::guardarFondoPersonaje(const engine::Image& picture) {
    auto jpg = engine::JpgCodec::Encode(duplicateTexture(picture));
    auto path = Archivo("LoadedFondo");
    // The order of the tests matters: jpg.value() and *path are reached only once both are known
    // to hold something.
    if (!jpg || !path || !engine::Files::WriteAll(*path, jpg.value()))
        Log::Error("The background picture could not be kept");
}

void PNGUploader::PruebaIcono() {
    // Takes the same route as a real icon, including hiding the controls and raising
    // SeGuardoLaCapturaPersonaje at the end.
    capturarImagen("icon", kNombrePrueba);
}

void PNGUploader::CapturaCompleta() {
    if (!kEntornoDeAutor) return;
    auto jpg = engine::JpgCodec::Encode(Pantalla());
    auto path = Archivo("ScreenShot");
    if (jpg && path) engine::Files::WriteAll(*path, jpg.value());
}

void PNGUploader::shareScreen() {
    Log::Info("shareScreen: pictures are shared through the share sheet only");
}

engine::Image PNGUploader::duplicateTexture(const engine::Image& picture) {
    return picture;
}

void PNGUploader::AvisarPersonajeCapturaGuardada() {
    if (SeGuardoLaCapturaPersonaje.HasListeners()) SeGuardoLaCapturaPersonaje.Invoke();
}

void PNGUploader::AvisarCapturaGuardada() {
    if (SeGuardoLaCaptura.HasListeners()) SeGuardoLaCaptura.Invoke();
}
