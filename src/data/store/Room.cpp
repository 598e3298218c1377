/*
 * Checks and stores the records of a room. AddData and RemoveData test the record's class before
 * they call the virtual Add or Remove, so overrides can cast without a test of their own. Room
 * keeps a single record, while RecordRoom keeps a list in order of entry and an index by id, which
 * must change together.
 */
#include "data/store/Room.h"

#include "engine/text/Format.h"

namespace Kestrom {

Room::Room(QString parRoomName, const QMetaObject& parRecordClass)
    : roomName(std::move(parRoomName)), recordClass(parRecordClass) {}

void Room::AddData(Data* parData, int parQuantity) {
    if (Accepts(parData))
        Add(*parData, parQuantity);
}

void Room::RemoveData(Data* parData, int parQuantity) {
    if (Accepts(parData))
        Remove(*parData, parQuantity);
}

bool Room::Accepts(const Data* parData) const {
    // A null record fails in Require, while one of a foreign class is only logged and ignored.
    // Subclasses of recordClass pass.
    const QMetaObject* locClass = engine::Require(parData, QStringLiteral("record")).metaObject();
    if (locClass->inherits(&recordClass))
        return true;
    engine::Log::Warning(engine::FormatInvariant("DataRoom {0} holds {1}, so {2} id:{3} is ignored", roomName,
                                                 recordClass.className(), locClass->className(), parData->id));
    return false;
}

void Room::Add(Data& parData, int) {
    // Replaces whatever record was held before.
    data = &parData;
}

void Room::Remove(Data& parData, int) {
    if (data == &parData)
        data = nullptr;
    else
        engine::Log::Error("you is inconsistent");
}

void Room::WarnNotHeld(const Data& parData) const {
    engine::Log::Warning(engine::FormatInvariant("parData id:{0} type:{1} is not in DataRoom {2}, so cannot be removed",
                                                 parData.id, parData.metaObject()->className(), roomName));
}

void RecordRoom::Clear() {
    // Sends no onRemove, unlike taking the records out one by one.
    datas.clear();
    datasById.clear();
}

void RecordRoom::Add(Data& parData, int) {
    // A record whose id is already present is dropped with neither event nor log line.
    if (Insert(parData.id, parData))
        emit onAdd();
}

void RecordRoom::Remove(Data& parData, int) {
    if (Erase(parData.id))
        emit onRemove();
    else
        WarnNotHeld(parData);
}

bool RecordRoom::Insert(qint64 parId, Data& parData) {
    if (Contains(parId))
        return false;
    datasById.insert(parId, &parData);
    datas.append(&parData);
    return true;
}

bool RecordRoom::Erase(qint64 parId) {
    // An unknown id gives null, which spares the search through the list. What leaves is the
    // object filed under the id.
    Data* locData = datasById.take(parId);
    return locData && datas.removeOne(locData);
}

} // namespace Kestrom
