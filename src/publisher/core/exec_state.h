#pragma once

namespace publisher {

/// How far a start-up or a fetch has got.
enum class ExecState { NotStarted, Processing, Succeed, Failed };

namespace ExecStates {

constexpr bool CanStart(ExecState state) {
    return state == ExecState::NotStarted || state == ExecState::Failed;
}

} // namespace ExecStates
} // namespace publisher
