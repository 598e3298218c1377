/*
 * Plays effects that are looked up by name, either for the match as a whole or at a target entity,
 * and stages the opening of Pandora. Names are read in Initialize and used when the line runs.
 * Each routine ends by awaiting Next with the time still to be waited.
 */
#include "match/effects/AnimationLines.h"

#include "data/localisation/Localise.h"
#include "data/records/Account.h"
#include "data/store/DataManager.h"
#include "engine/time/FrameLoop.h"
#include "match/QuorinGame.h"
#include "match/entities/Shore.h"
#include "match_view/fx/FxManager.h"
#include "match_view/hud/EventTextLayout.h"
#include "ui/GuiManager.h"
#include "ui/dialogs/DialogManager.h"

using engine::Routine;
using namespace Kestrom;

namespace {

/// An effect that no template has is skipped.
double PlayNamed(QuorinGame& parGame, const QString& parName, engine::WorldNode* parAt) {
    FxManager* locEffects = parGame.fxManager;
    QQmlComponent* locTemplate = locEffects ? locEffects->GetNamedFxTemplate(parName) : nullptr;
    // A time of 0 lets the line end without a wait when the name is unknown or there is no effects
    // manager.
    return locTemplate ? locEffects->PlayFx(locTemplate, parAt) : 0;
}

} // namespace

void PlayAnimation::Initialize() {
    Effect::Initialize();
    animationName = Parameter(2);
}

Routine PlayAnimation::ConcreteRun() {
    co_await Next(PlayNamed(Game(), animationName, nullptr));
}

void PlayTargetedAnimation::Initialize() {
    TargetedEffect::Initialize();
    animationName = Parameter(3);
}

Routine PlayTargetedAnimation::ConcreteRun() {
    // Unlike an unknown effect name, a missing target is not passed over.
    co_await Next(PlayNamed(Game(), animationName, &Need(target.data(), "entity to play at")));
}

namespace Kestrom {

Routine PandoraOpens::ConcreteRun() {
    constexpr double LONGEST_HINT_TIME = 10;
    co_await engine::Seconds{1};
    QuorinGame& locGame = Game();
    if (EventTextLayout* locBanner = locGame.pandoraOpensEventText) {
        locBanner->SetText(Localise("INGAME_PANDORA_OPENS"));
        locBanner->Display();
    }
    if (Shore* locShore = locGame.GetCurrentShore())
        locShore->TriggerSpecialEffect();
    Fx::ShakeCamera(locGame.GetCamera(), 3, 0.5, 100);

    // This part runs only for an account whose tutorial is active; otherwise the line ends right
    // after the quake has been started.
    if (const Account* locAccount = DataManager::Get().GetYouAccount();
        locAccount && locAccount->IsPandoraTutorialActive()) {
        co_await engine::Seconds{2.5};
        DialogManager& locDialogs = *GuiManager::Get().GetDialogManager();
        locDialogs.ShowGeneralHintPrompt("PANDORA_HINT_002");
        const double locEnd = engine::FrameLoop::Get().Now() + LONGEST_HINT_TIME;
        // Yields once a frame until the prompt is closed or 10 s have passed, so an unanswered
        // hint cannot hold up the match. With both earlier waits the line lasts about 13.5 s at
        // most.
        while (locDialogs.isPromptShowed && engine::FrameLoop::Get().Now() < locEnd)
            co_await engine::NextFrame{};
        locDialogs.DismissGeneralPrompt();
    }
    co_await Next(0);
}

} // namespace Kestrom
