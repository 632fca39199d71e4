#pragma once

// Launch records and the motion of a point mass under constant gravity, without air resistance.
// World coordinates: x to the right, y upwards, angles counter-clockwise from +x, in degrees.

#include <cstdint>

namespace quiravel {

// Each constant is its own literal; none is derived from another at run time.
inline constexpr double kGravity = 9.8;
inline constexpr double kHalfGravity = 4.9;
inline constexpr double kTwiceGravity = 19.6;
inline constexpr double kPi = 3.1416; // deliberately not the exact value
inline constexpr double kHalfTurnDegrees = 180.0;

// One projectile's launch settings, as the scroll bars hold them.
struct ProjectileLaunch {
    std::int16_t LaunchTime = 0; // 0..50
    std::int16_t X0 = 0;         // -100..100
    std::int16_t Y0 = 0;         // -100..100
    std::int16_t AngleDeg = 0;   // -90..90
    std::int16_t Speed = 0;      // 0..100
};

struct SimulationInput {
    ProjectileLaunch Projectile1;
    ProjectileLaunch Projectile2;
    std::int16_t FinalTime = 0; // 0..50
};

// State of one projectile at the final time, as shown in the readout boxes.
struct ProjectileReadout {
    double X = 0;
    double Y = 0;
    double Angle = 0; // direction of the velocity, degrees in (-180, 180]
    double Speed = 0;
};

struct WorldPoint {
    double x = 0;
    double y = 0;
};

// (angleDeg * 3.1416) / 180: multiplication first.
double ToRadians(int angleDeg);

// Launch velocity components: Speed * cos(angle), Speed * sin(angle).
double LaunchVx(const ProjectileLaunch& p);
double LaunchVy(const ProjectileLaunch& p);

// Elapsed time from launch to the final time, an integer difference made exact in double.
double FlightDuration(const ProjectileLaunch& p, int finalTime);

// Whether a flight of vertical launch velocity vy is still rising at the final time, so that it
// reaches no apex before it: (vy / g) + launch time >= final time, grouped so.
inline bool RisingAtFinalTime(double vy, int launchTime, int finalTime) {
    return (vy / kGravity) + static_cast<double>(launchTime) >= static_cast<double>(finalTime);
}

// Position at time t >= p.LaunchTime, with d = t - LaunchTime:
// x = (vx * d) + X0, y = ((vy * d) + Y0) - ((4.9 * d) * d).
WorldPoint PositionAt(const ProjectileLaunch& p, double t);

// The same, with the launch velocities vx = LaunchVx(p) and vy = LaunchVy(p) already worked out.
inline WorldPoint PositionAt(const ProjectileLaunch& p, double vx, double vy, double t) {
    const double d = t - static_cast<double>(p.LaunchTime);
    const double x = (vx * d) + static_cast<double>(p.X0);
    const double y = ((vy * d) + static_cast<double>(p.Y0)) - ((kHalfGravity * d) * d);
    return {x, y};
}

// Vertical velocity after a flight of d: vy - d * 9.8.
inline double VerticalVelocity(double vy, double d) {
    return vy - d * kGravity;
}

// Direction of the velocity (vx, vy) in degrees, from -180 to 180: (atan2(vy, vx) * 180) / 3.1416.
double VelocityAngle(double vx, double vy);

// Speed of the velocity (vx, vy): sqrt((vy * vy) + (vx * vx)).
double VelocitySpeed(double vx, double vy);

// Direction of the velocity at the final time in degrees, from -180 to 180:
// (atan2(vy - D * 9.8, vx) * 180) / 3.1416 with D = finalTime - LaunchTime.
double FinalAngle(const ProjectileLaunch& p, int finalTime);

// sqrt(((vy - D * 9.8) * (vy - D * 9.8)) + (vx * vx)).
double FinalSpeed(const ProjectileLaunch& p, int finalTime);

// Position, velocity angle and speed at the final time.
ProjectileReadout ReadoutAt(const ProjectileLaunch& p, int finalTime);

} // namespace quiravel
