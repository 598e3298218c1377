#include "economy/events/EventMessages.h"

#include "app/ApplicationManager.h"
#include "app/screens/QuorinSceneManager.h"
#include "data/localisation/LocalisationManager.h"
#include "data/localisation/Localise.h"
#include "economy/events/CommunityEventLayout.h"
#include "economy/events/CommunityEventSceneLayout.h"
#include "economy/rewards/RewardMessages.h"
#include "engine/text/Markup.h"
#include "link/actions/MessageTable.h"
#include "link/actions/Scheduler.h"

namespace Kestrom {
namespace {

CommunityEventSceneLayout* EventScene() {
    return QuorinSceneManager::Get().GetSceneLayout<CommunityEventSceneLayout>(SceneLayout::SceneType::COMMUNITY_EVENT);
}

} // namespace

void RegisterEventMessages(MessageTable& parTable) {
    parTable.Add<CommunityEventFail>("$communityEventFail");
    parTable.Add<EggHatch>("$eggHatch");
}

engine::Routine CommunityEventFail::ConcreteRun() {
    if (const CommunityEventSceneLayout* locScene = EventScene())
        if (CommunityEventLayout* locScreen = locScene->GetCommunityEventLayout()) {
            // Words that no key of the texts holds are the server's own, and are shown as they stand.
            const QString locReason = LocalisationManager::HasDefaultValue(errorMessage)
                                          ? Localise(errorMessage)
                                          : engine::markup::Escape(errorMessage);
            locScreen->DisplayErrorMessage(Localise("ERROR_MESSAGE", locReason));
        }
    co_await engine::NextFrame{};
}

engine::Routine EggHatch::ConcreteRun() {
    if (id < 0)
        co_return co_await Next(0);
    const CommunityEventSceneLayout* locScene = EventScene();
    QPointer<EggHatchingEventLayout> locScreen =
        locScene ? qobject_cast<EggHatchingEventLayout*>(locScene->GetCommunityEventLayout()) : nullptr;
    if (locScreen && locScreen->IsActiveAndEnabled())
        co_await locScreen->PlayHatchingAnim(id);
    // The hatch is the player's own doing on the egg's screen, so its avatar follows it straight away, in turn.
    const QStringList locParts{"AvatarReward", "source:hatch", "modelId:" + QString::number(id)};
    engine::Require(ApplicationManager::scheduler, "scheduler").QueueAction(MakeAction<AvatarReward>(locParts));
    co_await Next(0);
}

} // namespace Kestrom
