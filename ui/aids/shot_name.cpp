/*
 * Words the name of one projectile of an earlier shot, filling both placeholders in one pass so a
 * "%1" inside projectile stays plain text.
 */
#include "ui/aids/shot_name.h"

namespace quiravel::ui {

QString EarlierShotName(std::size_t shot, const QString& projectile) {
    return QStringLiteral("Disparo anterior %1, proyectil %2")
        .arg(QString::number(shot), projectile);
}

} // namespace quiravel::ui
