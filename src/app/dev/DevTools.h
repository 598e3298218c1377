#pragma once

#include <QStringList>

namespace Kestrom::DevTools {

/// The tools that are started by name instead of the game, each in a scene of its own:
/// "card-export", "input-analysis" and "pointer-test".
QStringList Names();
/// Loads the tool's scene over a game that neither signs in nor reports errors. The name must be one of `Names`.
void Start(const QString& parName);
/// Lets "k" save a large picture of the whole view, on every screen; for the debug mode.
void AddScreenshotKey();

} // namespace Kestrom::DevTools
