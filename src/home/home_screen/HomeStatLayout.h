#pragma once

#include "engine/scene/Node.h"
#include "link/actions/SchedulableServerAction.h"

namespace Kestrom {

class MessageTable;
void RegisterHomeStatMessages(MessageTable& parTable);

/// The world's figures that the server sends for the home screen: games played, players on line, searches under way
/// and the usual wait. Hidden until the first figure arrives; it is drawn only while the home screen is shown.
class HomeStatLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    SHOWN(QString, nbGamesText);
    SHOWN(QString, nbConnectedText);
    SHOWN(QString, durationAverageFindGame);
    SHOWN(QString, findingArenaText);
    SHOWN(QString, findingConstructedText);
    SHOWN(QString, findingNormalText);
    /// Set by the home screen while it is shown.
    SHOWN(bool, isOnHomeScreen);

public:
    void Show() { SetActive(true); }
    /// Sets the text of one statistic; an unknown name leaves every text as it was.
    void SetStat(const QString& parName, int parValue);
    /// "<1min" under a minute, else minutes and seconds ("1 : 30").
    static QString FormatDuration(int parSeconds);
};

/// One statistic for the home screen.
class HomeStat : public SchedulableServerAction {
    Q_OBJECT
    FIELD(QString, name);
    FIELD(int, value);

protected:
    engine::Routine ConcreteRun() override;
};

} // namespace Kestrom
