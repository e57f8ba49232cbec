#pragma once

#include <algorithm>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <boost/describe/class.hpp>

/// A hash map that records store as two parallel lists, "keys" and "values".
template <class Key, class Value>
class SerializableDictionary : public std::unordered_map<Key, Value> {
public:
    struct StoredForm {
        std::vector<Key> keys;
        std::vector<Value> values;

        BOOST_DESCRIBE_CLASS(StoredForm, (), (keys, values), (), ())
    };

    StoredForm ToStoredForm() const {
        StoredForm form;
        for (const auto& [key, value] : *this) {
            form.keys.push_back(key);
            form.values.push_back(value);
        }
        return form;
    }

    /// Ignores the tail of the longer list. Of a repeated key, the later value counts.
    void LoadStoredForm(StoredForm form) {
        this->clear();
        for (std::size_t i = 0; i < std::min(form.keys.size(), form.values.size()); ++i) {
            this->insert_or_assign(std::move(form.keys[i]), std::move(form.values[i]));
        }
    }
};

using StringStringDictionary = SerializableDictionary<std::string, std::string>;
using StringIntDictionary = SerializableDictionary<std::string, int>;
