#pragma once
// The achievements panel: one row per achievement counter showing its
// current tier, with a progress bar and a claim button that pays the tier's
// stars once its threshold is reached.

#include <string>
#include <vector>

#include "data/records/Logro.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

class ParticleSystemManager;

class AchivementsManager : public engine::Component {
    ENGINE_COMPONENT("AchivementsManager")
public:
    static constexpr const char* kRowTag = "AchivementItem";
    static constexpr double kRebuildDelay = 0.7;

    // Set by the scene.
    engine::Ref<engine::GameObject> achivementsGrid;
    std::string achivementItemPrefab;

    std::vector<Logro> logrosActuales;
    engine::Ref<ParticleSystemManager> psManager;

    void ReloadAchivementItems();
    // Pays a reached tier once: stars, claimed mark, rows rebuilt 0.7 s later.
    void ClaimAchivementReward(const Logro& logro);

protected:
    void Awake() override;
    void Start() override;

private:
    void AddRow(const Logro& logro);
    void Claim(const Logro& logro, engine::Ref<engine::ui::Button> button);
    static bool StillClaimable(int idLogro);
};
