/*
 * Fills the shop grid with an entry for each level up to the highest reached and handles the
 * purchase of a cat. A click runs BuyCat, which checks the balance, has the spawner place the cat,
 * then takes the money, counts the daily task and raises the stored price before the entry is
 * refreshed. The list index stands for the level, so entries must be added in level order.
 */
#include "games/merge/CatShopManager.h"

#include <algorithm>

#include "data/DatabaseManager.h"
#include "data/smallvalues/Helper.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/Prefabs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/merge/GameManager.h"
#include "games/merge/MergeBoard.h"
#include "games/merge/MergeUIManager.h"
#include "games/merge/SpawnCatManager.h"
#include "services/audio/AudioManager.h"
#include "services/audio/ParticleSystemManager.h"
#include "services/localisation/IDIOMA.h"
#include "services/progression/DailyTasksManager.h"
#include "services/widgets/UIControllerPanelWarning.h"

namespace {
constexpr int kTaskBought = 2;

// Gives null for a null object or too few children, so calls can nest: Child(Child(entry, 2), 0)
// is null if either step is missing.
engine::GameObject* Child(engine::GameObject* o, int index) {
    if (!o || o->transform()->childCount() <= index) return nullptr;
    return o->transform()->GetChild(index)->gameObject();
}

std::string Price(int level) {
    return Helper::BigNumberAbbreviation(DatabaseManager::Instance().ObtenerCostoGatoById(level),
                                         2);
}

void Toast(const std::string& text) {
    if (auto* toast = UIControllerPanelWarning::InstanceOrNull())
        toast->AbrirConfirmacionPanel(text);
}
}  // namespace

// The prefab's children are used by position: 0 holds the picture, 1 the name and 2 the buy
// button, whose own first child shows the price. A missing part is skipped and the rest still
// filled in.
engine::GameObject* CatShopManager::CrearEntrada(int level) {
    GameManager* game = GameManager::InstanceOrNull();
    if (!game || level < 0 || level >= game->CantidadNiveles() || !shopGrid) return nullptr;
    engine::GameObject* entry =
        engine::Prefabs::Instantiate(shopEntryPrefab, shopGrid->transform());
    if (!entry) return nullptr;
    entry->name = "Shop_" + std::to_string(level);
    const auto& sprite = game->spritesHojaGatos[static_cast<size_t>(level)];
    if (auto* image =
            Child(entry, 0) ? Child(entry, 0)->GetComponent<engine::ui::Image>() : nullptr)
        image->sprite = sprite;
    if (auto* name = Child(entry, 1) ? Child(entry, 1)->GetComponent<engine::ui::Text>() : nullptr)
        name->text = IDIOMA::NOMBRES_GATO(level);
    // The level sold is the first number in the sprite's name, so "Pet_7" sells level 7; without a
    // sprite it is the level passed in.
    EnlazarCompra(entry, merge::FirstNumberIn(sprite ? sprite->name : std::to_string(level)));
    if (auto* price = Child(Child(entry, 2), 0)
                          ? Child(Child(entry, 2), 0)->GetComponent<engine::ui::Text>()
                          : nullptr)
        price->text = Price(level);
    return entry;
}

void CatShopManager::EnlazarCompra(engine::GameObject* entry, int level) {
    engine::GameObject* buy = Child(entry, 2);
    auto* button = buy ? buy->GetComponent<engine::ui::Button>() : nullptr;
    if (!button) return;
    // Binding again replaces the old listener. ActualizarGatoTienda rebinds after a purchase, and
    // without this one click would then buy several cats.
    button->onClick.RemoveAllListeners();
    engine::Ref<CatShopManager> self(this);
    button->onClick.AddListener(Lifetime(), [self, level] {
        if (self) self->BuyCat(level);
    });
}

void CatShopManager::SpawnShopItems() {
    listaGatosEnLaTienda.clear();
    GameManager* game = GameManager::InstanceOrNull();
    if (!game) return;
    int highest = DatabaseManager::Instance().ObtenerIdGatoMaximo();
    // An entry that couldn't be made is still stored, as an empty reference, so later ones keep
    // their index equal to their level.
    for (int k = 0; k < game->CantidadNiveles() && k <= highest; ++k)
        listaGatosEnLaTienda.emplace_back(CrearEntrada(k));
}

// The new entry goes to the end, so level must equal the current list size for the index to match.
void CatShopManager::agregarInstanciaParaComprar(int level) {
    listaGatosEnLaTienda.emplace_back(CrearEntrada(level));
    if (MergeUIManager* ui = MergeUIManager::Current(); ui && ui->AlertShopImage)
        ui->AlertShopImage->SetActive(true);
}

void CatShopManager::BuyCat(int level) {
    DatabaseManager& db = DatabaseManager::Instance();
    double price = db.ObtenerCostoGatoById(level);
    // A balance equal to the price is enough.
    if (price > db.ObtenerMonedasJugadorById(CoinType::CatCurrency)) {
        engine::Log::Info("No se tiene suficiente GCC para comprar un gato");
        Toast(IDIOMA::Text(kNotEnoughText));
        return;
    }
    SpawnCatManager* spawner = SpawnCatManager::InstanceOrNull();
    // Nothing is charged, counted or repriced unless the spawner reports success.
    if (!spawner || !spawner->BuyNewCat(level)) return;
    db.ActualizarMonedasJugadorById(CoinType::CatCurrency,
                                    db.ObtenerMonedasJugadorById(CoinType::CatCurrency) - price);
    if (auto* tasks = engine::Object::FindObjectOfType<DailyTasksManager>())
        tasks->SumarUnoDailyTaskById(kTaskBought);
    else
        db.SumarUnoDailyTaskByIdByType(kTaskBought, TypeDailyTask::Merge);
    // Works from the price read at the start: 100 becomes 115, and the next purchase makes it
    // 132.25.
    db.ActualizarCostoGato(level, price * (1 + porcentajeMultiplicadorComprarGato));
    if (MergeUIManager* ui = MergeUIManager::Current()) ui->ActualizarGoldenCatCoinText();
    // Must follow the price update, since the entry's label is read back from the database.
    ActualizarGatoTienda(level);
    if (AudioManager* audio = AudioManager::Instance()) audio->sonidoBuyCat();
}

void CatShopManager::ActualizarGatoTienda(int level) {
    engine::Log::Info(std::to_string(listaGatosEnLaTienda.size()) + "  num Gato " +
                      std::to_string(level));
    if (level < 0 || level >= static_cast<int>(listaGatosEnLaTienda.size())) return;
    engine::GameObject* entry = listaGatosEnLaTienda[static_cast<size_t>(level)].get();
    engine::GameObject* buy = Child(entry, 2);
    if (!buy) return;
    if (auto* effects = ParticleSystemManager::InstanceOrNull())
        effects->mostrarEstrellaCompra(buy->transform()->position());
    Toast(IDIOMA::Text(kNewFriendText) + IDIOMA::NOMBRES_GATO(level));
    if (auto* animator = buy->GetComponent<engine::Animator>()) animator->SetTrigger("isBuy");
    EnlazarCompra(entry, level);
    if (auto* price = Child(buy, 0) ? Child(buy, 0)->GetComponent<engine::ui::Text>() : nullptr)
        price->text = Price(level);
}

// Empty entries are skipped, as Child passes null through.
void CatShopManager::ActualizarNombresGatos() {
    for (size_t k = 0; k < listaGatosEnLaTienda.size(); ++k)
        if (auto* name =
                Child(listaGatosEnLaTienda[k].get(), 1)
                    ? Child(listaGatosEnLaTienda[k].get(), 1)->GetComponent<engine::ui::Text>()
                    : nullptr)
            name->text = IDIOMA::NOMBRES_GATO(static_cast<int>(k));
}
