/*
 * Fills a quest's tile and starts or replays the quest from its button; the static helpers shared
 * with the act tile are also defined here. SetQuest first opens everything, then applies the level
 * lock, the colours, the rewards and the progress, where later steps may override earlier ones.
 * Reward icons move between a list in use and a list of free ones, so filling a tile again creates
 * only the icons it lacks. ForcePlayable has to come after SetQuest, which sets the same switches
 * anew.
 */
#include "modes/solo/QuestLayout.h"

#include "app/ApplicationManager.h"
#include "data/localisation/Localise.h"
#include "data/records/Account.h"
#include "data/store/DataManager.h"
#include "economy/rewards/RewardInfoLayout.h"
#include "engine/resources/Resources.h"
#include "engine/text/Markup.h"
#include "link/net/WorldNetworkManager.h"

namespace Kestrom {
namespace {

using QuestType = QuestModel::QuestType;

int AccountLevel() {
    const Account* locYou = DataManager::Get().GetYouAccount();
    // Without an account the level is 0, so every quest that asks for more is locked.
    return locYou ? locYou->level : 0;
}

void Tint(QQuickItem* parItem, const QColor& parColor) {
    // The colour is set by property name, as a plain item and a label both come through here.
    if (parItem)
        parItem->setProperty("color", parColor);
}

} // namespace

bool LaneElementLayout::IsOnProdServer() {
    const WorldNetworkManager* locWorld = ApplicationManager::worldNetworkManager;
    // Without a connection the answer is no.
    return locWorld && locWorld->serverInstanceMode == NetworkManager::InstanceMode::prod;
}

QString LaneElementLayout::PictureOr(const QString& parName) {
    return engine::Resources::Get().Has(engine::Resources::Kind::PICTURE, parName) ? parName : "quest_default";
}

QColor QuestLayout::ColorOf(const QVariantList& parTypeColors, QuestType parType) {
    for (const QVariant& locEntry : parTypeColors) {
        const QVariantMap locPair = locEntry.toMap();
        if (engine::TryParse<QuestType>(locPair.value("type").toString()) == parType)
            return locPair.value("color").value<QColor>();
    }
    // Grey stands in for a type that has no colour in the list.
    return QColor::fromRgbF(0.5, 0.5, 0.5, 1);
}

void QuestLayout::OnCreate() {
    SetStartInteractable(false);
    engine::SetActive(questCompletedPanel, false);
    engine::SetActive(debugIdText, false);
    if (startButton)
        startButton->AddClickListener(this, &QuestLayout::OnStartQuestButton);
}

void QuestLayout::SetQuest(const QuestModel& parQuestModel, int parLaneId) {
    const QuestManager& locQuests = QuestManager::Get();
    const bool locIsCompleted = locQuests.IsQuestCompleted(parQuestModel.id);
    laneId = parLaneId;
    questModelId = parQuestModel.id;

    if (illustration)
        illustration->name = PictureOr("quest_" + parQuestModel.character.toLower());
    QString locType = Localise("QUEST_TYPE_" + engine::EnumName(parQuestModel.type));
    // For a puzzle the level cell serves as its number: a cell of 12 adds \"#12\" to the type.
    if (parQuestModel.type == QuestType::PUZZLE)
        locType += " #" + engine::markup::Escape(parQuestModel.characterLevel);
    if (questType)
        questType->SetText(locType);
    if (questOpponentName)
        questOpponentName->SetText(engine::markup::Escape(parQuestModel.character));
    // A mystery hides its level. A puzzle shows how many puzzles are completed, prologue included,
    // plus one: after 4 it shows 5, whichever puzzle this is.
    const QString locLevel = parQuestModel.type == QuestType::MYSTERY ? QString("?")
                             : parQuestModel.type == QuestType::PUZZLE
                                 ? QString::number(locQuests.GetCompletedCount(QuestType::PUZZLE, true) + 1)
                                 : engine::markup::Escape(parQuestModel.characterLevel);
    if (questOpponentLevel)
        questOpponentLevel->SetText(Localise("QUEST_OPPONENT_LEVEL", locLevel));

    engine::SetActive(startButton, true);
    SetStartInteractable(true);
    engine::SetActive(lockPanel, false);
    engine::SetActive(debugIdText, false);
    if (debugIdText)
        debugIdText->SetText(QString::number(parQuestModel.id));
    if (AccountLevel() < parQuestModel.requiredLevel) {
        ShowLock(Localise("QUEST_REQUIRED_LEVEL", parQuestModel.requiredLevel));
        // Hiding is separate from the interactable switch, so the later SetStartInteractable(true)
        // does not bring this button back.
        engine::SetActive(startButton, false);
    }
    const QColor locColor = ColorOf(questTypeColors, parQuestModel.type);
    Tint(questBackground, locColor);
    Tint(questType, locColor);

    // The icons of the former quest must be freed before ShowRewards looks for free ones. Their
    // containers are hidden, and icons that no longer exist are dropped.
    for (const QPointer<RewardInfoLayout>& locIcon : std::as_const(rewardInfoLayouts))
        if (locIcon) {
            engine::SetActive(engine::ParentOf(locIcon), false);
            freeInfoLayouts.append(locIcon);
        }
    rewardInfoLayouts.clear();

    // A completed quest outside the lanes stops here, with its reward icons still hidden.
    if (laneId == -1 && locIsCompleted) {
        engine::SetActive(questCompletedPanel, true);
        SetStartInteractable(false);
        return;
    }
    engine::SetActive(questCompletedPanel, false);
    ShowRewards(parQuestModel);
    SetStartInteractable(true);
    // Progress is measured by lane 0: while it stands at quest 3, quest 5 is locked and quest 3 is
    // not. This check runs last, so its text replaces that of the level lock.
    if (laneId == -1 && locQuests.GetQuestId(0) < parQuestModel.id) {
        SetStartInteractable(false);
        ShowLock(Localise("QUEST_LOCKED_NAME"));
    }
}

void QuestLayout::ShowLock(const QString& parText) {
    engine::SetActive(lockPanel, true);
    if (requiredLevelText)
        requiredLevelText->SetText(parText);
}

void QuestLayout::ShowRewards(const QuestModel& parQuestModel) {
    for (const auto& [locType, locText] : parQuestModel.rewards) {
        if (locType == RewardType::CARD)
            continue;
        // Each piece gets its own icon: the text \"10|20\" takes two icons of the same type. Card
        // rewards are passed over above.
        for (const QString& locPiece : locText.split('|'))
            if (RewardInfoLayout* locIcon = TakeFreeIcon(locType)) {
                rewardInfoLayouts.append(locIcon);
                locIcon->Initialise(locPiece);
                engine::SetActive(engine::ParentOf(locIcon), true);
            }
    }
}

// An icon's type is fixed when it is created, so only a free one of the same type will do. Taking
// it out of the free list keeps it from being handed out twice.
RewardInfoLayout* QuestLayout::TakeFreeIcon(RewardType parRewardType) {
    for (qsizetype locIndex = 0; locIndex < freeInfoLayouts.size(); ++locIndex)
        if (freeInfoLayouts[locIndex] && freeInfoLayouts[locIndex]->GetRewardType() == parRewardType)
            return freeInfoLayouts.takeAt(locIndex);
    if (!rewardContainerTemplate)
        return nullptr;
    QQuickItem* locContainer = engine::InstantiateItem(rewardContainerTemplate, rewardPanel);
    RewardInfoLayout* locIcon = RewardInfoLayout::Create(parRewardType, locContainer);
    // Without an icon the new container would stay in the panel as an empty place.
    if (!locIcon)
        engine::Destroy(locContainer);
    return locIcon;
}

void QuestLayout::ForcePlayable() {
    engine::SetActive(questCompletedPanel, false);
    SetStartInteractable(true);
    engine::SetActive(rewardPanel, !IsOnProdServer());
}

void QuestLayout::OnStartQuestButton() {
    // On a lane the server is told the lane; outside the lanes only the quest id can name the
    // quest.
    if (laneId != -1)
        return StartQuest();
    QuestManager::Get().ReplayQuest(questModelId);
    SetStartInteractable(false);
}

void QuestLayout::StartQuest() {
    QuestManager::Get().StartQuest(laneId);
    // Keeps a second press from sending the command again; the next SetQuest allows the button
    // once more.
    SetStartInteractable(false);
}

} // namespace Kestrom
