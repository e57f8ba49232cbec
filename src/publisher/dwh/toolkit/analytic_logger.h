/*
 * Gives the lines of the analytics log a colour of their own.
 */
#pragma once

#include "publisher/core/toolkit/tavisk_log.h"

namespace publisher {

class AnalyticLogger final : public TaviskLog<AnalyticLogger> {
public:
    std::optional<std::string_view> GetColor() const override { return "#35adcf"; }
};

} // namespace publisher
