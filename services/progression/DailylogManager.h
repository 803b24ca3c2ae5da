#pragma once
// The daily login calendar: one reward per UTC day along a cycle of eight
// days (days need not be consecutive; after the eighth the cycle starts
// again), optionally doubled by watching a rewarded video. What it offers is
// decided when the calendar starts and changes only by a claim.

#include <array>
#include <vector>

#include "data/records/CoinType.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class DailylogManager : public engine::Component {
    ENGINE_COMPONENT("DailylogManager")
public:
    static constexpr int kDays = 8;
    static constexpr const char* kAmountTextName = "Amount Text";
    static constexpr const char* kNoAdsText = "No Ads available";

    // Set by the scene: eight days (each with a child "Amount Text") and
    // eight stamps (each with an animator with the trigger "isOpen").
    std::vector<engine::Ref<engine::GameObject>> dias;
    std::vector<engine::Ref<engine::GameObject>> SelloImg;
    engine::Ref<engine::ui::Button> getRewardButton;
    engine::Ref<engine::ui::Button> adButton;
    engine::Ref<engine::GameObject> dailyLogButton;
    engine::Ref<engine::GameObject> panelDailyLog;
    engine::Ref<engine::ui::Text> rewardText;

    std::array<int, kDays> listaPremios{};
    std::array<CoinType, kDays> listaDias{};
    int numDiasSeleccionado = 0;
    int recompenzaActual = 0;
    CoinType coin = CoinType::StandardCurrency;
    bool reclamarReward = false;

    void AbrirDailyLog();
    // Claims the day offered (the stamp sound plays in any case).
    void reclamarRewardDiaria();
    // Claims, then asks for the video that grants the same reward again.
    void reclamarRewardDiariaConAd();

protected:
    void Start() override;
    void Update() override;

private:
    void LlenarCiclo();
    void VerificarDisponibilidad();
    void MostrarSellos(int count);
    // Whether this call claimed the day.
    bool Reclamar();
    engine::Routine Celebrar(engine::Ref<engine::GameObject> sello);
    engine::Routine OcultarBotones();
};
