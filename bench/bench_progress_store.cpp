// The progress store's item operations on the full 1144-item document
// (~158 KB), each measured beside two floors in the same run: a simdjson DOM
// parse of the same text and a plain copy of it. A purchase
// (ActualizarItemCompra) reads the stored text, parses it into records,
// marks one item, writes the whole text and stores it; the editor's category
// panel reads the catalogue and keeps one category's items.

#include <benchmark/benchmark.h>
#include <simdjson.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/DatabaseManager.h"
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
