/*
 * Puts one quest tile into each dock when the chapter is created, then fills all of them again
 * each time the chapter is enabled, so they follow the player's progress. The map from quest id to
 * tile, built in the first step, drives the second.
 */
#include "modes/solo/CampaignChapterLayout.h"

#include "ui/GuiManager.h"

namespace Kestrom {

void CampaignChapterLayout::OnCreate() {
    QQmlComponent& locTemplate = engine::Require(GuiManager::Get().questLayoutTemplate.data(), "quest tile template");
    for (const QVariant& locEntry : std::as_const(questDockLayouts)) {
        const QVariantMap locPair = locEntry.toMap();
        const int locId = locPair.value("questModelId").toInt();
        auto* locDock = qobject_cast<QQuickItem*>(locPair.value("dock").value<QObject*>());
        // An entry without an id reads as quest 0, so two such entries also end here.
        if (!locDock || questLayouts.contains(locId))
            throw engine::Failure(QString("The chapter's place for quest %1 is missing or twice").arg(locId));
        auto* locTile = engine::Instantiate<QuestLayout>(&locTemplate, locDock);
        locTile->setPosition({});
        questLayouts.insert(locId, locTile);
    }
}

void CampaignChapterLayout::OnConcreteEnable() {
    const QuestManager& locQuests = QuestManager::Get();
    for (const auto& [locId, locTile] : questLayouts.asKeyValueRange())
        if (locTile)
            locTile->SetQuest(locQuests.GetQuestModel(locId), locQuests.GetLaneId(locId));
}

} // namespace Kestrom
