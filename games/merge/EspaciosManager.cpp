/*
 * Builds the board's slots from the stored board, adds single ones on request and writes the board
 * back. Two lists are in play: EspaciosJuego is the board as read, while growing and saving go by
 * SpawnCatManager's slot list, which has to be refreshed after a slot is added.
 */
#include "games/merge/EspaciosManager.h"

#include "data/DatabaseManager.h"
#include "data/smallvalues/ManejadorDatos.h"
#include "engine/core/Log.h"
#include "engine/scene/Prefabs.h"
#include "engine/scene/World.h"
#include "framework/save/SaveManager.h"
#include "games/merge/ItemsGato.h"
#include "games/merge/MergeBoard.h"
#include "games/merge/MergeCat.h"
#include "games/merge/SpawnCatManager.h"

void EspaciosManager::Awake() {
    // The first instance keeps the registration; a later one destroys its whole object before
    // claiming it or running the base class's Awake.
    if (Registration::Get()) {
        engine::Object::Destroy(gameObject());
        return;
    }
    Registration::Claim(this);
    EspaciosManagerBase::Awake();
}

engine::GameObject* EspaciosManager::NuevoEspacio(const std::string& name) {
    if (!panelEspacios) return nullptr;
    engine::GameObject* slot =
        engine::Prefabs::Instantiate(espacioPrefab, panelEspacios->transform());
    if (!slot) {
        engine::Log::Error("espacioPrefab es NULL :: Asignar en el inspector");
        return nullptr;
    }
    slot->name = name;
    return slot;
}

void EspaciosManager::colocarEspacios() {
    EspaciosJuego = DatabaseManager::Instance().ObtenerEspaciosjuego();
    int k = 0;
    // Only the number of stored records matters here: 20 records give Espacio_0 to Espacio_15, and
    // the add button is hidden.
    for (size_t i = 0; i < EspaciosJuego.size() && k < kMaxSlots; ++i)
        NuevoEspacio("Espacio_" + std::to_string(k++));
    if (EspaciosJuego.size() > static_cast<size_t>(kMaxSlots))
        engine::Log::Warning("The stored board has " + std::to_string(EspaciosJuego.size()) +
                             " slots; the first 16 are built");
    if (k == kMaxSlots && AgregarEspacioButton) AgregarEspacioButton->SetActive(false);
}

void EspaciosManager::agregarEspacio() {
    SpawnCatManager* spawner = SpawnCatManager::InstanceOrNull();
    size_t count = spawner ? spawner->Espacios.size() : 0;
    if (count > kMaxSlots - 1 || !panelEspacios) return;
    NuevoEspacio("Espacio_" + std::to_string(panelEspacios->transform()->childCount()));
    // The spawner must pick up the new slot before its count decides whether the button stays.
    if (spawner) spawner->BuscarEspacios();
    if (spawner && spawner->Espacios.size() >= kMaxSlots && AgregarEspacioButton)
        AgregarEspacioButton->SetActive(false);
}

void EspaciosManager::guardarEspacios() {
    SpawnCatManager* spawner = SpawnCatManager::InstanceOrNull();
    if (!spawner) return;
    std::vector<EspacioJuego> board;
    for (size_t i = 0; i < spawner->Espacios.size(); ++i) {
        engine::GameObject* slot = spawner->Espacios[i].get();
        // Stays -1 for an empty slot, which is still written so that each position has a record.
        int level = -1;
        if (engine::GameObject* cat = merge::CatInSlot(slot)) {
            if (auto* items = cat->GetComponentInChildren<ItemsGato>(true))
                level = items->ObtenerNumeroGato();
        } else if (MergeCat* dragged = MergeCat::DraggedFrom(slot)) {
            level = dragged->Nivel();  // mid-drag, the cat still belongs to its slot
        }
        board.emplace_back(level, static_cast<int>(i));
    }
    DatabaseManager::Instance().InsertarEspaciojuego(board);
}

void EspaciosManager::OnApplicationPause(bool paused) {
    if (!ManejadorDatos::Instance().mostrarTutorial())
        ManejadorDatos::Instance().GuardarFechaUltimoLogin();
    // The board goes into the database before Serialize, or the disk would get the previous one.
    guardarEspacios();
    // A paused app may be killed without another word: the board goes to disk now.
    if (paused) Quorlin::VarnoxFramework::SaveManager::Serialize();
}
