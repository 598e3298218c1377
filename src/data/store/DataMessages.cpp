#include "data/store/DataMessages.h"

#include "core/actions/MessageTable.h"
#include "data/store/DataManager.h"

using namespace engine;

namespace Kestrom {
namespace {

/// Cuts "name:value" at its first colon, so that a value may hold more of them.
std::optional<std::pair<QString, QString>> SplitField(const QString& parPart) {
    const qsizetype locColon = parPart.indexOf(':');
    if (locColon < 0)
        return std::nullopt;
    return std::pair(parPart.first(locColon), parPart.sliced(locColon + 1));
}

/// The base of the data messages. They read their named parts strictly: a `FIELD` whose part is missing or bad
/// would keep its 0, and the message would then change the record of that id.
class DataServerAction : public ServerAction {
protected:
    void Initialize() override { dataType = Store().GetTypeValue(Named(u"t")); }

    std::optional<QStringView> FindNamed(QStringView parName) const {
        for (const QStringView locPart : parameters)
            if (locPart.size() > parName.size() && locPart[parName.size()] == ':' && locPart.startsWith(parName))
                return locPart.sliced(parName.size() + 1);
        return std::nullopt;
    }

    template <class T = QString>
    T Named(QStringView parName) const {
        if (const auto locValue = FindNamed(parName))
            return Parse<T>(*locValue);
        throw Failure(QString("%1 lacks its parameter %2").arg(parameters.value(0), parName));
    }

    static DataManager& Store() { return DataManager::Get(); }

    DataType dataType = nullptr;
};

class DataSet : public DataServerAction {
    Routine ConcreteRun() override {
        const auto locField = SplitField(Parameter(2));
        if (!locField)
            throw Failure("Incorrect set value: " + Parameter(2));
        Store().DataSet(Named<qint64>(u"id"), dataType, locField->first, locField->second);
        co_return;
    }
};

class DataSSet : public DataServerAction {
    Routine ConcreteRun() override {
        const qint64 locId = Named<qint64>(u"id");
        const QString locRoom = Named(u"dr");
        Data* locData = Store().DataNew(locId, dataType);
        for (qsizetype locIndex = 4; locIndex < parameters.size(); ++locIndex) {
            if (const auto locField = SplitField(parameters.at(locIndex)))
                locData->SetProperty(locField->first, locField->second);
            else
                Log::Warning("Incorrect sset value: " + parameters.at(locIndex));
        }
        Store().DataAdd(locId, dataType, locRoom, 1);
        co_return;
    }
};

class DataRoomServerAction : public DataServerAction {
protected:
    int Quantity() const { return Parse<int>(FindNamed(u"q").value_or(u"0")); }
};

class DataRoomAdd : public DataRoomServerAction {
    Routine ConcreteRun() override {
        Store().DataAdd(Named<qint64>(u"id"), dataType, Named(u"dr"), Quantity());
        co_return;
    }
};

class DataRoomRemove : public DataRoomServerAction {
    Routine ConcreteRun() override {
        Store().RemoveDataFromRoom(Named<qint64>(u"id"), dataType, Named(u"dr"), Quantity());
        co_return;
    }
};

/// Adds a list of records to a room. All are read first, so that one bad number changes nothing.
class DataListServerAction : public DataServerAction {
    virtual void ReadEntry(const QString& parPart) = 0;

    Routine ConcreteRun() override {
        const QString locRoom = Named(u"dr");
        for (qsizetype locIndex = 3; locIndex < parameters.size(); ++locIndex)
            ReadEntry(parameters.at(locIndex));
        for (const auto& [locId, locQuantity] : std::as_const(valueQuantities))
            Store().DataAdd(locId, dataType, locRoom, locQuantity);
        co_return;
    }

protected:
    QList<std::pair<qint64, int>> valueQuantities;
};

class SetDataIds : public DataListServerAction {
    void ReadEntry(const QString& parPart) override { valueQuantities.append({Parse<qint64>(parPart), 1}); }
};

class SetQuantity : public DataListServerAction {
    void ReadEntry(const QString& parPart) override {
        if (const QStringList locPieces = parPart.split(':'); locPieces.size() == 2)
            valueQuantities.append({Parse<qint64>(locPieces[0]), Parse<int>(locPieces[1])});
        else
            Log::Warning("Incorrect setQuantity value: " + parPart);
    }
};

class ClearDataRoom : public DataServerAction {
    void Initialize() override {}

    Routine ConcreteRun() override {
        Store().ClearDataRoom(Named(u"dr"));
        co_return;
    }
};

} // namespace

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
