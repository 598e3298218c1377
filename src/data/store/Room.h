#pragma once

#include "data/store/Data.h"

#include <QHash>

namespace Kestrom {

/// The base of every room, and itself the room that holds one record. A room owns none of its records.
class Room : public QObject {
    Q_OBJECT

public:
    Room(QString parRoomName, const QMetaObject& parRecordClass);

    /// A record of another class than the room's is logged and ignored. Only item rooms use the quantity.
    void AddData(Data* parData, int parQuantity = 1);
    void RemoveData(Data* parData, int parQuantity = 1);
    Data* GetData() const { return data; }
    virtual void Clear() { data = nullptr; }

    QString roomName;

protected:
    virtual void Add(Data& parData, int parQuantity);
    virtual void Remove(Data& parData, int parQuantity);
    void WarnNotHeld(const Data& parData) const;

private:
    bool Accepts(const Data* parData) const;

    const QMetaObject& recordClass;
    Data* data = nullptr;
};

/// What `DataRoom` does for every record class: records by id, in the order of their arrival.
class RecordRoom : public Room {
    Q_OBJECT

public:
    using Room::Room;

    int Size() const { return int(datas.size()); }
    bool Contains(qint64 parId) const { return datasById.contains(parId); }
    void Clear() override;

signals:
    void onAdd();
    void onRemove();

protected:
    void Add(Data& parData, int parQuantity) override;
    void Remove(Data& parData, int parQuantity) override;
    /// These two raise no event, and answer whether the room changed.
    bool Insert(qint64 parId, Data& parData);
    bool Erase(qint64 parId);

    QList<Data*> datas;
    QHash<qint64, Data*> datasById;
};

template <class T>
class DataRoom : public RecordRoom {
public:
    explicit DataRoom(QString parRoomName) : RecordRoom(std::move(parRoomName), T::staticMetaObject) {}

    /// Null when the room holds no record of that id.
    T* Find(qint64 parId) const { return static_cast<T*>(datasById.value(parId)); }

    QList<T*> GetDatas() const {
        QList<T*> locRecords;
        locRecords.reserve(datas.size());
        for (Data* locData : datas)
            locRecords.append(static_cast<T*>(locData));
        return locRecords;
    }
};

} // namespace Kestrom
