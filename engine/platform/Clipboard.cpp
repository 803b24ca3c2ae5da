#include "engine/platform/Clipboard.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"

namespace engine {

namespace {

struct Kept {
    std::string text;
    bool systemHolds = false;  // the system's clipboard took the last text set
};

Kept& State() {
    static Kept kept;
    static const bool reset = RegisterStaticReset([] { kept = {}; });
    (void)reset;
    return kept;
}

bool SystemClipboard() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

}  // namespace

void Clipboard::SetText(const std::string& text) {
    Kept& kept = State();
    kept.text = text;
    kept.systemHolds = false;
    if (!SystemClipboard()) return;
    if (SDL_SetClipboardText(text.c_str()) == 0)
        kept.systemHolds = true;
    else
        Log::Error(std::string("The system clipboard refused the text: ") + SDL_GetError());
}

// The system's clipboard has the last word while a window is open: another
// program may have put something else there since (nothing, if not a text).
std::string Clipboard::GetText() {
    Kept& kept = State();
    if (!SystemClipboard()) return kept.text;
    if (!SDL_HasClipboardText()) return kept.systemHolds ? std::string() : kept.text;
    char* text = SDL_GetClipboardText();
    std::string copy = text ? text : "";
    SDL_free(text);
    return copy;
}

}  // namespace engine
