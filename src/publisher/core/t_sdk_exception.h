#pragma once

#include <exception>
#include <stdexcept>
#include <utility>

namespace publisher {

class TSdkException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Runs `work` and answers its failure, if it has one, instead of passing it on.
template <class Work>
std::exception_ptr Attempt(Work&& work) {
    try {
        std::forward<Work>(work)();
        return nullptr;
    } catch (const std::exception&) {
        return std::current_exception();
    }
}

} // namespace publisher
