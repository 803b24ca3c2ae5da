// A shop purchase in the real "DressUp" scene on the full 1144-item
// catalogue (~158 KB): the tap on an offered item pays its hearts, marks it
// owned in the catalogue (read, write the whole text, store), refreshes the
// editor's lists, removes it from the stored offer (committed to the
// preferences file), marks its view sold and advances the day's task. Each
// iteration buys another item not yet owned, and checks (untimed) that the
// stored catalogue then marks it owned. Measured beside its floor, a simdjson
// DOM parse of the same catalogue text, one between each two purchases:
// x_floor is the mean purchase over the mean parse in wall time, cpu_x_floor
// in processor time (the aim is 2.5 at most). The /N argument makes the
// catalogue N times as long (owned items of a category no panel shows), so
// the ratio can be seen to stay flat as the catalogue grows.

#include <benchmark/benchmark.h>
#include <simdjson.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/bench_app.h"
#include "content/ContentRegistry.h"
#include "content/scenes/Scenes.h"
#include "data/DatabaseManager.h"
#include "data/progress/ProgressDocument.h"
#include "data/progress/ProgressVariables.h"
#include "data/records/ItemsIndividuales.h"
#include "dressup/shops/StoreManager.h"
#include "engine/app/Application.h"
#include "engine/app/SceneManager.h"
#include "engine/core/Log.h"
#include "engine/core/ManualWallClock.h"
#include "framework/save/SaveManager.h"

namespace {

using Quorlin::VarnoxFramework::SaveManager;

class ShopScene {
public:
    ShopScene() {
        engine::SceneManager::LoadSceneNow(content::scenes::kDressUpScene);
        bench_.app().StepSeconds(3, 1.0 / 60.0);
        shop_ = StoreManager::Instance();
        shop_->AbrirPanelStoreClothing();
    }

    StoreManager& shop() { return *shop_; }

    static std::string CatalogueText() {
        return SaveManager::GetPersistentVariable<std::string>("ItemsIndividuales",
                                                               "ItemsIndividuales", "{}");
    }

    // An offered item and the hearts for it; a fresh offer (and the pool
    // unowned again) when the day's offer is sold out.
    ItemIndividual NextItem() {
        DatabaseManager& db = DatabaseManager::Instance();
        if (shop_->ObtenerItems(OpcionTienda::Clothig).empty()) {
            if (db.CuantosItemsPorDineroQuedan() < shop_->myMaximaCantidadItems) {
                progress::ProgressDocument::Change<Entities::Database::ItemsIndividuales>(
                    progress::kItemsDocument, "bench", [](auto& doc) {
                        for (auto& item : doc.itemIndividuals)
                            if (item.tipo == ItemIndividual::TipoItem::Ad) item.disponible = false;
                    });
            }
            shop_->DibujarOferta(true);
            shop_->AbrirPanelStoreClothing();
        }
        db.ActualizarMonedasJugadorById(CoinType::StandardCurrency, 1e9);
        ItemIndividual item = shop_->ObtenerItems(OpcionTienda::Clothig).front();
        if (Owned(item)) return {};  // the purchase would store nothing new
        return item;
    }

    // The catalogue `scale` times its own length: the game's items, then
    // owned copies in a category of their own.
    void Scale(int scale) {
        progress::ProgressDocument::Change<Entities::Database::ItemsIndividuales>(
            progress::kItemsDocument, "bench", [&](auto& doc) {
                auto& list = doc.itemIndividuals;
                std::erase_if(list, [](const ItemIndividual& item) {
                    return item.categoria == std::string(kExtraCategory);
                });
                size_t base = list.size();
                for (size_t i = 0; i < base * static_cast<size_t>(scale - 1); ++i) {
                    ItemIndividual copy = list[i % base];
                    copy.indice = static_cast<int32_t>(100000 + i);
                    copy.nombre = std::string(kExtraCategory) + "Compra_" + std::to_string(i);
                    copy.categoria = std::string(kExtraCategory);
                    copy.disponible = true;
                    copy.tipo = ItemIndividual::TipoItem::Gratis;
                    list.push_back(std::move(copy));
                }
            });
    }

    // Whether the stored catalogue text marks the item owned.
    static bool Owned(const ItemIndividual& item) {
        auto items = Entities::Database::ItemsIndividuales().Deserialize(CatalogueText());
        if (!items) return false;
        for (const auto& stored : items->itemIndividuals)
            if (stored.nombre == item.nombre) return stored.disponible;
        return false;
    }

private:
    static constexpr const char* kExtraCategory = "benchExtra";
    BenchApp bench_{"purchase"};
    StoreManager* shop_ = nullptr;
};

ShopScene& Scene() {
    static ShopScene scene;
    return scene;
}

// Microseconds of one simdjson DOM parse of the catalogue as it is stored now.
double ParseMicroseconds(simdjson::dom::parser& parser) {
    simdjson::padded_string text(ShopScene::CatalogueText());
    auto start = std::chrono::steady_clock::now();
    simdjson::dom::element root;
    benchmark::DoNotOptimize(parser.parse(text).get(root));
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
        .count();
}

void BM_Purchase(benchmark::State& state) {
    ShopScene& scene = Scene();
    scene.Scale(static_cast<int>(state.range(0)));
    // The floor is parsed between the purchases, so both meet the same load
    // on the machine.
    simdjson::dom::parser parser;
    ParseMicroseconds(parser);  // the parser's buffers
    double floorTotal = 0;
    double total = 0;
    double cpu = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ItemIndividual item = scene.NextItem();
        if (!item.nombre) {
            state.ResumeTiming();
            state.SkipWithError("the next offered item is owned already");
            break;
        }
        state.ResumeTiming();
        auto start = std::chrono::steady_clock::now();
        std::clock_t cpuStart = std::clock();
        scene.shop().comprarItem(item);
        cpu += 1e6 * static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
        total += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                     .count();
        state.PauseTiming();
        bool stored = ShopScene::Owned(item);
        floorTotal += ParseMicroseconds(parser);
        state.ResumeTiming();
        if (!stored) {
            state.SkipWithError("a purchase did not mark its item owned");
            break;
        }
    }
    double us = total / static_cast<double>(state.iterations());
    double cpuUs = cpu / static_cast<double>(state.iterations());
    double floor = floorTotal / static_cast<double>(state.iterations());
    state.counters["us"] = us;
    state.counters["cpu_us"] = cpuUs;
    state.counters["floor_us"] = floor;
    state.counters["x_floor"] = us / floor;
    state.counters["cpu_x_floor"] = cpuUs / floor;
    state.counters["max_x_floor"] = 2.5;
    state.counters["catalogue_bytes"] = static_cast<double>(ShopScene::CatalogueText().size());
}
BENCHMARK(BM_Purchase)->Arg(1)->Arg(4)->Arg(16)->ArgName("scale")->Unit(benchmark::kMicrosecond);

void BM_Floor_SimdjsonDomParse(benchmark::State& state) {
    Scene().Scale(1);
    simdjson::padded_string text(ShopScene::CatalogueText());
    simdjson::dom::parser parser;
    for (auto _ : state) {
        simdjson::dom::element root;
        benchmark::DoNotOptimize(parser.parse(text).get(root));
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_Floor_SimdjsonDomParse)->Unit(benchmark::kMicrosecond);

}  // namespace
