#pragma once

#include <cmath>

namespace sarvo::numbers {

// An angle in degrees turned into [0, 360) to the very bit that
// fmod(fmod(θ, 360) + 360, 360) gives, without fmod's cost on the angles a search meets
// (from −360 to 720): between 360 and 720 a subtraction of 360 is exact, and so is the
// fold of a sum that rounded up to the circle's end.
inline double Turn(double theta) {
    if (theta >= 360 && theta < 720) {
        theta -= 360;
    }
    if (theta >= 0 && theta < 360) {
        const double turned = theta + 360;
        return turned >= 720 ? turned - 720 : turned - 360;
    }
    if (theta >= -360 && theta < 0) {
        const double turned = theta + 360;
        return turned >= 360 ? turned - 360 : turned;
    }
    return std::fmod(std::fmod(theta, 360.0) + 360.0, 360.0);
}

}  // namespace sarvo::numbers
