/*
 * Formats both projectiles' readouts in interleaved pairs: quantity q of projectile p, both
 * counted from 0, is at index 2 * q + p, so the second projectile's angle is text 5.
 */
#include "ui/forms/readouts.h"

namespace quiravel::ui {

std::array<QString, 8> ReadoutTexts(const SweepReadouts& readouts,
                                    const toolkit::LocaleNumberFormat& format) {
    const ProjectileReadout& first = readouts.Projectile1;
    const ProjectileReadout& second = readouts.Projectile2;
    return {format.Text(first.X),     format.Text(second.X),    format.Text(first.Y),
            format.Text(second.Y),    format.Text(first.Angle), format.Text(second.Angle),
            format.Text(first.Speed), format.Text(second.Speed)};
}

} // namespace quiravel::ui
