#include "ui/aids/announcements.h"

#include <array>
#include <cstddef>

namespace quiravel::ui {

QString AnnouncementText(Announcement announcement) {
    static constexpr std::array<const char*, 16> kTexts{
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
    };
    return QString::fromUtf8(kTexts[static_cast<std::size_t>(announcement)]);
}

} // namespace quiravel::ui
