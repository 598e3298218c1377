/*
 * Reads the server's data messages and turns them into calls on the store. Initialize resolves
 * part "t" to a record class, and ConcreteRun reads the other parts by name or position and passes
 * them on with that class. A missing named part throws before the store is changed, whereas $sset
 * and $setQuantity log and skip an entry without its colon.
 */
#include "data/store/DataMessages.h"

#include "data/store/DataManager.h"
#include "link/actions/MessageTable.h"

using namespace engine;

namespace Kestrom {
namespace {

/// Cuts "name:value" at its first colon, so that a value may hold more of them.
std::optional<std::pair<QString, QString>> SplitField(const QString& parPart) {
    // A trailing colon gives an empty value, which SetProperty ignores.
    const qsizetype locColon = parPart.indexOf(':');
    if (locColon < 0)
        return std::nullopt;
    return std::pair(parPart.first(locColon), parPart.sliced(locColon + 1));
}

} // namespace

void DataServerAction::Initialize() {
    dataType = Store().GetTypeValue(Named(u"t"));
}

std::optional<QStringView> DataServerAction::FindNamed(QStringView parName) const {
    // Checking the colon's place keeps "id" from matching "idx:5"; "id:42" gives "42". The view
    // points into parameters and must not outlive them.
    for (const QStringView locPart : parameters)
        if (locPart.size() > parName.size() && locPart[parName.size()] == ':' && locPart.startsWith(parName))
            return locPart.sliced(parName.size() + 1);
    return std::nullopt;
}

template <class T>
T DataServerAction::Named(QStringView parName) const {
    if (const auto locValue = FindNamed(parName))
        return Parse<T>(*locValue);
    throw Failure(QString("%1 lacks its parameter %2").arg(parameters.value(0), parName));
}

DataManager& DataServerAction::Store() {
    return DataManager::Get();
}

Routine DataSet::ConcreteRun() {
    // This message carries a single field, so a part without a colon fails it as a whole.
    const auto locField = SplitField(Parameter(2));
    if (!locField)
        throw Failure("Incorrect set value: " + Parameter(2));
    Store().DataSet(Named<qint64>(u"id"), dataType, locField->first, locField->second);
    co_return;
}

Routine DataSSet::ConcreteRun() {
    const qint64 locId = Named<qint64>(u"id");
    const QString locRoom = Named(u"dr");
    Data* locData = Store().DataNew(locId, dataType);
    // Fields start at index 4, so of seven parts, 4, 5 and 6 are fields. A value that does not fit
    // throws: the fields before it stay set, and DataAdd is not reached.
    for (qsizetype locIndex = 4; locIndex < parameters.size(); ++locIndex) {
        if (const auto locField = SplitField(parameters.at(locIndex)))
            locData->SetProperty(locField->first, locField->second);
        else
            Log::Warning("Incorrect sset value: " + parameters.at(locIndex));
    }
    // Comes last, because a room may act on the record's fields at once, as YouRoom does.
    Store().DataAdd(locId, dataType, locRoom, 1);
    co_return;
}

int DataRoomServerAction::Quantity() const {
    // Without a "q" part the quantity is 0, which adds no copies to an ItemRoom; a RecordRoom
    // ignores quantities.
    return Parse<int>(FindNamed(u"q").value_or(u"0"));
}

Routine DataRoomAdd::ConcreteRun() {
    Store().DataAdd(Named<qint64>(u"id"), dataType, Named(u"dr"), Quantity());
    co_return;
}

Routine DataRoomRemove::ConcreteRun() {
    Store().RemoveDataFromRoom(Named<qint64>(u"id"), dataType, Named(u"dr"), Quantity());
    co_return;
}

Routine DataListServerAction::ConcreteRun() {
    const QString locRoom = Named(u"dr");
    // Entries start at index 3. The room is not cleared first, so card counts are added to those
    // it holds.
    for (qsizetype locIndex = 3; locIndex < parameters.size(); ++locIndex)
        ReadEntry(parameters.at(locIndex));
    for (const auto& [locId, locQuantity] : std::as_const(valueQuantities))
        Store().DataAdd(locId, dataType, locRoom, locQuantity);
    co_return;
}

void SetDataIds::ReadEntry(const QString& parPart) {
    valueQuantities.append({Parse<qint64>(parPart), 1});
}

void SetQuantity::ReadEntry(const QString& parPart) {
    // "17:3" means three copies of record 17; "17" and "17:3:1" are skipped.
    if (const QStringList locPieces = parPart.split(':'); locPieces.size() == 2)
        valueQuantities.append({Parse<qint64>(locPieces[0]), Parse<int>(locPieces[1])});
    else
        Log::Warning("Incorrect setQuantity value: " + parPart);
}

// Needs no "t" part, since this class leaves Initialize empty.
Routine ClearDataRoom::ConcreteRun() {
    Store().ClearDataRoom(Named(u"dr"));
    co_return;
}

void RegisterDataMessages(MessageTable& parTable) {
    parTable.Add<DataSet>("$set");
    parTable.Add<DataSSet>("$sset");
    parTable.Add<DataRoomAdd>("$add");
    parTable.Add<DataRoomRemove>("$remove");
    parTable.Add<SetDataIds>("$setDataIds");
    parTable.Add<SetQuantity>("$setQuantity");
    parTable.Add<ClearDataRoom>("$clearRoom");
}

} // namespace Kestrom
