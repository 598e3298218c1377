/*
 * Sets a message's properties from its parts and runs it as a coroutine. SetParameters comes
 * first, because Initialize, called just before ConcreteRun, may read the same parts by position
 * through RequirePart. A missing position throws, whereas a named part with a bad value is at most
 * logged.
 */
#include "link/actions/ServerAction.h"

#include "link/net/NetworkManager.h"
#include "link/net/Secrets.h"

namespace Kestrom {

void ServerAction::SetParameters(QStringList parParts) {
    parameters = std::move(parParts);
    // Equal counts mean that the subclass adds no property, since propertyCount includes the
    // inherited ones.
    if (metaObject()->propertyCount() == ServerAction::staticMetaObject.propertyCount())
        return;
    for (const QStringView locPart : std::as_const(parameters)) {
        const qsizetype locColon = locPart.indexOf(':');
        // Exactly one colon is needed: "gameId:12" sets gameId, while "12" and "a:b:c" can only be
        // read by position.
        if (locColon < 0 || locColon != locPart.lastIndexOf(':'))
            continue;
        const QStringView locName = locPart.first(locColon);
        const QStringView locValue = locPart.sliced(locColon + 1);
        if (engine::SetField(*this, locName, locValue) == engine::FieldResult::BAD_VALUE && engine::IS_DEBUG_BUILD)
            engine::Log::Error(QString("Name : %1; Value : %2 : Error : not a valid %3")
                                   .arg(locName, MaskValue(locName, locValue),
                                        QString(engine::FindField(*metaObject(), locName).typeName())));
    }
}

void ServerAction::SetNetworkManager(NetworkManager* parConnection) {
    networkManager = parConnection;
}

NetworkManager* ServerAction::GetNetworkManager() const {
    return static_cast<NetworkManager*>(networkManager.data());
}

engine::Routine ServerAction::Run() {
    return RunAtOnce(Self());
}

// The pointer is taken by value, so the coroutine frame owns a reference across suspensions.
engine::Routine ServerAction::RunAtOnce(std::shared_ptr<ServerAction> parAction) {
    parAction->Initialize();
    co_await parAction->ConcreteRun();
}

QStringList ServerAction::SplitList(QString parText) {
    // Empty items vanish: "[1,,2]" gives two items and "[]" gives none.
    return parText.remove('[').remove(']').split(',', Qt::SkipEmptyParts);
}

const QString& ServerAction::RequirePart(int parIndex) const {
    if (!HasParameter(parIndex))
        throw engine::Failure(QString("%1 lacks its parameter %2").arg(metaObject()->className()).arg(parIndex));
    return parameters.at(parIndex);
}

} // namespace Kestrom
