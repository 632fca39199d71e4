/*
 * Computes a projectile's launch velocity, and its position, direction and speed at a given time
 * or the final one. The launch angle is turned into velocity components first; the final-time
 * functions then put the whole flight duration into the vertical one and leave the horizontal one
 * alone.
 */
#include "model/motion.h"

#include <cmath>

namespace quiravel {

double ToRadians(int angleDeg) {
    return (static_cast<double>(angleDeg) * kPi) / kHalfTurnDegrees;
}

double LaunchVx(const ProjectileLaunch& p) {
    // The rounded pi puts 90 degrees just past the vertical, so vx is then about -3.7e-6 * Speed,
    // not 0.
    return static_cast<double>(p.Speed) * std::cos(ToRadians(p.AngleDeg));
}

double LaunchVy(const ProjectileLaunch& p) {
    return static_cast<double>(p.Speed) * std::sin(ToRadians(p.AngleDeg));
}

double FlightDuration(const ProjectileLaunch& p, int finalTime) {
    return static_cast<double>(finalTime - p.LaunchTime);
}

WorldPoint PositionAt(const ProjectileLaunch& p, double t) {
    return PositionAt(p, LaunchVx(p), LaunchVy(p), t);
}

double VelocityAngle(double vx, double vy) {
    // atan2 keeps the quadrant and also takes vx = 0.
    return (std::atan2(vy, vx) * kHalfTurnDegrees) / kPi;
}

double VelocitySpeed(double vx, double vy) {
    return std::sqrt((vy * vy) + (vx * vx));
}

namespace {

// Vertical velocity at the final time: vy - D * 9.8.
double FinalVy(const ProjectileLaunch& p, int finalTime) {
    return VerticalVelocity(LaunchVy(p), FlightDuration(p, finalTime));
}

} // namespace

double FinalAngle(const ProjectileLaunch& p, int finalTime) {
    return VelocityAngle(LaunchVx(p), FinalVy(p, finalTime));
}

double FinalSpeed(const ProjectileLaunch& p, int finalTime) {
    return VelocitySpeed(LaunchVx(p), FinalVy(p, finalTime));
}

ProjectileReadout ReadoutAt(const ProjectileLaunch& p, int finalTime) {
    const WorldPoint at = PositionAt(p, static_cast<double>(finalTime));
    return {at.x, at.y, FinalAngle(p, finalTime), FinalSpeed(p, finalTime)};
}

} // namespace quiravel
