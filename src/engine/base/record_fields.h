#pragma once

#include <string_view>
#include <type_traits>

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

namespace engine {

/// The descriptions of a record's fields, public or not, inherited ones first.
template <class Record>
using RecordFields =
    boost::describe::describe_members<std::remove_const_t<Record>,
                                      boost::describe::mod_any_access | boost::describe::mod_inherited>;

/// Calls `visit(name, field)` for each field of a record that is declared to Boost.Describe.
template <class Record, class Visitor>
void ForEachRecordField(Record& record, Visitor visit) {
    static_assert(boost::describe::has_describe_members<std::remove_const_t<Record>>::value,
                  "declare the record with BOOST_DESCRIBE_STRUCT");
    boost::mp11::mp_for_each<RecordFields<Record>>(
        [&](auto field) { visit(std::string_view(field.name), record.*field.pointer); });
}

} // namespace engine
