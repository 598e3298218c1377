/*
 * Shows a gain of quorin in two places: the effect itself goes to the player's orb, while the
 * number is shown on a label of the player's panel. That label is shared by successive gains, so a
 * new one first finishes the gain before it, then resets the label and animates it.
 */
#include "match_view/fx/numbers/QuorinGainFx.h"

#include "engine/scene/MatrixTransform.h"
#include "engine/text/Label.h"
#include "engine/tween/Steps.h"
#include "match/IngameSceneLayout.h"
#include "match/QuorinGame.h"
#include "match/entities/GameCard.h"
#include "match/entities/Player.h"
#include "match_view/hud/GameInfoGuiLayout.h"
#include "match_view/hud/IngameLayout.h"

using namespace engine;

namespace Kestrom {

double QuorinGainFx::Play() {
    constexpr double RISE = 50;
    const Player& locPlayer = Require(qobject_cast<Player*>(&Target()), "player that gains");
    const GameInfoGuiLayout& locPanel =
        Require(Require(IngameSceneLayout::Get().GetIngameGui(), "display").GetPlayerGameInfoPanel(&locPlayer),
                "panel of the player");
    Label& locText = Require(locPanel.quorinGainText.data(), "gain text");
    // The player and the panel are found before this, because from here on the target is the orb.
    // Without an orb the number still shows.
    if (GameCard* locOrb = locPlayer.orb) {
        target = locOrb;
        AttachFxToTokenAnchor();
    }
    PlayRandomSound(quorinGainAudioClips);

    // Has to come before the label is filled: finishing the earlier gain hides the label that this
    // one is about to show.
    if (QuorinGainFx* locEarlier = lastByPlayerId[locPlayer.gameId]; locEarlier && locEarlier != this)
        locEarlier->Finish();
    lastByPlayerId[locPlayer.gameId] = this;
    quorinTextParent = &locText;
    locText.SetText(QString::number(quantity));
    locText.setOpacity(1);
    engine::SetActive(&locText, true);
    // The first number shown fixes where every later one starts, on either panel: one cut short starts again there.
    MatrixTransform& locShift = MatrixTransform::Of(locText);
    if (!startPlacement)
        startPlacement = {locShift.Matrix().map(QPointF()), locText.scale()};
    locShift.SetMatrix(QTransform::fromTranslate(startPlacement->offset.x(), startPlacement->offset.y()));
    locText.setScale(startPlacement->scale);

    // The player's own number rises from the panel at the bottom, the opponent's sinks towards the board.
    const Player* locMe = RequireGame().me;
    // The number moves and fades for 1 second, and the effect stays for 2 more before it finishes.
    sequence =
        Timeline()
            .Append(tween::Shift(&locText, startPlacement->offset + QPointF(0, &locPlayer == locMe ? -RISE : RISE), 1))
            .Join(tween::PunchScale(&locText, {0.5F, 0.5F, 0.5F}, 0.25, 10, 1))
            .Join(tween::Fade(&locText, 0, 1).SetEase(QEasingCurve::InExpo))
            .AppendInterval(2)
            .AppendCallback(this, [this] { Finish(); });
    return duration;
}

void QuorinGainFx::Finish() {
    // Killed first, so that the old timeline can no longer move the label or finish a second time
    // while a newer gain uses it.
    sequence.Kill();
    engine::SetActive(quorinTextParent, false);
    Stop();
}

} // namespace Kestrom
