/*
 * Each time the object is enabled, starts a delayed call that deactivates it.
 */
#include "core/auto_deactivator.h"

#include "core/delayed_calls.h"

void AutoDeactivator::OnEnable() {
    Extensions::StartDelayMethod(*this, delay, [this] { Owner().SetActive(false); });
}
