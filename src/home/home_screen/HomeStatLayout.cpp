/*
 * Turns the figures that the server sends into localised texts on the home statistics panel. The
 * message runs as a scheduled action: it fetches the panel, makes it active, hands over the name
 * and the value, and then ends its turn.
 */
#include "home/home_screen/HomeStatLayout.h"

#include "data/localisation/Localise.h"
#include "engine/text/Format.h"
#include "engine/text/Markup.h"
#include "link/actions/MessageTable.h"
#include "ui/GuiManager.h"

#include <cmath>

namespace Kestrom {

void RegisterHomeStatMessages(MessageTable& parTable) {
    parTable.Add<HomeStat>("$homeStat");
}

// There is no part for hours, so 3605 seconds gives "60 : 05"; D2 pads the seconds to two digits.
// A negative count also falls under the first test.
QString HomeStatLayout::FormatDuration(int parSeconds) {
    if (parSeconds < 60)
        return QStringLiteral("<1min");
    return engine::Format("{0:F0} : {1:D2}", std::floor(parSeconds / 60.0), parSeconds % 60);
}

void HomeStatLayout::SetStat(const QString& parName, int parValue) {
    struct Stat {
        const char* name;
        engine::Notifying<QString> HomeStatLayout::*text;
        const char* key;
    };
    static const Stat STATS[] = {
        {"nbGames", &HomeStatLayout::nbGamesText, "INFO_NB_GAMES"},
        {"nbConnected", &HomeStatLayout::nbConnectedText, "INFO_NB_CONNECTED"},
        {"findingArena", &HomeStatLayout::findingArenaText, "INFO_NB_FINDING_ARENA"},
        {"findingConstructed", &HomeStatLayout::findingConstructedText, "INFO_NB_FINDING_CONSTRUCTED"},
        {"findingClassic", &HomeStatLayout::findingNormalText, "INFO_NB_FINDING_CLASSIC"},
    };
    // The wait stands outside the table because its text takes a formatted duration, where the
    // others take the plain number.
    if (parName == QLatin1String("averageFindGameDuration")) {
        durationAverageFindGame = engine::markup::Escape(Localise("INFO_TIME_TO_FIND_GAME", FormatDuration(parValue)));
        return;
    }
    for (const Stat& locStat : STATS)
        if (parName == QLatin1String(locStat.name))
            this->*locStat.text = engine::markup::Escape(Localise(locStat.key, parValue));
}

engine::Routine HomeStat::ConcreteRun() {
    HomeStatLayout& locPanel = engine::Require(GuiManager::Get().GetHomeStatLayout(), "home statistics panel");
    locPanel.Show();
    locPanel.SetStat(name, value);
    co_await Next(0);
}

} // namespace Kestrom
