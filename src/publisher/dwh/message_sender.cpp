/*
 * Carries wrapped messages from the queue to the warehouse, on a timer or at once on a thread of
 * their own. Both ways end in `Deliver`, which puts a failed envelope back in the queue. The count
 * of deliveries under way lets a shutdown wait for them before it parks the queue in the store.
 */
#include "publisher/dwh/message_sender.h"

#include <algorithm>

#include "publisher/core/t_data.h"
#include "publisher/core/tavisk_main.h"
#include "publisher/core/workers.h"
#include "publisher/dwh/dwh_constants.h"

namespace publisher {
namespace {

constexpr std::chrono::seconds kFlushPeriod{5};
constexpr std::chrono::seconds kSlowFlushPeriod{30};
constexpr int kLongestFailureStreak = 3;

using Envelopes = std::vector<DataWrapper>;

} // namespace

MessageSender::MessageSender()
    : _flushing(std::make_shared<RepeatAction>([this] { FlushQueue(); }, kFlushPeriod)) {
    LoadRequests();
    TaviskMain::OnGameStopHandled().Add({this, &MessageSender::SaveRequest});
    TaviskMain::OnGameContinue().Add({this, &MessageSender::LoadRequests});
    _flushing->Schedule();
}

void MessageSender::Enqueue(const DwhMessage& message) {
    _waitingQueue.Enqueue(message.Wrap());
}

void MessageSender::SendNow(const DwhMessage& message) {
    if (!DwhConstants::Domain().empty()) {
        // Counted before the thread starts, so that `AwaitDeliveries` cannot see zero in between.
        // The message is wrapped here because it may be gone when the thread runs.
        CountDeliveries(+1);
        Workers::Instance().RunInNewThread([this, envelope = message.Wrap()] { Deliver(envelope); });
    }
}

void MessageSender::FlushQueue() {
    for (int streak = 0; streak < kLongestFailureStreak;) {
        const auto envelope = TaviskMain::ApplicationRunning() ? _waitingQueue.TryDequeue() : std::nullopt;
        if (!envelope) {
            return;
        }
        CountDeliveries(+1);
        // A success resets the streak: two failures, a success and a failure leave it at 1.
        streak = Deliver(*envelope) ? 0 : streak + 1;
    }
    _flushing->SetTimeSpan(kSlowFlushPeriod);
}

bool MessageSender::Deliver(const DataWrapper& envelope) {
    const bool sent = Attempt([&] { envelope.Send(); }) == nullptr;
    if (!sent) {
        // Requeued before the count drops, so whoever waited for zero finds the envelope in the
        // queue and can save it.
        _waitingQueue.Enqueue(envelope);
    }
    CountDeliveries(-1);
    return sent;
}

void MessageSender::SaveRequest() {
    TData::Instance().Compute<Envelopes>(CachedRequestList, [this](const std::optional<Envelopes>& stored) {
        Envelopes parked = stored.value_or(Envelopes());
        const Envelopes waiting = _waitingQueue.Clear();
        // Joining the two must not become a way round the queue's bound.
        const std::size_t limit = std::max({kMaxSize + 1, parked.size(), waiting.size()});
        parked.insert(parked.end(), waiting.begin(), waiting.end());
        // Drops the oldest, which are at the front. With 90 parked and 60 waiting the limit is
        // 101, so 49 of the 150 go.
        parked.erase(parked.begin(),
                     parked.end() - static_cast<std::ptrdiff_t>(std::min(limit, parked.size())));
        return parked;
    });
}

void MessageSender::LoadRequests() {
    using Parked = std::optional<Envelopes>;
    TData::Instance().ComputeIfPresent<Parked>(CachedRequestList, [this](const Parked& parked) {
        _waitingQueue.EnqueueAll(parked.value_or(Envelopes()));
        // The empty value replaces the list, so another load does not queue the same envelopes
        // twice.
        return Parked();
    });
}

void MessageSender::CountDeliveries(int change) {
    const std::scoped_lock lock(_deliveriesMutex);
    _deliveries += change;
    _deliveriesChanged.notify_all();
}

void MessageSender::AwaitDeliveries(std::chrono::milliseconds limit) {
    std::unique_lock lock(_deliveriesMutex);
    _deliveriesChanged.wait_for(lock, limit, [this] { return _deliveries == 0; });
}

} // namespace publisher
