/// A plain picker of the special copies that starts one without counting the entry.
#pragma once

#include <vector>

#include "GameClass/Widgets/ZupLayer.h"

namespace engine {
class Button;
}

struct Copy_t;

class SpecialCopyLayer : public ZupLayer {
public:
    SpecialCopyLayer() : ZupLayer("SpecialCopyLayer") {}
    /// Null when there are no special copies.
    static SpecialCopyLayer* create() { return engine::create<SpecialCopyLayer>(); }
    bool init() override;

private:
    void select(Copy_t* copy);

    std::vector<engine::Button*> buttons_;
    Copy_t* selected_ = nullptr;
};
