/*
 * Steps a coroutine, and first whichever routine it is waiting for.
 */
#include "engine/scene/routine.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    // The old coroutine passes to `other`, whose destructor destroys it.
    std::swap(_handle, other._handle);
    return *this;
}

Routine::~Routine() {
    if (_handle) {
        _handle.destroy();
    }
}

void Routine::Resume() {
    Advance();
    RethrowFailure();
}

void Routine::Advance() {
    promise_type& promise = _handle.promise();
    // A resume that leaves a new `inner` goes round again, so that routine advances in the same
    // call. If it finishes at once, the outer one resumes without waiting.
    do {
        if (promise.inner != nullptr) {
            promise.inner->Advance();
            if (!promise.inner->IsDone()) {
                promise.wait = promise.inner->PendingWait();
                return;
            }
            promise.inner = nullptr;
        }
        _handle.resume();
    } while (promise.inner != nullptr);
}

void Routine::RethrowFailure() const {
    if (_handle.promise().failure) {
        std::rethrow_exception(_handle.promise().failure);
    }
}

} // namespace engine
