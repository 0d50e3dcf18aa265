/// Offers one more of today's entries to a special copy for coupons, and then opens that copy.
#pragma once

#include <functional>

#include "GameClass/Widgets/ZupLayer.h"

struct Copy_t;

class RefreshCouponDialogLayer : public ZupLayer {
public:
    RefreshCouponDialogLayer() : ZupLayer("RefreshCouponLayer") {}
    /// Joins the running scene.
    static RefreshCouponDialogLayer* create(Copy_t* copy) {
        return engine::create<RefreshCouponDialogLayer>(copy);
    }
    using ZupLayer::init;
    bool init(Copy_t* wanted);

    /// Called with true once the player has an entry; not called when the dialog is closed.
    std::function<void(bool)> callback;

private:
    void ensure();
    bool buyEntry();

    Copy_t* copy = nullptr;
};
