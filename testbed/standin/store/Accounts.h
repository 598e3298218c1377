#pragma once

#include "standin/store/CardTable.h"

#include <QJsonObject>
#include <map>

namespace standin {

struct Deck {
    qint64 id = 0;
    QString name;
    CardCounts cards;
};

struct Account {
    QString Name() const { return fields.value("userName"); }
    qint64 Number(const QString& parField) const { return fields.value(parField).toLongLong(); }
    Deck* FindDeck(qint64 parId);

    qint64 id = 0;
    QString passwordCheck;
    /// The client's account record, as on the wire.
    QMap<QString, QString> fields;
    CardCounts collection;
    QList<Deck> decks;
    QList<qint64> completedQuests;
    QList<qint64> friends;
    /// Whatever else an area wants to keep, under a key of its own.
    QJsonObject extra;
};

/// Every account, kept in one JSON file. An `Account` stays at its address.
class Accounts {
public:
    /// Throws when the file is there but unreadable, rather than overwrite it.
    explicit Accounts(QString parFile);

    void Save() const;
    Account& Create();
    /// Unique among accounts, decks and whatever else needs one.
    qint64 NewId() { return ++lastId; }
    Account* Find(qint64 parId);
    Account* FindByName(const QString& parName);

    /// Passwords only ever arrive as the hexadecimal SHA-1 digest.
    void SetPassword(Account& parAccount, const QString& parDigest) const;
    bool IsPassword(const Account& parAccount, const QString& parDigest) const;
    QString TokenFor(const Account& parAccount) const;
    Account* FindByToken(const QString& parToken);

    std::map<qint64, Account> byId;

private:
    QString Sign(const QString& parText) const;

    QString file;
    QString secret;
    qint64 lastId = 100;
};

} // namespace standin
