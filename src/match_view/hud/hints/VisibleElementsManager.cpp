/*
 * Maps the fixed names that a guided match uses to items of the heads-up display, so that they can
 * be shown, hidden or handed out by name. The table is filled from the display at the first
 * GetElement, or earlier by a direct call of InitElements. SetVisible goes through GetElement and
 * so fills it too, whereas ResetUi works on what is there and does nothing while the table is
 * empty.
 */
#include "match_view/hud/hints/VisibleElementsManager.h"

#include "match_view/hud/GameInfoGuiLayout.h"
#include "match_view/hud/GuiEndOfTurn.h"
#include "match_view/hud/IngameLayout.h"
#include "match_view/hud/NaturalAbilitiesGuiLayout.h"
#include "match_view/hud/history/HistoryLogLayout.h"

namespace Kestrom {
namespace {

// The names of the action buttons, and the labels that the server knows them by.
const QList<std::pair<QString, QString>> ACTION_BUTTONS{{"prairieButton", "createPrairie"},
                                                        {"forestButton", "createForest"},
                                                        {"lakeButton", "createLake"},
                                                        {"mountainButton", "createMountain"},
                                                        {"desertButton", "createDesert"},
                                                        {"quorinGainButton", "quorinGain"},
                                                        {"drawButton", "draw"}};

} // namespace

// HasElement answers from this list without touching the table, so it must hold the same names
// that InitElements appends: the seven of ACTION_BUTTONS and the four added after them.
const QStringList& VisibleElementsManager::ElementNames() {
    static const QStringList NAMES{"prairieButton",     "forestButton",       "lakeButton", "mountainButton",
                                   "desertButton",      "quorinGainButton",   "drawButton", "endTurnButton",
                                   "questerQuorinPool", "opponentQuorinPool", "historyLog"};
    return NAMES;
}

void VisibleElementsManager::InitElements() {
    IngameLayout& locDisplay = engine::Require(ingameLayout, "heads-up display");
    // A repeated call rebuilds the table instead of appending second entries.
    elements.clear();
    const QMap<QString, NaturalAbility*> locButtons =
        engine::Require(locDisplay.GetNaturalAbilitiesGuiLayout(), "action buttons").GetNaturalAbilities();
    for (const auto& [locName, locLabel] : ACTION_BUTTONS) {
        // The entity stands inside the button that shows it, when the panel gives it one.
        QQuickItem* locEntity = &engine::Require(locButtons.value(locLabel), "action button " + locLabel);
        QQuickItem* locButton = locEntity->parentItem();
        // If the parent is the whole abilities panel, the entity itself is taken, since hiding the
        // parent would hide the other buttons with it.
        elements.append(
            {locName, locButton && locButton != locDisplay.GetNaturalAbilitiesGuiLayout() ? locButton : locEntity});
    }
    elements.append({"endTurnButton", locDisplay.GetEndOfTurnButtonGui()});
    elements.append(
        {"questerQuorinPool", engine::Require(locDisplay.playerGameInfoGuiLayout, "player panel").quorinPanel});
    elements.append(
        {"opponentQuorinPool", engine::Require(locDisplay.opponentGameInfoGuiLayout, "opponent panel").quorinPanel});
    elements.append({"historyLog", static_cast<QQuickItem*>(locDisplay.historyLogLayout.get())});
}

void VisibleElementsManager::ResetUi() {
    for (const auto& [locName, locElement] : std::as_const(elements))
        engine::SetActive(locElement, true);
}

QQuickItem* VisibleElementsManager::GetElement(const QString& parItem) {
    if (elements.isEmpty())
        InitElements();
    // A name in the table whose item is null or already destroyed fails in Require, and a name
    // that is not in the table reaches the throw below.
    for (const auto& [locName, locElement] : std::as_const(elements))
        if (locName == parItem)
            return &engine::Require(locElement.get(), "display element " + parItem);
    throw engine::Failure("No display element is named " + parItem);
}

void VisibleElementsManager::SetVisible(const QString& parItem, bool parVisible) {
    QQuickItem* locElement = GetElement(parItem);
    engine::SetActive(locElement, parVisible);
    // A new action catches the eye.
    const bool locIsAction =
        std::ranges::any_of(ACTION_BUTTONS, [&](const auto& parButton) { return parButton.first == parItem; });
    // The table may hold the button around the ability, hence the search beneath the element. The
    // old visibility is not compared, so showing an action that is already visible plays the
    // animation again.
    if (parVisible && locIsAction)
        engine::Require(engine::GetComponentInChildren<NaturalAbility>(locElement, true), "action of " + parItem)
            .PlayNewAbilityAnimation();
}

} // namespace Kestrom
