#pragma once

#include "data/Enums.h"
#include "engine/Field.h"

#include <QObject>

namespace Kestrom {

/// The base of every record that the server feeds. The names of a record's `FIELD`s are part of the wire format.
class Data : public QObject {
    Q_OBJECT

public:
    explicit Data(qint64 parId) : id(parId) {}

    /// An empty value and an unknown field change nothing. A value that does not fit its field is a `Failure`.
    virtual void SetProperty(const QString& parKey, const QString& parValue);
    void UpdateObserverTable() { emit onSet(); }
    void DetachObservers() { disconnect(this, &Data::onSet, nullptr, nullptr); }

    /// Unique within the record's class. It is no `FIELD`, because the store files the record under it.
    qint64 id;

signals:
    void onSet();
};

} // namespace Kestrom
