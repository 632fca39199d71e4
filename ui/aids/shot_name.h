#pragma once

#include <QString>

#include <cstddef>

namespace quiravel::ui {

// How the k-th earlier press shown with the last one (1 the most recent) is named with one of its
// projectiles, as the copied table heads its columns and the probe names its marks: "Disparo
// anterior 2, proyectil 1".
QString EarlierShotName(std::size_t shot, const QString& projectile);

} // namespace quiravel::ui
