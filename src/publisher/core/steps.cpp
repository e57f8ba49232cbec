/*
 * Resumes a coroutine up to its next yield or its end, and destroys its frame with the owner.
 */
#include "publisher/core/steps.h"

namespace publisher {

Steps::~Steps() {
    if (_handle) {
        _handle.destroy();
    }
}

bool Steps::MoveNext() {
    // A routine that failed is done too, so its failure is thrown only once.
    if (_handle.done()) {
        return false;
    }
    _handle.resume();
    if (_handle.promise().failure) {
        std::rethrow_exception(_handle.promise().failure);
    }
    return !_handle.done();
}

} // namespace publisher
