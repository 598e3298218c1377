#pragma once

#include "data/cards/CostContainer.h"
#include "data/records/Account.h"
#include "engine/scene/Node.h"

Q_MOC_INCLUDE("engine/text/Label.h")

namespace engine {
class Label;
}

namespace Kestrom {

class Player;

/// One land counter of a player panel: grey while the player has none of that land.
class LandCountLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    FIELD(Kestrom::Currency, currency);
    SHOWN(QString, landCountText, "0");
    SHOWN(bool, isColored);

public:
    void SetLandCount(int parCount);
};

/// The panel of one player: name, cards in deck and in hand, quorin, lands, and the time bank.
class GameInfoGuiLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    SHOWN(QString, deckSizeText, "0");
    SHOWN(QString, handSizeText, "0");
    LINK(engine::Label, quorinGainText);
    /// The part that shows the two counts.
    LINK(QQuickItem, deckHandInfoPanel);
    LINK(QQuickItem, quorinPanel);
    SHOWN(QString, playerName);
    /// Whose picked cosmetics the panel shows.
    SHOWN(Kestrom::Account*, account);
    LINK(QQuickItem, timeBankPanel);
    SHOWN(QString, timeBankText, "0");
    LIST(Kestrom::LandCountLayout, terrainTexts);
    SHOWN(QString, quorinCountText, "0");

public:
    void Initialise(Player* parPlayer);
    void ResetLayout();
    void UpdateResourceUi(const CostTable& parResources);
    void OnDeckSizeChange(int parSize) { deckSizeText = QString::number(parSize); }
    void OnHandSizeChange(int parSize) { handSizeText = QString::number(parSize); }

    void DisplayTimebank(qint64 parTimebank);
    void UpdateTimebankTextField();
    static int GetMinutes(double parTime);
    static int GetSeconds(double parTime);
    void StartTimebankCountdown() { timebankRunning = true; }
    void StopTimebankCountdown() {
        wasTimebankStopped = true;
        timebankRunning = false;
    }

    void SetMoreInfoPanelVisible(bool parIsVisible) { ShowDeckHandInfo(parIsVisible); }
    void ShowDeckHandInfo(bool parIsVisible);
    static bool IsDeckHandInfoPermanent();
    Q_INVOKABLE void OnDeckHandReactiveZoneEnter();
    Q_INVOKABLE void OnDeckHandReactiveZoneExit();

    bool wasTimebankStopped = false;
    bool timebankRunning = false;
    double currentTimebank = 0;
    double previousTimebank = 0;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    QPointer<Player> player;
};

} // namespace Kestrom
