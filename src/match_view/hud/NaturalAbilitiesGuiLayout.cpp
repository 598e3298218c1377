/*
 * Connects the player's action buttons to match entities and controls when they can be seen or
 * used. The first lookup turns the ordered list of actions into two caches, one by type and one by
 * server label, and later lookups read those. A click goes from an action's parent button to its
 * game reply, provided the entity accepts one at that moment. Two further nodes lock a bar of land
 * buttons and reveal a list of items one by one.
 */
#include "match_view/hud/NaturalAbilitiesGuiLayout.h"

#include "ui/kit/Clickable.h"

namespace Kestrom {
namespace {

using enum NaturalAbilitiesGuiLayout::NaturalAbilityType;

constexpr std::pair<const char*, NaturalAbilitiesGuiLayout::NaturalAbilityType> LABELS[]{{"createPrairie", LAND},
                                                                                         {"createLake", LAKE},
                                                                                         {"createForest", FOREST},
                                                                                         {"createDesert", DESERT},
                                                                                         {"createMountain", MOUNTAIN},
                                                                                         {"quorinGain", QUORIN},
                                                                                         {"draw", DRAW}};

} // namespace

void NaturalAbilitiesGuiLayout::OnCreate() {
    // Each action is declared inside its button, and a click on the button chooses it.
    for (NaturalAbility* locAbility : std::as_const(naturalAbilitiesConfig))
        if (auto* locButton = qobject_cast<Clickable*>(locAbility ? locAbility->parentItem() : nullptr))
            engine::Subscribe(locButton, &Clickable::onClick, locAbility, [locAbility] {
                // Read at click time, not at subscription, so a button only answers while its
                // action is open to a reply.
                if (locAbility->isGameReplyEnabled)
                    locAbility->SendGameReply(nullptr);
            });
}

QMap<QString, NaturalAbility*> NaturalAbilitiesGuiLayout::GetNaturalAbilities() {
    if (!naturalAbilities.isEmpty())
        return naturalAbilities;
    // The position in the list decides the type: the entry at index 2 becomes FOREST. Reordering
    // the list or the enum alone would tie labels to the wrong buttons.
    for (int locIndex = 0; locIndex < naturalAbilitiesConfig.size(); ++locIndex)
        naturalAbilitiesDictionary[NaturalAbilityType(locIndex)] = naturalAbilitiesConfig[locIndex];
    QMap<QString, NaturalAbility*> locByLabel;
    for (const auto& [locLabel, locType] : LABELS)
        locByLabel[locLabel] = &engine::Require(naturalAbilitiesDictionary.value(locType).data(),
                                                QString("action button %1").arg(locLabel));
    // The cache is assigned only after every label has resolved, so a failed requirement leaves it
    // empty and the next call builds it again.
    return naturalAbilities = locByLabel;
}

NaturalAbility* NaturalAbilitiesGuiLayout::GetNaturalAbility(NaturalAbilityType parType) {
    // Fills the dictionary on first use; without this call an early lookup by type would find
    // nothing.
    GetNaturalAbilities();
    return naturalAbilitiesDictionary.value(parType);
}

// Walks the cached map without building it, so it has no effect before the first lookup.
void NaturalAbilitiesGuiLayout::ResetLayout() {
    for (NaturalAbility* locAbility : std::as_const(naturalAbilities))
        engine::SetActive(locAbility->parentItem(), true);
}

void NaturalAbilitiesGuiLayout::SetIsPaused(bool parIsPaused) {
    for (NaturalAbility* locAbility : GetNaturalAbilities())
        engine::SetActive(locAbility->parentItem(), !parIsPaused);
}

void GuiNaturalAbilities::OnCreate() {
    naturalAbilities = {{"createPrairie", landNaturalAbility},
                        {"createLake", lakeNaturalAbility},
                        {"createForest", forestNaturalAbility},
                        {"createDesert", desertNaturalAbility},
                        {"createMountain", mountainNaturalAbility}};
}

// Unlike the pause above, this leaves the buttons in view and only stops them from reacting.
void GuiNaturalAbilities::SetIsPaused(bool parIsPaused) {
    for (Clickable* locButton : std::as_const(naturalAbilities))
        if (locButton)
            locButton->interactable = !parIsPaused;
}

void NaturalAbilitiesActivationDelay::OnEnable() {
    for (QQuickItem* locItem : std::as_const(abilities))
        engine::SetActive(locItem, false);
    StartRoutine(ShowInTurn());
}

engine::Routine NaturalAbilitiesActivationDelay::ShowInTurn() {
    co_await engine::Seconds{initialDelayOnActivation};
    // Iterates over a copy of guarded pointers, because items can be destroyed while the routine
    // waits. With the default delay, the third item appears 0.12 seconds after the first.
    for (const QPointer<QQuickItem>& locItem : QList<QPointer<QQuickItem>>(abilities.begin(), abilities.end())) {
        engine::SetActive(locItem, true);
        co_await engine::Seconds{activationDelay};
    }
}

} // namespace Kestrom
