#pragma once

#include "ui/widgets/QuorinButtonDock.h"

#include <optional>

namespace Kestrom {

/// The play menu: solo play, battle with a deck, and the draft mode once the account's level allows it.
class PlayMenuLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    LINK(Kestrom::QuorinButtonDock, soloButton);
    LINK(Kestrom::QuorinButtonDock, battleButton);
    LINK(Kestrom::QuorinButtonDock, pandoraButton);
    LINK(QQuickItem, pandoraDisabledPanel);
    SHOWN(QString, pandoraLevelText);

public:
    void OnSoloButton();
    void OnBattleButton();
    void OnPandoraButton();

    /// None when the property is missing or not a number: the draft mode then stays closed, whatever the level.
    static std::optional<int> GetArenaLevelRequirement();

protected:
    void OnCreate() override;
};

} // namespace Kestrom
