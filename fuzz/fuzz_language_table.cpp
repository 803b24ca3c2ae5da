// A language table as the localisation loads it from its file, then every
// text of it run through the token substitution against the same table.

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/resources/Resources.h"
#include "fuzz/FuzzSupport.h"
#include "services/localisation/IndexObject.h"
#include "services/localisation/LanguageObject.h"
#include "services/localisation/LocalizationAssets.h"
#include "services/localisation/VariableSubstitution.h"

namespace {

// A function-local static, so the initializer and each later run share one path that is built on
// first use.
std::filesystem::path& Root() {
    static std::filesystem::path root;
    return root;
}

Lexiwell::IndexObject& Index() {
    static Lexiwell::IndexObject index = [] {
        Lexiwell::IndexObject made;
        made.Keys = {"GAME_SETTINGS_0", "GAME_SETTINGS_1", "SELF", "EMPTY"};
        return made;
    }();
    return index;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    // The process id keeps fuzzers running in parallel from overwriting each other's table file.
    Root() = std::filesystem::temp_directory_path() /
             ("tofflins-fuzz-language-" + std::to_string(::getpid()));
    // An ofstream creates no directories, so this one must exist before the first input is
    // written.
    std::filesystem::create_directories(Root() / "Lexiwell");
    engine::Resources::SetRoot(Root());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    {
        // The inner block closes the stream, and so flushes it, before the loader opens the file;
        // trunc drops what is left of a longer earlier input.
        std::ofstream out(Root() / "Lexiwell" / "language_fz.json",
                          std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    auto table = Lexiwell::LocalizationAssets::LoadLanguageObject("Lexiwell/language_fz", Index());
    if (!table) return 0;
    // The second variable holds a token itself, so filling it in can bring a token back into the
    // text.
    std::vector<std::string> variables = {"one", "{$2}"};
    Lexiwell::VariableSubstitution substitution(&Index(), table.get(), variables, true);
    for (const std::string& text : table->Values) {
        bool replaced = false;
        (void)substitution.Run(text, replaced);
    }
    return 0;
}
