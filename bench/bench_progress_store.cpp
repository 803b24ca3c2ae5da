// The progress store's item operations on the full 1144-item document
// (~158 KB), each measured beside two floors in the same run: a simdjson DOM
// parse of the same text and a plain copy of it. A purchase
// (ActualizarItemCompra) reads the stored text (its records kept from the
// last write), marks one item, writes the text again (only that item's
// record anew) and stores it; the editor's category panel reads the
// catalogue and keeps one category's items. BM_PurchaseScaled runs the
// purchase on 1, 4 and 16 times the catalogue with the parse between
// purchases (x_floor: purchase over parse).

#include <benchmark/benchmark.h>
#include <simdjson.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/DatabaseManager.h"
#include "data/progress/ProgressDocument.h"
#include "data/progress/ProgressVariables.h"
#include "data/records/ItemsIndividuales.h"
#include "engine/app/Application.h"
#include "engine/core/ManualWallClock.h"
#include "framework/save/SaveManager.h"

namespace {

using Quorlin::VarnoxFramework::SaveManager;

// An app on a temporary data folder whose catalogue already holds the
// top-up items, as after the editor's first start.
class BenchApp {
public:
    BenchApp() {
        dataDir_ = std::filesystem::temp_directory_path() /
                   ("tofflins-bench-progress-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dataDir_);
        engine::ApplicationOptions options;
        options.dataDir = dataDir_;
        options.wallClock = std::make_shared<engine::ManualWallClock>();
        options.logToFile = false;
        app_ = std::make_unique<engine::Application>(options);
        DatabaseManager::Instance().ObtenerItemsIndividual();
    }
    ~BenchApp() {
        app_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }

    static std::string ItemText() {
        return SaveManager::GetPersistentVariable<std::string>("ItemsIndividuales",
                                                               "ItemsIndividuales", "{}");
    }

private:
    std::filesystem::path dataDir_;
    std::unique_ptr<engine::Application> app_;
};

BenchApp& App() {
    static BenchApp app;
    return app;
}

void BM_ActualizarItemCompra(benchmark::State& state) {
    App();
    auto& database = DatabaseManager::Instance();
    for (auto _ : state) {
        // The last item: the search walks the whole list.
        benchmark::DoNotOptimize(database.ActualizarItemCompra("zapatosCompra_94"));
    }
    state.SetBytesProcessed(state.iterations() * BenchApp::ItemText().size());
}
BENCHMARK(BM_ActualizarItemCompra)->Unit(benchmark::kMicrosecond);

using Entities::Database::ItemsIndividuales;

// The catalogue `scale` times its own length (copies under names of their own).
void ScaleCatalogue(int scale) {
    progress::ProgressDocument::Change<ItemsIndividuales>(
        progress::kItemsDocument, "bench", [&](ItemsIndividuales& doc) {
            auto& list = doc.itemIndividuals;
            std::erase_if(list, [](const ItemIndividual& item) {
                return item.categoria == std::string("benchExtra");
            });
            size_t base = list.size();
            for (size_t i = 0; i < base * static_cast<size_t>(scale - 1); ++i) {
                ItemIndividual copy = list[i % base];
                copy.nombre = "benchExtraCompra_" + std::to_string(i);
                copy.categoria = std::string("benchExtra");
                list.push_back(std::move(copy));
            }
        });
}

void BM_PurchaseScaled(benchmark::State& state) {
    App();
    ScaleCatalogue(static_cast<int>(state.range(0)));
    auto& database = DatabaseManager::Instance();
    std::vector<std::string> names;
    for (const auto& item : database.ObtenerItemsIndividual())
        if (item.nombre) names.push_back(*item.nombre);
    simdjson::dom::parser parser;
    double floorTotal = 0, total = 0;
    size_t next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Each purchase marks an item that is not owned yet.
        const std::string& name = names[next++ % names.size()];
        progress::ProgressDocument::Change<ItemsIndividuales>(
            progress::kItemsDocument, "bench", [&](ItemsIndividuales& doc) {
                for (auto& item : doc.itemIndividuals)
                    if (item.nombre == name) item.disponible = false;
            });
        simdjson::padded_string text(BenchApp::ItemText());
        auto start = std::chrono::steady_clock::now();
        simdjson::dom::element root;
        benchmark::DoNotOptimize(parser.parse(text).get(root));
        auto middle = std::chrono::steady_clock::now();
        floorTotal += std::chrono::duration<double, std::micro>(middle - start).count();
        state.ResumeTiming();
        start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(database.ActualizarItemCompra(name));
        total += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                     .count();
    }
    double n = static_cast<double>(state.iterations());
    state.counters["us"] = total / n;
    state.counters["floor_us"] = floorTotal / n;
    state.counters["x_floor"] = total / floorTotal;
    state.counters["catalogue_bytes"] = static_cast<double>(BenchApp::ItemText().size());
    ScaleCatalogue(1);
}
BENCHMARK(BM_PurchaseScaled)
    ->Arg(1)
    ->Arg(4)
    ->Arg(16)
    ->ArgName("scale")
    ->Unit(benchmark::kMicrosecond);

void BM_Floor_SimdjsonDomParse(benchmark::State& state) {
    App();
    simdjson::padded_string text(BenchApp::ItemText());
    simdjson::dom::parser parser;
    for (auto _ : state) {
        simdjson::dom::element root;
        benchmark::DoNotOptimize(parser.parse(text).get(root));
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_Floor_SimdjsonDomParse)->Unit(benchmark::kMicrosecond);

void BM_Floor_CopyText(benchmark::State& state) {
    App();
    std::string text = BenchApp::ItemText();
    for (auto _ : state) {
        std::string copy = text;
        benchmark::DoNotOptimize(copy.data());
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_Floor_CopyText)->Unit(benchmark::kMicrosecond);

// The two halves of the direct codec on their own.
void BM_Codec_ReadItems(benchmark::State& state) {
    App();
    std::string text = BenchApp::ItemText();
    for (auto _ : state) {
        benchmark::DoNotOptimize(Entities::Database::ItemsIndividuales().Deserialize(text));
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_Codec_ReadItems)->Unit(benchmark::kMicrosecond);

void BM_Codec_WriteItems(benchmark::State& state) {
    App();
    auto document = Entities::Database::ItemsIndividuales().Deserialize(BenchApp::ItemText());
    for (auto _ : state) benchmark::DoNotOptimize(document->Serialize());
    state.SetBytesProcessed(state.iterations() * BenchApp::ItemText().size());
}
BENCHMARK(BM_Codec_WriteItems)->Unit(benchmark::kMicrosecond);

// The editor's category panel: the whole catalogue, then one category's items.
void BM_CategoryItemList(benchmark::State& state) {
    App();
    auto& database = DatabaseManager::Instance();
    for (auto _ : state) {
        std::vector<ItemIndividual> category;
        for (auto& item : database.ObtenerItemsIndividual()) {
            if (item.categoria == "camiseta") category.push_back(std::move(item));
        }
        benchmark::DoNotOptimize(category.data());
    }
}
BENCHMARK(BM_CategoryItemList)->Unit(benchmark::kMicrosecond);

}  // namespace
