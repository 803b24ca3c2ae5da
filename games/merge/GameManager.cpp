/*
 * Loads the pet pictures, restores the saved board, settles daily login and offline earnings, and
 * makes cats for the board and the album. Start runs these as a fixed chain: the sheet sets the
 * number of levels that the tables and bounds checks use, and the spawner's slot list must be
 * filled before saved cats are placed. ListaGatosActualesEnPantalla holds the levels that feed the
 * income label.
 */
#include "games/merge/GameManager.h"

#include <algorithm>

#include "data/DatabaseManager.h"
#include "data/catalogue/CostoBaseGatosShop.h"
#include "data/catalogue/GananciaBaseGatos.h"
#include "data/smallvalues/Helper.h"
#include "data/smallvalues/ManejadorDatos.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Prefabs.h"
#include "engine/ui/Image.h"
#include "games/merge/MergeBoard.h"
#include "games/merge/MergeUIManager.h"
#include "games/merge/RewardedAdsManager.h"
#include "games/merge/SpawnCatManager.h"
#include "games/merge/UpgradeManager.h"
#include "services/audio/AudioManager.h"
#include "services/neighbours/AdManager.h"
#include "services/progression/DailyTasksManager.h"

namespace {

// Path and level are joined with an underscore: "Sprites/Pet/Pet" and 3 load "Sprites/Pet/Pet_3".
engine::ui::SpritePtr LoadPet(const std::string& path, int level) {
    return engine::render::SpriteLibrary::Load(path + "_" + std::to_string(level));
}

}  // namespace

void GameManager::Start() {
    DatabaseManager& db = DatabaseManager::Instance();
    int highest = std::max(0, db.ObtenerIdGatoMaximo());
    ListaGatosActualesEnPantalla.clear();

    spritesHojaGatos.clear();
    // The scan ends at the first number not listed, so the pictures must be numbered from 0
    // without gaps.
    for (int level = 0;
         engine::render::SpriteLibrary::IsListed(PetsPath + "_" + std::to_string(level)); ++level)
        if (auto sprite = LoadPet(PetsPath, level)) spritesHojaGatos.push_back(sprite);
    spritesGatos.clear();
    for (int level = 0; level <= highest && level < CantidadNiveles(); ++level)
        spritesGatos.push_back(spritesHojaGatos[static_cast<size_t>(level)]);

    // Both tables are sized by the sheet, so it has to be loaded by now.
    GananciaBaseGatos::IniciarGananciaBaseGatos(CantidadNiveles());
    CostoBaseGatosShop::IniciarCostoBaseGatosShop(CantidadNiveles());

    if (SpawnCatManager* spawner = SpawnCatManager::InstanceOrNull()) spawner->BuscarEspacios();
    CargarJuegoGuardado();
    VerificarLoginDiario();

    AdManager* ads = AdManager::InstanceOrNull();
    if (!ManejadorDatos::Instance().mostrarTutorial() && ads && ads->AppJustOpen()) {
        // Lowered first so that offline earnings are paid once per opening of the app, not each
        // time this scene starts.
        ads->AppJustOpen(false);
        CalcularGananciaOffline();
    }
}

engine::GameObject* GameManager::ObtenerGatoPorNumero(int level) {
    if (level < 0 || level >= CantidadNiveles()) {
        engine::Log::Warning("No cat picture for level " + std::to_string(level) +
                             "; the sheet has " + std::to_string(CantidadNiveles()));
        return nullptr;
    }
    // Levels are reached one at a time, but a damaged store may skip some:
    // load every missing picture up to this level.
    while (static_cast<int>(spritesGatos.size()) <= level)
        AgregarGatoAListaSprites(static_cast<int>(spritesGatos.size()));
    engine::Transform* parent = transform()->parent();
    engine::GameObject* cat = engine::Prefabs::Instantiate(gatoPrefab, parent);
    if (!cat) {
        engine::Log::Error("gatoPrefab es NULL :: Asignar en el inspector");
        return nullptr;
    }
    engine::Vector3 at = parent ? parent->position() : transform()->position();
    cat->transform()->SetPosition(at);
    cat->transform()->SetRotation(0);
    if (auto* image = cat->GetComponent<engine::ui::Image>())
        image->sprite = spritesGatos[static_cast<size_t>(level)];
    // ItemsGato reads the level back out of this name, so the prefix must not contain digits.
    cat->name = merge::kCatNamePrefix + std::to_string(level);
    return cat;
}

// Appends without looking at the index, so level must equal the current size of spritesGatos. A
// missing picture is stored as null, which keeps the indices aligned and lets the loading loop in
// ObtenerGatoPorNumero end.
void GameManager::AgregarGatoAListaSprites(int level) {
    engine::ui::SpritePtr sprite = LoadPet(PetsPath, level);
    if (!sprite && level < CantidadNiveles()) sprite = spritesHojaGatos[static_cast<size_t>(level)];
    spritesGatos.push_back(sprite);
}

void GameManager::actualizarListaIndiceGatos() {
    DatabaseManager& db = DatabaseManager::Instance();
    double sum = 0;
    // Cats of the same level each count: two gaining 30 and one gaining 60 sum to 120, and 40 is
    // shown per second.
    for (int level : ListaGatosActualesEnPantalla) sum += db.ObtenerGananciaGatoById(level);
    if (MergeUIManager* ui = MergeUIManager::Current(); ui && ui->CoinsPerSecondText)
        ui->CoinsPerSecondText->text = Helper::BigNumberAbbreviation(sum / 3, 2) + "/s";
}

void GameManager::CargarJuegoGuardado() {
    std::vector<GatoMerge> cats = DatabaseManager::Instance().ObtenerJuegoMerge();
    if (cats.empty()) {
        engine::Log::Warning("No hay datos guardados para cargar");
        return;
    }
    SpawnCatManager* spawner = SpawnCatManager::InstanceOrNull();
    // One branch is a temporary, so slots is a copy kept alive by the reference, and it is empty
    // without a spawner.
    const auto& slots =
        spawner ? spawner->Espacios : std::vector<engine::Ref<engine::GameObject>>{};
    for (const GatoMerge& saved : cats) {
        int level = saved._numeroGato, position = saved._posicionGato;
        if (level >= CantidadNiveles() || position < 0 ||
            position >= static_cast<int>(slots.size()) || !slots[static_cast<size_t>(position)]) {
            engine::Log::Warning("Saved cat of level " + std::to_string(level) + " in slot " +
                                 std::to_string(position) + " skipped: no such level or slot");
            continue;
        }
        // A negative level gets past the check above and is turned away here with a null cat.
        engine::GameObject* cat = ObtenerGatoPorNumero(level);
        if (!cat) continue;
        engine::GameObject* slot = slots[static_cast<size_t>(position)].get();
        cat->transform()->SetParent(slot->transform());
        cat->transform()->SetPosition(slot->transform()->position());
        // The spawner can't be null here: without one, slots is empty and each saved cat has been
        // skipped.
        spawner->MostrarOcultarItems(cat, level);
        ListaGatosActualesEnPantalla.push_back(level);
    }
    actualizarListaIndiceGatos();
}

std::optional<double> GameManager::MinutosDesdeUltimoLogin() {
    std::optional<std::string> text = ManejadorDatos::Instance().ObtenerFechaUltimoLogin();
    if (!text || text->empty()) return std::nullopt;
    std::optional<engine::DateTime> last = engine::DateTime::TryParseExact(*text, kLoginFormat);
    if (!last) {
        engine::Log::Error("Last login \"" + *text + "\" doesn't read; taken as absent");
        return std::nullopt;
    }
    double minutes = (engine::DateTime::UtcNow() - *last).TotalMinutes();
    return std::max(0.0, minutes);  // a login in the future pays nothing
}

void GameManager::VerificarLoginDiario() {
    std::optional<std::string> text = ManejadorDatos::Instance().ObtenerFechaUltimoLogin();
    // An absent or unreadable date counts as a new day.
    bool newDay = true;
    if (text && !text->empty()) {
        // Elapsed time decides, not the calendar: from 23:00 to 01:00 is two hours, so no new day.
        if (auto last = engine::DateTime::TryParseExact(*text, kLoginFormat))
            newDay = (engine::DateTime::UtcNow() - *last).Days() >= 1;
    }
    if (!newDay) return;
    if (auto* tasks = engine::Object::FindObjectOfType<DailyTasksManager>())
        tasks->SumarUnoDailyTaskById(DailyTasksManager::DAILY_TASK_LOGING);
    else
        DatabaseManager::Instance().SumarUnoDailyTaskByIdByType(
            DailyTasksManager::DAILY_TASK_LOGING, TypeDailyTask::Merge);
}

void GameManager::CalcularGananciaOffline() {
    std::optional<double> minutes = MinutosDesdeUltimoLogin();
    if (!minutes) return;
    DatabaseManager& db = DatabaseManager::Instance();
    double gain = db.ObtenerGananciaGatoById(std::max(0, db.ObtenerIdGatoMaximo()));
    // The cap limits the pay, not the refill test below. With a gain of 10 and 300 minutes away,
    // 10 / 5 * 240 pays 480.
    double m = std::min(*minutes, kOfflineMinutesCap);
    double amount = gain / 5 * m;
    db.ActualizarMonedasJugadorById(CoinType::CatCurrency,
                                    db.ObtenerMonedasJugadorById(CoinType::CatCurrency) + amount);

    AudioManager* audio = AudioManager::Instance();
    // The amount is credited before the offer is made, so it doesn't depend on the answer.
    if (!ManejadorDatos::Instance().mostrarTutorial() && audio && audio->AplicacionSeabrio)
        if (RewardedAdsManager* offers = RewardedAdsManager::InstanceOrNull())
            offers->duplicarGananciaPorAd(amount);

    if (*minutes < kOfflineRefillMinutes) return;
    SpawnCatManager* spawner = SpawnCatManager::InstanceOrNull();
    if (!spawner) return;
    for (int position : db.ObtenerEspaciosjuegoSinGatos()) spawner->SpawnCatWhileOffGame(position);
}
