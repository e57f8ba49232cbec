/*
 * Plays a store that has nothing to offer. Operations are handed out unfinished and completed
 * through the main thread's queue, so callers that poll `done` each frame need no special case.
 */
#include "services/local/local_store.h"

#include "engine/scene/main_thread.h"

namespace services {
namespace {

template <class Operation>
std::shared_ptr<const Operation> EndingNextFrame(Operation ended) {
    auto operation = std::make_shared<Operation>();
    // The action holds its own pointer, so the operation still exists when it runs, even if the
    // caller has dropped it.
    engine::MainThread::Instance().Post([operation, ended = std::move(ended)] { *operation = ended; });
    return operation;
}

} // namespace

std::shared_ptr<const UpdateInfoOperation> LocalStoreUpdates::RequestUpdateInfo() {
    _journal.Call("request_update_info");
    // Ends without an error, so `SceneLoadData::CheckForUpdate` accepts the info and then skips
    // the offer.
    return EndingNextFrame(UpdateInfoOperation{{.done = true}, {UpdateAvailability::NotAvailable}});
}

std::shared_ptr<const StoreOperation> LocalStoreUpdates::StartUpdate(const UpdateInfo& /*info*/,
                                                                     const UpdateOptions& /*options*/) {
    _journal.Call("start_update");
    return EndingNextFrame(StoreOperation{.done = true, .error = ServiceError{1, "There is no update"}});
}

void LocalInstallReferrer::GetDetails(std::function<void(const InstallDetails&)> answer) {
    _journal.Call("get_details");
    engine::MainThread::Instance().Post(std::bind_front(std::move(answer), InstallDetails()));
}

} // namespace services
