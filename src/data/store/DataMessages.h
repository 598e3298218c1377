#pragma once

#include "link/actions/ServerAction.h"

// The seven messages with which the world server keeps the store in step.
namespace Kestrom {

class DataManager;
class MessageTable;

/// The base of the data messages. They read their named parts strictly: a `FIELD` whose part is missing or bad
/// would keep its 0, and the message would then change the record of that id.
class DataServerAction : public ServerAction {
    Q_OBJECT

protected:
    void Initialize() override;

    std::optional<QStringView> FindNamed(QStringView parName) const;
    template <class T = QString>
    T Named(QStringView parName) const;
    static DataManager& Store();

    const QMetaObject* dataType = nullptr;
};

class DataSet : public DataServerAction {
    Q_OBJECT

    engine::Routine ConcreteRun() override;
};

class DataSSet : public DataServerAction {
    Q_OBJECT

    engine::Routine ConcreteRun() override;
};

class DataRoomServerAction : public DataServerAction {
    Q_OBJECT

protected:
    int Quantity() const;
};

class DataRoomAdd : public DataRoomServerAction {
    Q_OBJECT

    engine::Routine ConcreteRun() override;
};

class DataRoomRemove : public DataRoomServerAction {
    Q_OBJECT

    engine::Routine ConcreteRun() override;
};

/// Adds a list of records to a room. All are read first, so that one bad number changes nothing.
class DataListServerAction : public DataServerAction {
    Q_OBJECT

    virtual void ReadEntry(const QString& parPart) = 0;
    engine::Routine ConcreteRun() override;

protected:
    QList<std::pair<qint64, int>> valueQuantities;
};

class SetDataIds : public DataListServerAction {
    Q_OBJECT

    void ReadEntry(const QString& parPart) override;
};

class SetQuantity : public DataListServerAction {
    Q_OBJECT

    void ReadEntry(const QString& parPart) override;
};

class ClearDataRoom : public DataServerAction {
    Q_OBJECT

    void Initialize() override {}
    engine::Routine ConcreteRun() override;
};

void RegisterDataMessages(MessageTable& parTable);

} // namespace Kestrom
