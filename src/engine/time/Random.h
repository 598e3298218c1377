#pragma once

#include <QRandomGenerator>
#include <algorithm>

/// The game's one source of chance. Not for keys or secrets.
namespace engine::random {

inline QRandomGenerator& Generator() {
    static QRandomGenerator locGenerator = QRandomGenerator::securelySeeded();
    return locGenerator;
}

inline void Seed(quint32 parSeed) {
    Generator().seed(parSeed);
}

/// The maximum is excluded; an empty range gives its minimum.
inline int Range(int parMinimum, int parMaximum) {
    return parMaximum > parMinimum ? Generator().bounded(parMinimum, parMaximum) : parMinimum;
}

inline double Real(double parMinimum, double parMaximum) {
    return parMinimum + Generator().generateDouble() * (parMaximum - parMinimum);
}

template <class List>
void Shuffle(List& parList) {
    std::shuffle(parList.begin(), parList.end(), Generator());
}

} // namespace engine::random
