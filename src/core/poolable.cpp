/*
 * Sends a piece back to its pool, running the subclass's reset last, once it is inactive.
 */
#include "core/poolable.h"

void Poolable::UnPool() {
    Owner().SetParent(_holder.Get());
    Owner().SetActive(false);
    Owner().SetLocalScale({1, 1});
    ResetToOriginal();
}
