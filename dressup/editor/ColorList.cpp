/*
 * Hands out three fixed palettes of opaque colours, each built on its first call and then returned
 * by reference to the same constant array. The largest one is put together from the six colours of
 * coloresOjos() and eight of its own, so an edit to that smaller palette also changes the first
 * six entries here.
 */
#include "dressup/editor/ColorList.h"

const std::array<Color32, 6>& ColorList::coloresPiel() {
    static const std::array<Color32, 6> colores = {{{253, 237, 223, 255},
                                                    {244, 174, 138, 255},
                                                    {225, 162, 162, 255},
                                                    {156, 121, 89, 255},
                                                    {117, 87, 77, 255},
                                                    {255, 195, 174, 255}}};
    return colores;
}

const std::array<Color32, 6>& ColorList::coloresOjos() {
    static const std::array<Color32, 6> colores = {{{167, 223, 249, 255},
                                                    {167, 249, 218, 255},
                                                    {113, 255, 85, 255},
                                                    {214, 119, 135, 255},
                                                    {237, 20, 95, 255},
                                                    {254, 70, 249, 255}}};
    return colores;
}

const std::array<Color32, 14>& ColorList::coloresCompletos() {
    static const std::array<Color32, 14> colores = [] {
        std::array<Color32, 14> all{};
        // Entries 0 to 5, in the same order as coloresOjos().
        for (int i = 0; i < 6; ++i) all[i] = coloresOjos()[i];
        const Color32 more[] = {{255, 221, 53, 255},  {255, 172, 53, 255},  {255, 86, 53, 255},
                                {255, 150, 244, 255}, {198, 150, 255, 255}, {150, 169, 255, 255},
                                {255, 255, 255, 255}, {244, 252, 221, 255}};
        // Entries 6 to 13. The sizes 6, 8 and 14 are tied: 6 + 7 = 13 is the last valid index.
        for (int i = 0; i < 8; ++i) all[6 + i] = more[i];
        return all;
    }();
    return colores;
}
