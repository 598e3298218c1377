/*
 * Fills the settings from settings.json in the folder or, where there is no such file, writes one
 * from the values that the fields hold already, which gives the user something to edit.
 */
#include "standin/Settings.h"

#include "standin/store/Files.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace standin {

void Settings::Load() {
    const QString locFile = folder + "/settings.json";
    if (!QFile::exists(locFile)) {
        QJsonObject locPasswords;
        for (const auto& [locName, locPassword] : passwords.asKeyValueRange())
            locPasswords[locName] = locPassword;
        return WriteFile(locFile, QJsonDocument({{"passwords", locPasswords},
                                                 {"requiredVersion", requiredVersion},
                                                 {"queueLength", queueLength},
                                                 {"isManualSignUpRequired", isManualSignUpRequired},
                                                 {"statusMessages", statusMessages},
                                                 {"hasDailies", hasDailies},
                                                 {"isFirstMatchGuided", isFirstMatchGuided}})
                                      .toJson());
    }
    const QJsonDocument locJson = QJsonDocument::fromJson(ReadFile(locFile));
    // Broken JSON also gives a document that is no object. Throwing here leaves the fields as they
    // were.
    if (!locJson.isObject())
        throw std::runtime_error(locFile.toStdString() + " is no JSON object");
    // Cleared first, so that a name taken out of the file is gone after loading.
    passwords.clear();
    for (const QString& locName : locJson["passwords"].toObject().keys())
        passwords[locName] = locJson["passwords"][locName].toString();
    // A missing key does not keep the field's earlier value: it gives an empty text, 0, false or
    // an empty list. Only the last two fall back to true.
    requiredVersion = locJson["requiredVersion"].toString();
    queueLength = locJson["queueLength"].toInt();
    isManualSignUpRequired = locJson["isManualSignUpRequired"].toBool();
    statusMessages = locJson["statusMessages"].toArray();
    hasDailies = locJson["hasDailies"].toBool(true);
    isFirstMatchGuided = locJson["isFirstMatchGuided"].toBool(true);
}

} // namespace standin
