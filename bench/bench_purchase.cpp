// A shop purchase in the real "DressUp" scene on the full 1144-item
// catalogue (~158 KB): the tap on an offered item pays its hearts, marks it
// owned in the catalogue (read, parse, write, store), refreshes the editor's
// lists, removes it from the stored offer, marks its view sold and advances
// the day's task. Measured beside its floor, a simdjson DOM parse of the same
// catalogue text, in the same run: x_floor is the purchase over the parse
// (the aim is 5 at most).

#include <benchmark/benchmark.h>
#include <simdjson.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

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
        dataDir_ = std::filesystem::temp_directory_path() /
                   ("tofflins-bench-purchase-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dataDir_);
        engine::Log::SetStderrEnabled(false);
        engine::ApplicationOptions options;
        options.dataDir = dataDir_;
        options.wallClock = std::make_shared<engine::ManualWallClock>();
        options.logToFile = false;
        app_ = std::make_unique<engine::Application>(options);
        content::RegisterContent();
        engine::SceneManager::LoadSceneNow(content::scenes::kDressUpScene);
        app_->StepSeconds(3, 1.0 / 60.0);
        shop_ = StoreManager::Instance();
        shop_->AbrirPanelStoreClothing();
    }
    ~ShopScene() {
        app_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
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
        return shop_->ObtenerItems(OpcionTienda::Clothig).front();
    }

private:
    std::filesystem::path dataDir_;
    std::unique_ptr<engine::Application> app_;
    StoreManager* shop_ = nullptr;
};

ShopScene& Scene() {
    static ShopScene scene;
    return scene;
}

// Microseconds of one simdjson DOM parse of the catalogue, the best of a few rounds.
double FloorMicroseconds() {
    simdjson::padded_string text(ShopScene::CatalogueText());
    simdjson::dom::parser parser;
    double best = 1e300;
    for (int round = 0; round < 5; ++round) {
        constexpr int kParses = 50;
        auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kParses; ++i) {
            simdjson::dom::element root;
            benchmark::DoNotOptimize(parser.parse(text).get(root));
        }
        std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
        best = std::min(best, took.count() / kParses);
    }
    return best;
}

void BM_Purchase(benchmark::State& state) {
    ShopScene& scene = Scene();
    double floor = FloorMicroseconds();
    double total = 0;
    double cpu = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ItemIndividual item = scene.NextItem();
        state.ResumeTiming();
        auto start = std::chrono::steady_clock::now();
        std::clock_t cpuStart = std::clock();
        scene.shop().comprarItem(item);
        cpu += 1e6 * static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
        total += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                     .count();
    }
    double us = total / static_cast<double>(state.iterations());
    double cpuUs = cpu / static_cast<double>(state.iterations());
    state.counters["us"] = us;
    state.counters["cpu_us"] = cpuUs;
    state.counters["floor_us"] = floor;
    state.counters["x_floor"] = us / floor;
    state.counters["cpu_x_floor"] = cpuUs / floor;
    state.counters["max_x_floor"] = 5;
}
BENCHMARK(BM_Purchase)->Unit(benchmark::kMicrosecond);

void BM_Floor_SimdjsonDomParse(benchmark::State& state) {
    Scene();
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
