#include "engine/platform/Clipboard.h"

#include <SDL.h>

#include "engine/core/StaticReset.h"

namespace engine {

namespace {

std::string& Kept() {
    static std::string kept;
    static const bool reset = RegisterStaticReset([] { kept.clear(); });
    (void)reset;
    return kept;
}

bool SystemClipboard() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

}  // namespace

void Clipboard::SetText(const std::string& text) {
    Kept() = text;
    if (SystemClipboard()) SDL_SetClipboardText(text.c_str());
}

std::string Clipboard::GetText() {
    if (SystemClipboard() && SDL_HasClipboardText()) {
        char* text = SDL_GetClipboardText();
        std::string copy = text ? text : "";
        SDL_free(text);
        return copy;
    }
    return Kept();
}

}  // namespace engine
