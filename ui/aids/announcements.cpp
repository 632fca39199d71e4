/*
 * Supplies the Spanish text that screen readers get from the plot's aids: a table lookup for the
 * fixed phrases, and a builder that adds the percentage to a zoom step.
 */
#include "ui/aids/announcements.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace quiravel::ui {

QString AnnouncementText(Announcement announcement) {
    // Indexed by the enumerator's value, so the order must match Announcement's and a new text
    // goes at the same place in both. With a text too few, the last entry would be a null pointer.
    static constexpr std::array<const char*, 26> kTexts{
        "Marcas de tiempo activadas",
        "Marcas de tiempo desactivadas",
        "Puntos clave activados",
        "Puntos clave desactivados",
        "Vectores activados",
        "Vectores desactivados",
        "Encuentro activado",
        "Encuentro desactivado",
        "Conservar disparos anteriores activado",
        "Conservar disparos anteriores desactivado",
        "Disparos anteriores borrados",
        "Velocidad de la repetición",
        "Repitiendo el vuelo",
        "Sonido del vuelo activado",
        "Sonido del vuelo desactivado",
        "Se perdió la salida de sonido",
        "Pantalla completa activada",
        "Pantalla completa desactivada",
        "Ampliado al",
        "Reducido al",
        "Tamaño original",
        "Gráfica copiada",
        "Datos copiados",
        "Fin de la trayectoria",
        "Principio de la trayectoria",
        "Aún no hay gráfica",
    };
    return QString::fromUtf8(kTexts[static_cast<std::size_t>(announcement)]);
}

// Rounds the percentage instead of truncating it: a factor of 1.25 gives 125.
QString ZoomText(Announcement step, double factor) {
    if (step == Announcement::ZoomReset) {
        return AnnouncementText(step);
    }
    // "por ciento" in words: Orca would name "%" itself, in its own language.
    return AnnouncementText(step) +
           QStringLiteral(" %1 por ciento").arg(static_cast<int>(std::lround(factor * 100)));
}

} // namespace quiravel::ui
