#include "publisher/core/toolkit/sequences.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/base/type_name.h"

namespace publisher {
namespace {

void ThrowIfFailed(const Sequence& sequence) {
    if (sequence.Failed()) {
        std::rethrow_exception(sequence.Exception());
    }
}

} // namespace

Steps ChainSequence::Enumerator() {
    for (const std::shared_ptr<Sequence>& sequence : _sequences) {
        _runningSequence = sequence;
        co_yield sequence;
        ThrowIfFailed(*sequence);
    }
}

void ChainSequence::OnException(const std::exception_ptr& /*error*/) {
    if (_runningSequence) {
        _runningSequence->Cancel();
    }
}

Steps MultiSequence::Enumerator() {
    while (true) {
        bool advanced = false;
        for (const std::shared_ptr<Sequence>& sequence : _sequences) {
            if (sequence->MoveNext()) {
                advanced = true;
                ThrowIfFailed(*sequence);
            }
        }
        if (!advanced) {
            co_return;
        }
        co_yield {};
    }
}

Steps MultiSequence::WaitOne() {
    while (std::ranges::none_of(_sequences, &Sequence::Done) && MoveNext()) {
        co_yield {};
    }
    CancelMembers();
}

void MultiSequence::OnException(const std::exception_ptr& /*error*/) {
    CancelMembers();
}

void MultiSequence::CancelMembers() {
    std::ranges::for_each(_sequences, &Sequence::Cancel);
}

Steps WaitForFrame::Enumerator() {
    for (int frame = 0; frame < _frames; ++frame) {
        co_yield {};
    }
}

void WithPlainValue(const std::any& value, const std::function<void(const engine::Json&)>& use) {
    const auto useIfOneOf = [&]<class... Types>(Types...) {
        return ((value.type() == typeid(Types) && (use(std::any_cast<Types>(value)), true)) || ...);
    };
    if (!useIfOneOf(std::string(), "", false, 0, std::int64_t(), 0.0F, 0.0)) {
        throw SequenceException("Cannot convert a " + engine::FullTypeName(value.type()));
    }
}

} // namespace publisher
