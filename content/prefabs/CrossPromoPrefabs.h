#pragma once
// The cross-promotion items the placements show, registered under
// "CrossPromo/" + name: full-screen (portrait and landscape), large banner,
// icon, rectangle and inline-rectangle pop-up.

namespace content::prefabs {

void RegisterCrossPromoPrefabs();

}  // namespace content::prefabs
