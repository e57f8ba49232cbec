#pragma once

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <utility>

#include <boost/iterator/transform_iterator.hpp>

/// Replacement of equal elements in any standard container. A null `source` is a `std::invalid_argument`.
namespace Extensions {

template <class List>
List& RequireSource(List* source) {
    if (source == nullptr) {
        throw std::invalid_argument("The argument \"source\" is missing");
    }
    return *source;
}

/// Replaces the first `oldValue`, and answers its index, or -1 when there is none.
template <class List>
int Replace(List* source, const typename List::value_type& oldValue,
            const typename List::value_type& newValue) {
    List& list = RequireSource(source);
    const auto found = std::ranges::find(list, oldValue);
    if (found == list.end()) {
        return -1;
    }
    *found = newValue;
    return static_cast<int>(std::distance(list.begin(), found));
}

/// `oldValue` is copied, so it may be an element of the list.
template <class List>
void ReplaceAll(List* source, typename List::value_type oldValue, const typename List::value_type& newValue) {
    std::ranges::replace(RequireSource(source), oldValue, newValue);
}

/// Reads a container as it is at the time of each pass, with one value in place of another.
template <class Sequence>
class ReplacedSequence {
public:
    using value_type = typename Sequence::value_type;

    ReplacedSequence(const Sequence& source, value_type oldValue, value_type newValue)
        : _source(&source), _substitute{std::move(oldValue), std::move(newValue)} {}

    auto begin() const { return boost::make_transform_iterator(_source->begin(), _substitute); }
    auto end() const { return boost::make_transform_iterator(_source->end(), _substitute); }

private:
    struct Substitute {
        value_type operator()(const value_type& element) const { return element == from ? to : element; }

        value_type from;
        value_type to;
    };

    const Sequence* _source;
    Substitute _substitute;
};

/// For a read-only `source`: changes nothing, and answers a view that `source` must outlive.
template <class Sequence>
[[nodiscard]] ReplacedSequence<Sequence> Replace(const Sequence* source,
                                                 const typename Sequence::value_type& oldValue,
                                                 const typename Sequence::value_type& newValue) {
    return {RequireSource(source), oldValue, newValue};
}

} // namespace Extensions
