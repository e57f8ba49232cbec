#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>
#include <thread>
#include <tuple>
#include <utility>

#include "engine/scene/main_thread.h"

namespace support {

/// One kind of request to a fake service. It is answered in the next frame with the values it was made with,
/// until a test sets others or holds the answers back.
template <class... Values>
class ScriptedCall {
public:
    explicit ScriptedCall(Values... values) { WillAnswer(std::move(values)...); }

    void WillAnswer(Values... values) { _automatic.emplace(std::move(values)...); }

    /// Requests from now on wait for `Answer`.
    void Hold() { _automatic.reset(); }

    /// How many requests there have been.
    int Count() const { return _count; }

    /// Answers the oldest waiting request before it returns. Throws when there is none.
    void Answer(Values... values) { TakeWaiting()(std::move(values)...); }

    /// As `Answer`, on a thread that is not the main one.
    void AnswerOnWorker(Values... values) { const std::jthread worker(TakeWaiting(), std::move(values)...); }

    /// For the fake: takes a request.
    void Ask(std::function<void(Values...)> callback) {
        ++_count;
        if (!_automatic) {
            _waiting.push_back(std::move(callback));
            return;
        }
        engine::MainThread::Instance().Post(
            [callback = std::move(callback), values = *_automatic] { std::apply(callback, values); });
    }

private:
    std::function<void(Values...)> TakeWaiting() {
        if (_waiting.empty()) {
            throw std::logic_error("No request is waiting for an answer");
        }
        auto callback = std::move(_waiting.front());
        _waiting.pop_front();
        return callback;
    }

    std::optional<std::tuple<Values...>> _automatic;
    std::deque<std::function<void(Values...)>> _waiting;
    int _count = 0;
};

} // namespace support
