#pragma once

#include <any>
#include <memory>
#include <vector>

#include "engine/io/json.h"
#include "publisher/core/config_value.h"
#include "publisher/core/sequence.h"

namespace publisher {

/// Runs its sequences one after another. One that fails ends the chain, which keeps no failure itself.
class ChainSequence final : public Sequence {
public:
    explicit ChainSequence(std::vector<std::shared_ptr<Sequence>> sequences)
        : _sequences(std::move(sequences)) {}

private:
    Steps Enumerator() override;
    void OnException(const std::exception_ptr& error) override;

    std::vector<std::shared_ptr<Sequence>> _sequences;
    std::shared_ptr<Sequence> _runningSequence;
};

/// Steps all its sequences together. One that fails cancels the others.
class MultiSequence final : public Sequence {
public:
    explicit MultiSequence(std::vector<std::shared_ptr<Sequence>> sequences)
        : _sequences(std::move(sequences)) {}

    /// Advances this sequence until one member is done, and then cancels the others.
    Steps WaitOne();

private:
    Steps Enumerator() override;
    void OnException(const std::exception_ptr& error) override;
    void CancelMembers();

    std::vector<std::shared_ptr<Sequence>> _sequences;
};

class WaitForFrame final : public Sequence {
public:
    explicit WaitForFrame(int frames) : _frames(frames) {}

private:
    Steps Enumerator() override;

    int _frames;
};

/// Hands a text, a number or a truth value to `use` as JSON. Throws for any other value.
void WithPlainValue(const std::any& value, const std::function<void(const engine::Json&)>& use);

/// A `Kind` of sequence whose root routine yields values of `T`.
template <class T, std::derived_from<Sequence> Kind = Sequence>
class SequenceOf : public Kind {
public:
    using Kind::Kind;

    /// Throws the sequence's failure, if it has one. Texts, numbers and truth values convert to each other,
    /// and nothing reads as an empty `T`.
    T TypedCurrent() const {
        if (this->Failed()) {
            std::rethrow_exception(this->Exception());
        }
        const std::any& current = this->Current();
        if constexpr (requires(const engine::Json& json, T field) { AssignConfigValue(json, field); }) {
            if (current.has_value() && current.type() != typeid(T)) {
                T converted{};
                WithPlainValue(current,
                               [&](const engine::Json& json) { AssignConfigValue(json, converted); });
                return converted;
            }
        }
        return current.has_value() ? std::any_cast<T>(current) : T();
    }
};

template <class T>
using SeqWrap = SequenceOf<T, SequenceWrap>;

} // namespace publisher
