#pragma once

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "publisher/core/end_actions.h"
#include "publisher/core/t_queue.h"
#include "publisher/core/t_singleton.h"
#include "publisher/dwh/data_wrapper.h"
#include "publisher/dwh/dwh_message.h"

namespace publisher {

/// The data warehouse's send queue. It is flushed every few seconds, and parked in the store while the game
/// is stopped, so that what is unsent outlives the run. When it is full the oldest envelope gives way. An
/// envelope whose answer got lost is sent again; the warehouse can tell by its `apiId`.
///
/// Safe on any thread, except where a member says otherwise.
class MessageSender final : public TSingleton<MessageSender> {
public:
    /// The store's key for the parked envelopes.
    static constexpr const char* CachedRequestList = "Request_Queue";

    MessageSender();

    void Enqueue(const DwhMessage& message);
    /// Sends ahead of the queue, on a new thread; only a failure puts the envelope in the queue. Main thread
    /// only.
    void SendNow(const DwhMessage& message);

    /// Sends envelopes until none is left or three in a row have failed, which slows the flush for the rest
    /// of the run. One that fails goes to the back. Blocks meanwhile.
    void FlushQueue();

    /// Moves the queue into the store, behind whatever is parked there.
    void SaveRequest();
    /// Moves what is parked to the back of the queue.
    void LoadRequests();

    /// Waits until no envelope is on its way, but no longer than `limit`.
    void AwaitDeliveries(std::chrono::milliseconds limit);

private:
    static constexpr std::size_t kMaxSize = 100;

    /// Sends an envelope that has been counted as on its way, and answers whether that is the end of it.
    bool Deliver(const DataWrapper& envelope);
    void CountDeliveries(int change);

    TLimitQueue<DataWrapper> _waitingQueue{kMaxSize};
    std::shared_ptr<RepeatAction> _flushing;

    std::mutex _deliveriesMutex;
    std::condition_variable _deliveriesChanged;
    int _deliveries = 0;
};

} // namespace publisher
