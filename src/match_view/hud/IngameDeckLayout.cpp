/*
 * Builds a pile of card backs for one player, takes backs away as the deck count falls, and keeps
 * the pile on its dock in the display. Initialise must come first, since it fills the pile that
 * both the deck size event and DrawCard then thin. The two share cardCount, so a draw already
 * counted is not counted twice.
 */
#include "match_view/hud/IngameDeckLayout.h"

#include "data/records/Account.h"
#include "engine/world/World.h"
#include "match/IngameSceneLayout.h"
#include "match/entities/Player.h"
#include "match_view/hud/IngameLayout.h"

#include <algorithm>

namespace Kestrom {

void IngameDeckLayout::Initialise(Player* parPlayer) {
    currentThicknessIndex = int(thicknessLevels.size()) - 1;
    // Without this, a second call would leave the former player's deck events thinning the new
    // pile.
    if (player)
        disconnect(player, nullptr, this, nullptr);
    player = &engine::Require(parPlayer, "player");
    engine::Subscribe(player.data(), &Player::onDeckSizeChangeEvent, this, &IngameDeckLayout::OnDeckSizeChange);
    SetActive(true);
    ResetLayout();
    const auto locCount = float(thicknessLevels.size());
    for (int locIndex = 0; locIndex < thicknessLevels.size(); ++locIndex) {
        auto* locBack =
            engine::Instantiate<engine::WorldNode>(cardBackTemplate, deckDock,
                                                   {{"shadowOffset", shadowValue},
                                                    {"sortingOrder", locIndex},
                                                    {"account", QVariant::fromValue(player->account.data())}});
        // With three levels and the default offset the y values are -0.18, -0.12 and -0.06: the
        // last back made lies nearest the dock.
        locBack->SetLocalPosition(-deckOffset * (locCount - float(locIndex)));
        cardBacks.append(locBack);
    }
    // The first is the nearest to the dock, which stays longest.
    std::ranges::reverse(cardBacks);
    shownCardBacks = int(cardBacks.size());
}

void IngameDeckLayout::ResetLayout() {
    for (engine::WorldNode* locBack : std::as_const(cardBacks))
        engine::Destroy(locBack);
    cardBacks.clear();
    shownCardBacks = 0;
}

void IngameDeckLayout::OnDeckSizeChange(int parDeckSize) {
    if (parDeckSize == cardCount)
        return;
    cardCount = parDeckSize;
    UpdateDeckThickness();
}

void IngameDeckLayout::DrawCard() {
    if (cardCount <= 0)
        return;
    // Counted ahead of the size event: if 30 falls to 29 here, an event that brings 29 then
    // returns early.
    --cardCount;
    UpdateDeckThickness();
}

void IngameDeckLayout::UpdateDeckThickness() {
    // With levels 1, 10, 20 and 15 cards, level 20 exceeds 15 and its back goes; 10 does not, so
    // two backs stay. At 0 cards the index ends at -1.
    while (currentThicknessIndex >= 0 && thicknessLevels.value(currentThicknessIndex) > cardCount) {
        if (currentThicknessIndex < cardBacks.size())
            engine::Destroy(cardBacks.takeAt(currentThicknessIndex));
        --currentThicknessIndex;
    }
    shownCardBacks = int(cardBacks.size());
}

QVector3D IngameDeckLayout::GetDeckWorldPosition() const {
    return Position();
}

QVector3D IngameDeckLayout::GetDeckWorldScale() const {
    return WorldScale();
}

void IngameDeckLayout::OnFrame() {
    const IngameSceneLayout* locScene = IngameSceneLayout::GetIngameSceneLayout();
    QQuickItem* locDock =
        locScene && locScene->GetIngameGui() && player ? locScene->GetIngameGui()->GetDeckTransform(player) : nullptr;
    if (!locDock || !engine::World::Current())
        return;
    // The dock rests but while the panels slide, so the pile is only moved when it has to be.
    const QVector3D locPosition = engine::WorldPointOf(locDock, 20);
    const auto locScale = float(locDock->scale());
    if (!qFuzzyCompare(locPosition, Position()))
        SetPosition(locPosition);
    if (!qFuzzyCompare(LocalScale(), QVector3D(locScale, locScale, locScale)))
        SetLocalScale({locScale, locScale, locScale});
}

} // namespace Kestrom
