#pragma once

#include <QMap>
#include <QStringList>

namespace standin {

/// What a client sent, decrypted and without its number.
struct Command {
    static Command Parse(const QString& parText);

    QString Text(const QString& parName) const { return parameters.value(parName); }
    qint64 Number(const QString& parName) const { return Text(parName).toLongLong(); }

    QString name;
    QMap<QString, QString> parameters;
};

template <class T>
QString ToText(const T& parValue) {
    if constexpr (std::is_same_v<T, bool>)
        return parValue ? "True" : "False";
    else if constexpr (std::is_arithmetic_v<T>)
        return QString::number(parValue);
    else
        return parValue;
}

/// One `name:value` part of a line.
template <class Name, class Value>
QString Named(const Name& parName, const Value& parValue) {
    return ToText(parName) + ':' + ToText(parValue);
}

/// `Line("$a", Named("s", 4))`. A list gives one part for each entry.
template <class... Parts>
QString Line(const QString& parName, const Parts&... parParts) {
    QStringList locParts{parName};
    const auto locAdd [[maybe_unused]] = [&]<class Part>(const Part& parPart) {
        if constexpr (std::is_same_v<Part, QStringList>)
            locParts += parPart;
        else
            locParts += ToText(parPart);
    };
    (locAdd(parParts), ...);
    return locParts.join('|');
}

} // namespace standin
