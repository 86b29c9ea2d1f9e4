#include "Extension/UIColor+NEARGB.h"

std::array<double, 4> getRGBA(const ui::Color& receiver) {
    return {receiver.red * 255, receiver.green * 255, receiver.blue * 255, receiver.alpha * 255};
}
