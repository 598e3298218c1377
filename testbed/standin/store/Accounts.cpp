/*
 * Keeps accounts in memory and in one JSON document, and vouches for passwords and sign-in tokens
 * with one keyed hash. The constructor loads what an earlier `Save` wrote; changes made through
 * the references and pointers handed out stay in memory until the next `Save`. The secret is
 * stored beside the accounts, so password checks and tokens still hold after a restart, and a new
 * secret would void them all.
 */
#include "standin/store/Accounts.h"

#include "standin/store/Files.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMessageAuthenticationCode>
#include <QUuid>

namespace standin {
namespace {

QJsonObject ToJson(const CardCounts& parCards) {
    QJsonObject locJson;
    for (const auto& [locId, locCount] : parCards.asKeyValueRange())
        locJson[QString::number(locId)] = locCount;
    return locJson;
}

// JSON keys are text, so each id is turned back into a number here.
CardCounts CardsOf(const QJsonObject& parJson) {
    CardCounts locCards;
    for (const QString& locId : parJson.keys())
        locCards[locId.toLongLong()] = parJson[locId].toInt();
    return locCards;
}

QJsonArray ToJson(const QList<qint64>& parIds) {
    QJsonArray locJson;
    std::ranges::for_each(parIds, [&](qint64 parId) { locJson.append(parId); });
    return locJson;
}

QList<qint64> IdsOf(const QJsonArray& parJson) {
    QList<qint64> locIds;
    for (const QJsonValue locId : parJson)
        locIds.append(locId.toInteger());
    return locIds;
}

QJsonObject ToJson(const Account& parAccount) {
    QJsonObject locFields;
    for (const auto& [locName, locValue] : parAccount.fields.asKeyValueRange())
        locFields[locName] = locValue;
    QJsonArray locDecks;
    for (const Deck& locDeck : parAccount.decks)
        locDecks.append(QJsonObject{{"id", locDeck.id}, {"name", locDeck.name}, {"cards", ToJson(locDeck.cards)}});
    return {{"id", parAccount.id},
            {"passwordCheck", parAccount.passwordCheck},
            {"fields", locFields},
            {"collection", ToJson(parAccount.collection)},
            {"decks", locDecks},
            {"completedQuests", ToJson(parAccount.completedQuests)},
            {"friends", ToJson(parAccount.friends)},
            {"extra", parAccount.extra}};
}

// A key that is missing gives 0, an empty text or an empty list instead of an error.
Account AccountOf(const QJsonValue& parJson) {
    Account locAccount{.id = parJson["id"].toInteger(),
                       .passwordCheck = parJson["passwordCheck"].toString(),
                       .collection = CardsOf(parJson["collection"].toObject()),
                       .completedQuests = IdsOf(parJson["completedQuests"].toArray()),
                       .friends = IdsOf(parJson["friends"].toArray()),
                       .extra = parJson["extra"].toObject()};
    // Going through a variant also accepts a bare number: 12 becomes "12", where a plain
    // `toString` would give an empty text.
    for (const QString& locName : parJson["fields"].toObject().keys())
        locAccount.fields[locName] = parJson["fields"][locName].toVariant().toString();
    for (const QJsonValue locDeck : parJson["decks"].toArray())
        locAccount.decks.append(
            {locDeck["id"].toInteger(), locDeck["name"].toString(), CardsOf(locDeck["cards"].toObject())});
    return locAccount;
}

} // namespace

// The pointer leads into the `decks` list, so adding or removing a deck may leave it dangling.
Deck* Account::FindDeck(qint64 parId) {
    const auto locFound = std::ranges::find(decks, parId, &Deck::id);
    return locFound == decks.end() ? nullptr : &*locFound;
}

Accounts::Accounts(QString parFile) : file(std::move(parFile)), secret(QUuid::createUuid().toString(QUuid::Id128)) {
    // Without a file the random secret stays, and the first id handed out is 101.
    if (!QFile::exists(file))
        return;
    const QJsonDocument locJson = QJsonDocument::fromJson(ReadFile(file));
    // A file that cannot be read or parsed also ends up here, as it yields no secret. Throwing now
    // keeps a later `Save` from replacing it.
    if (!locJson["secret"].isString())
        throw std::runtime_error(file.toStdString() + " is damaged; delete it to start afresh");
    secret = locJson["secret"].toString();
    lastId = locJson["lastId"].toInteger();
    for (const QJsonValue locAccount : locJson["accounts"].toArray())
        byId[locAccount["id"].toInteger()] = AccountOf(locAccount);
}

void Accounts::Save() const {
    QJsonArray locAccounts;
    for (const auto& [locId, locAccount] : byId)
        locAccounts.append(ToJson(locAccount));
    WriteFile(file, QJsonDocument({{"secret", secret}, {"lastId", lastId}, {"accounts", locAccounts}}).toJson());
}

Account& Accounts::Create() {
    const qint64 locId = NewId();
    return byId[locId] = {locId};
}

Account* Accounts::Find(qint64 parId) {
    // Checked first because `[]` would add an empty account for an unknown id. The nodes of a
    // `std::map` do not move, so the pointer outlasts later calls of `Create`.
    return byId.contains(parId) ? &byId[parId] : nullptr;
}

// Ignores case, so "Anna" finds "anna"; should several match, the lowest id wins.
Account* Accounts::FindByName(const QString& parName) {
    for (auto& [locId, locAccount] : byId)
        if (locAccount.Name().compare(parName, Qt::CaseInsensitive) == 0)
            return &locAccount;
    return nullptr;
}

QString Accounts::Sign(const QString& parText) const {
    return QMessageAuthenticationCode::hash(parText.toUtf8(), secret.toUtf8(), QCryptographicHash::Sha256).toHex();
}

void Accounts::SetPassword(Account& parAccount, const QString& parDigest) const {
    // The id is part of the signed text, so two accounts with the same password get different
    // checks.
    parAccount.passwordCheck = Sign(QString::number(parAccount.id) + '/' + parDigest);
}

// An account without a password has an empty check, which no digest matches, since a signature is
// 64 hexadecimal digits.
bool Accounts::IsPassword(const Account& parAccount, const QString& parDigest) const {
    return parAccount.passwordCheck == Sign(QString::number(parAccount.id) + '/' + parDigest);
}

QString Accounts::TokenFor(const Account& parAccount) const {
    const QJsonDocument locClaims({{"id", parAccount.id}, {"username", parAccount.Name()}});
    // Base64 has no '.', so the first one in a token always ends the claims.
    const QString locText = locClaims.toJson(QJsonDocument::Compact).toBase64();
    return locText + '.' + Sign(locText);
}

Account* Accounts::FindByToken(const QString& parToken) {
    const QString locText = parToken.section('.', 0, 0);
    // Compared before the claims are decoded, so altered claims are never read. A token without a
    // '.' has an empty signature and fails too.
    if (parToken.section('.', 1) != Sign(locText))
        return nullptr;
    // Only the id counts, so a token survives a change of name. It gives null once the account is
    // gone.
    return Find(QJsonDocument::fromJson(QByteArray::fromBase64(locText.toLatin1()))["id"].toInteger());
}

} // namespace standin
