#pragma once

#include <QStringList>

/// The markup of rules texts: "{keyword|argument|...}" stands for the keyword's wording in the language files.
namespace Kestrom::CardTextUtils {

inline constexpr QLatin1String VARYING_PROPERTY_STRING{"X"};
inline constexpr int VARYING_VALUE = -2;

/// The text to show. Groups inside a group are dropped.
QString ConvertKeywords(const QString& parRawText);
/// The items of each top-level group. Groups inside a group stay as they are written.
QList<QStringList> ExtractKeywords(const QString& parRawText);
/// The wording of the first item, filled with the others.
QString ConvertedKeyword(const QStringList& parItems);

/// Empty when the card offers no such option.
QString GetOptionText(const QString& parCardText, int parOptionIndex);
int GetSplendorCost(const QString& parCardText);

} // namespace Kestrom::CardTextUtils
