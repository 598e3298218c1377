/*
 * Feeds a player's panel: name, land and quorin counts, deck and hand information, and the time
 * bank. Initialise ties the panel to a player, whose events then update the counts.
 * DisplayTimebank sets the clock, and OnFrame counts it down locally while timebankRunning is set
 * and the match is timed. The deck and hand information is either always shown or only while the
 * pointer is in its zone, as the stored option says.
 */
#include "match_view/hud/GameInfoGuiLayout.h"

#include "data/records/Account.h"
#include "engine/platform/Platform.h"
#include "engine/text/Label.h"
#include "engine/text/Markup.h"
#include "engine/time/FrameLoop.h"
#include "engine/tween/Steps.h"
#include "match/IngameSceneLayout.h"
#include "match/QuorinGame.h"
#include "match/entities/Player.h"
#include "ui/options/OptionsLayout.h"

#include <cmath>

namespace Kestrom {

void LandCountLayout::SetLandCount(int parCount) {
    // Zero and below are written as a grey 0 without the land's colour; a count of 3 gives a plain
    // "3" with isColored set.
    isColored = parCount > 0;
    landCountText = parCount > 0 ? QString::number(parCount) : QStringLiteral("<#666666>0</color>");
}

void GameInfoGuiLayout::OnCreate() {
    engine::SetActive(quorinGainText, false);
}

void GameInfoGuiLayout::Initialise(Player* parPlayer) {
    // Without this, a panel given a second player would go on following the first as well, and the
    // same player given twice would update it twice.
    if (player)
        disconnect(player, nullptr, this, nullptr);
    player = &engine::Require(parPlayer, "player");
    // The name is escaped because the text is read as markup; characters in it that look like a
    // tag show as typed. A player without an account gets an empty name.
    playerName = player->account ? engine::markup::Escape(player->account->GetUserName()) : QString();
    account = player->account.data();
    engine::Subscribe(player.data(), &Player::onResourceUpdateEvent, this, &GameInfoGuiLayout::UpdateResourceUi);
    engine::Subscribe(player.data(), &Player::onDeckSizeChangeEvent, this, &GameInfoGuiLayout::OnDeckSizeChange);
    engine::Subscribe(player.data(), &Player::onHandSizeChangeEvent, this, &GameInfoGuiLayout::OnHandSizeChange);
}

void GameInfoGuiLayout::ResetLayout() {
    handSizeText = deckSizeText = timeBankText = quorinCountText = QStringLiteral("0");
    for (LandCountLayout* locCounter : terrainTexts)
        locCounter->SetLandCount(0);
}

void GameInfoGuiLayout::UpdateResourceUi(const CostTable& parResources) {
    for (LandCountLayout* locCounter : terrainTexts)
        locCounter->SetLandCount(parResources.value(locCounter->currency));
    quorinCountText = QString::number(parResources.value(Currency::quorin));
}

void GameInfoGuiLayout::DisplayTimebank(qint64 parTimebank) {
    currentTimebank = double(parTimebank);
    // Both values are set together, so a jump of the clock, say from 80 to 45, is not taken for a
    // passing second and causes no beat.
    previousTimebank = currentTimebank;
    UpdateTimebankTextField();
}

void GameInfoGuiLayout::UpdateTimebankTextField() {
    // Seconds are padded to two digits: 125.9 gives 2 minutes and 125 % 60 = 5 seconds, shown as
    // "2:05".
    timeBankText =
        QString("%1:%2").arg(GetMinutes(currentTimebank)).arg(GetSeconds(currentTimebank), 2, 10, QLatin1Char('0'));
}

int GameInfoGuiLayout::GetMinutes(double parTime) {
    return int(std::floor(std::max(parTime, 0.0) / 60));
}

// Time below zero counts as zero, so the clock never shows a negative part.
int GameInfoGuiLayout::GetSeconds(double parTime) {
    return int(std::floor(std::max(parTime, 0.0))) % 60;
}

void GameInfoGuiLayout::ShowDeckHandInfo(bool parIsVisible) {
    engine::SetActive(deckHandInfoPanel, parIsVisible);
}

bool GameInfoGuiLayout::IsDeckHandInfoPermanent() {
    return engine::Prefs().GetInt(OptionsLayout::INGAME_IS_DECK_HAND_INFO_SHOWN_PREFERENCE_ID, 0) == 1;
}

void GameInfoGuiLayout::OnDeckHandReactiveZoneEnter() {
    if (!IsDeckHandInfoPermanent())
        ShowDeckHandInfo(true);
}

// A permanent panel ignores the pointer, or leaving the zone would hide it.
void GameInfoGuiLayout::OnDeckHandReactiveZoneExit() {
    if (!IsDeckHandInfoPermanent())
        ShowDeckHandInfo(false);
}

void GameInfoGuiLayout::OnEnable() {
    WhileEnabled(engine::Subscribe(&OptionsLayout::Events(), &OptionEvents::onIsDeckHandInfoShownChanged, this,
                                   &GameInfoGuiLayout::ShowDeckHandInfo));
    ShowDeckHandInfo(true);
    ShowDeckHandInfo(IsDeckHandInfoPermanent());
}

void GameInfoGuiLayout::OnFirstFrame() {
    engine::SetActive(quorinGainText, false);
}

void GameInfoGuiLayout::OnFrame() {
    const QuorinGame* locGame = IngameSceneLayout::GetQuorinGame();
    // Once the bank has fallen below 0 the count stops, and the text stays at "0:00" until a new
    // time is set.
    if (!timebankRunning || currentTimebank < 0 || !locGame || !locGame->IsTimed())
        return;
    UpdateTimebankTextField();
    currentTimebank -= engine::FrameLoop::Get().DeltaTime();
    // Whole seconds are compared, so a beat comes once per change and not on every frame. From
    // 121.01 to 120.99 the seconds go from 1 to 0 with 2 minutes left, which gives the strong
    // beat; from 59.01 to 58.99 they go from 59 to 58 in the last minute, which gives the weaker
    // one.
    const int locSeconds = GetSeconds(currentTimebank);
    const int locPreviousSeconds = GetSeconds(previousTimebank);
    // Every second of the last minute beats, and so does each whole minute before it.
    if (GetMinutes(currentTimebank) <= 0 && locSeconds != locPreviousSeconds)
        engine::tween::PunchScale(timeBankPanel, {0.7F, 0.7F, 0.7F}, 0.25, 2, 1).SetEase(engine::Ease::OutBounce);
    else if (locSeconds == 0 && locPreviousSeconds != 0)
        engine::tween::PunchScale(timeBankPanel, {1, 1, 1}, 0.25, 2, 1).SetEase(engine::Ease::OutBounce);
    // Stored only after the comparison, which needs the value of the frame before.
    previousTimebank = currentTimebank;
}

void GameInfoGuiLayout::OnDisable() {
    // Enabling the panel again does not set this back, so the clock stands still until it is
    // started anew.
    timebankRunning = false;
}

} // namespace Kestrom
