#include "engine/animation/ease.h"

#include <glm/gtx/easing.hpp>

namespace engine {

float Eased(Ease ease, float time) {
    if (time <= 0 || time >= 1) {
        return time <= 0 ? 0 : 1;
    }
    switch (ease) {
    case Ease::Linear:
        break;
    case Ease::OutQuad:
        return glm::quadraticEaseOut(time);
    case Ease::OutQuart:
        return glm::quarticEaseOut(time);
    case Ease::OutCirc:
        return glm::circularEaseOut(time);
    case Ease::InExpo:
        return glm::exponentialEaseIn(time);
    case Ease::InOutSine:
        return glm::sineEaseInOut(time);
    case Ease::OutBack:
        return glm::backEaseOut(time);
    }
    return time;
}

} // namespace engine
