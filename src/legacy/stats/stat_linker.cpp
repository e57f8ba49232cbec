#include "legacy/stats/stat_linker.h"

#include "engine/base/saturate.h"

namespace legacy {

StatLinker::StatLinker(Stat& stat) : _linkedStat(stat) {
    if (auto* changing = dynamic_cast<IStatValueChange*>(&stat)) {
        _listener =
            changing->OnValueChange().Add([this](const engine::Object&) { _onValueChange.Raise(*this); });
    }
}

StatLinker::~StatLinker() {
    if (auto* changing = dynamic_cast<IStatValueChange*>(_linkedStat.Get())) {
        changing->OnValueChange().Remove(_listener);
    }
}

int StatLinkerBasic::Value() const {
    return LinkedStat() ? engine::SaturatedTruncation(LinkedStat()->StatValue() * _ratio) : 0;
}

} // namespace legacy
