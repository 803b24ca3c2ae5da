// The saved-variable store on a save of realistic size: a few hundred
// variables, among them progress documents held as JSON text, about 180 KB of
// values in all, and the same with 4 and 16 times the documents (the /N
// argument). A save as the game makes it (one document changed, then
// Serialize: document text + committed preference write) runs beside its
// floor, a bare preference write of such bytes, and beside the whole
// document escaped again, as every save did before each value kept its
// written text. Typed reads and writes of a double show the per-call cost the
// progress store pays.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/StaticReset.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/resources/Resources.h"
#include "framework/save/SaveDocument.h"
#include "framework/save/SaveManager.h"

namespace {

using Quorlin::VarnoxFramework::SaveManager;

constexpr int kNumbers = 250;
constexpr int kTexts = 40;
constexpr int kDocuments = 8;

std::string Id(int n) {
    std::string digits = std::to_string(n);
    return "00000000-0000-4000-8000-" + std::string(12 - digits.size(), '0') + digits;
}

std::string Definition(int n, const std::string& name, int type) {
    return "{\"idVariable\":\"" + Id(n) + "\",\"nameVariable\":\"" + name +
           "\",\"description\":\"\",\"nameCollection\":\"Bench\",\"owner\":2,\"idType\":" +
           std::to_string(type) + ",\"defaultValue\":\"0\"}";
}

// A list of item records like the game's progress documents (~18 KB).
std::string ProgressDocument(int seed) {
    std::string json = "[";
    for (int i = 0; i < 120; ++i) {
        if (i) json += ",";
        json += "{\"indice\":" + std::to_string(seed * 1000 + i) +
                ",\"precio\":100.0,\"nombre\":\"camisetaCompra_" + std::to_string(i) +
                "\",\"categoria\":\"camiseta\",\"disponible\":false,\"paquete\":\"strawberry\"," +
                "\"porAd\":false,\"tipo\":2}";
    }
    return json + "]";
}

// A temporary data and content folder with the catalogue and a filled store.
class BenchStore {
public:
    explicit BenchStore(int scale) : scale_(scale) {
        root_ = std::filesystem::temp_directory_path() /
                ("tofflins-bench-save-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root_ / "content/SaveManager");
        WriteCatalogue();
        engine::Resources::SetRoot(root_ / "content");
        prefs_ = std::make_shared<engine::PrefsStore>(root_ / "prefs.sqlite");
        engine::PlayerPrefs::Bind(prefs_);
        Fill();
        SaveManager::Serialize();
        document_ = SaveManager::MakeBackup();
    }

    ~BenchStore() {
        engine::PlayerPrefs::Bind(nullptr);
        prefs_.reset();
        std::error_code error;
        std::filesystem::remove_all(root_, error);
    }

    engine::PrefsStore& prefs() { return *prefs_; }
    const std::string& document() const { return document_; }

private:
    void WriteCatalogue() {
        std::string variables;
        int n = 0;
        auto add = [&](const std::string& name, int type) {
            variables += (variables.empty() ? "" : ",") + Definition(n++, name, type);
        };
        add("Coins", 5);
        for (int i = 1; i < kNumbers; ++i) add("Number" + std::to_string(i), 5);
        for (int i = 0; i < kTexts; ++i) add("Text" + std::to_string(i), 2);
        for (int i = 0; i < kDocuments * scale_; ++i) add("Document" + std::to_string(i), 2);
        std::ofstream(root_ / "content/SaveManager/CollectionsNew.json")
            << "{\"$type\":\"Quorlin.VarnoxFramework.SaveController\",\"initialDate\":0,"
               "\"Collections\":{\"Collections\":[{\"nameCollection\":\"Bench\","
               "\"description\":\"\"}]},\"Variables\":["
            << variables << "]}";
    }

    void Fill() {
        for (int i = 0; i < kNumbers; ++i) {
            std::string name = i ? "Number" + std::to_string(i) : "Coins";
            SaveManager::SetPersistentVariable("Bench", name, 1234.5678 * i);
        }
        for (int i = 0; i < kTexts; ++i) {
            SaveManager::SetPersistentVariable("Bench", "Text" + std::to_string(i),
                                               std::string(500, 'a' + i % 26));
        }
        for (int i = 0; i < kDocuments * scale_; ++i) {
            SaveManager::SetPersistentVariable("Bench", "Document" + std::to_string(i),
                                               ProgressDocument(i));
        }
    }

    int scale_;
    std::filesystem::path root_;
    std::shared_ptr<engine::PrefsStore> prefs_;
    std::string document_;
};

// One store at a time: the save manager is process-wide.
BenchStore& Store(int scale = 1) {
    static std::unique_ptr<BenchStore> store;
    static int current = 0;
    if (!store || current != scale) {
        store.reset();
        engine::RunStaticResets();
        store = std::make_unique<BenchStore>(scale);
        current = scale;
    }
    return *store;
}

// A purchase-like change: one progress document differs a little each time
// (made outside the timed part: only the save is measured). With `growing`
// its length changes too, and SQLite writes the whole stored value again;
// without, it writes only the pages that differ.
void ChangeOneDocument(int round, bool growing) {
    std::string text = ProgressDocument(0);
    text.replace(10, 4, std::to_string(1000 + round % 9000));
    if (growing && round % 2) text += ' ';
    SaveManager::SetPersistentVariable("Bench", "Document0", text);
}

// The arguments: the store's size (1, 4, 16 times the documents) and
// whether the stored length changes on each write (0, 1).
void Sizes(benchmark::State& state) {
    const std::string& document = Store(static_cast<int>(state.range(0))).document();
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(document.size()));
    state.counters["document_bytes"] = static_cast<double>(document.size());
}

void SaveArgs(benchmark::internal::Benchmark* b) {
    b->ArgsProduct({{1, 4, 16}, {0, 1}})->ArgNames({"scale", "growing"});
    b->Unit(benchmark::kMicrosecond);
}

// A save as the game makes it.
void BM_StoreSave(benchmark::State& state) {
    Store(static_cast<int>(state.range(0)));
    bool growing = state.range(1) != 0;
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ChangeOneDocument(round++, growing);
        state.ResumeTiming();
        SaveManager::Serialize();
    }
    Sizes(state);
}
BENCHMARK(BM_StoreSave)->Apply(SaveArgs);

// The floor: the bytes a save writes through one committed preference
// write. The saves change one document a little each time, so the floor
// writes two texts in turn that differ where a save's do (and, when growing,
// in length too, so each write stores the whole value).
void BM_BarePrefsWrite(benchmark::State& state) {
    BenchStore& store = Store(static_cast<int>(state.range(0)));
    const std::string& document = store.document();
    std::string other = document;
    size_t at = document.find("indice") + 10;
    other[at] = other[at] == '1' ? '2' : '1';
    if (state.range(1) != 0) other += ' ';
    int round = 0;
    for (auto _ : state) store.prefs().SetString("CollectionN", round++ % 2 ? other : document);
    Sizes(state);
}
BENCHMARK(BM_BarePrefsWrite)->Apply(SaveArgs);

// For comparison, the same text written over itself: SQLite compares the
// stored pages and writes none, so this is no save's floor.
void BM_BarePrefsWriteUnchanged(benchmark::State& state) {
    BenchStore& store = Store(static_cast<int>(state.range(0)));
    for (auto _ : state) store.prefs().SetString("CollectionN", store.document());
    Sizes(state);
}
BENCHMARK(BM_BarePrefsWriteUnchanged)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMicrosecond);

// How a save went before: the whole document escaped again, then written.
void BM_StoreSaveWholeDocument(benchmark::State& state) {
    BenchStore& store = Store(static_cast<int>(state.range(0)));
    const auto& values = SaveManager::SaveScritableFile()->UserValuesCollection;
    bool growing = state.range(1) != 0;
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ChangeOneDocument(round++, growing);
        state.ResumeTiming();
        store.prefs().SetString("CollectionN",
                                Quorlin::VarnoxFramework::SaveDocument::Write(values));
    }
    Sizes(state);
}
BENCHMARK(BM_StoreSaveWholeDocument)->Apply(SaveArgs);

// A save with nothing changed since the last one.
void BM_StoreSerialize(benchmark::State& state) {
    Store(static_cast<int>(state.range(0)));
    for (auto _ : state) SaveManager::Serialize();
    Sizes(state);
}
BENCHMARK(BM_StoreSerialize)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_TypedReadDouble(benchmark::State& state) {
    Store();
    for (auto _ : state) {
        benchmark::DoNotOptimize(SaveManager::GetPersistentVariable("Bench", "Coins", 0.0));
    }
}
BENCHMARK(BM_TypedReadDouble);

void BM_TypedWriteDouble(benchmark::State& state) {
    Store();
    double value = 0;
    for (auto _ : state) SaveManager::SetPersistentVariable("Bench", "Coins", value += 0.25);
}
BENCHMARK(BM_TypedWriteDouble);

}  // namespace
