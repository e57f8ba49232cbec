#include "engine/animation/sequence.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {

class Sequence::Steps final : public Timeline {
public:
    using Timeline::Timeline;

    void Add(const std::shared_ptr<Timeline>& timeline, bool alongside) {
        const Span start = alongside && !_steps.empty() ? _steps.back().start : _length;
        _length = std::max(_length, start + timeline->TotalLength());
        timeline->settings.nested = true;
        _steps.push_back({start, timeline});
    }

    bool HasLostOwner() const override {
        return Timeline::HasLostOwner() ||
               std::ranges::any_of(_steps, [](const Step& step) { return step.timeline->HasLostOwner(); });
    }

    /// A step that takes no time and belongs to the same owner.
    std::shared_ptr<Timeline> MakeInstant() const { return std::make_shared<Steps>(OwnerLifetime()); }

private:
    struct Step {
        Span start;
        std::shared_ptr<Timeline> timeline;
    };

    Span RoundLength() const override { return _length; }

    void Show(int /*round*/, Span time) override {
        for (std::size_t i = 0; i < _steps.size() && _steps[i].start <= time && !IsInterrupted(); ++i) {
            _steps[i].timeline->AdvanceTo(time - _steps[i].start);
        }
    }

    void StartOver() override {
        for (const Step& step : _steps) {
            step.timeline->Rewind();
        }
    }

    std::vector<Step> _steps; ///< In order of start.
    Span _length{0};
};

Sequence::Sequence(const Object& owner) : Tween(std::make_shared<Steps>(owner.Lifetime())) {}

std::shared_ptr<Sequence::Steps> Sequence::LockSteps() const {
    return std::static_pointer_cast<Steps>(_timeline.lock());
}

Sequence Sequence::Append(const Tween& step) const {
    return Add(step._timeline.lock(), false);
}

Sequence Sequence::Join(const Tween& step) const {
    return Add(step._timeline.lock(), true);
}

Sequence Sequence::AppendCallback(Delegate<> callback) const {
    if (const auto steps = LockSteps()) {
        const std::shared_ptr<Timeline> instant = steps->MakeInstant();
        instant->settings.onComplete = std::move(callback);
        steps->Add(instant, false);
    }
    return *this;
}

Sequence Sequence::Add(const std::shared_ptr<Timeline>& step, bool alongside) const {
    if (const auto steps = LockSteps(); steps && step) {
        steps->Add(step, alongside);
    }
    return *this;
}

} // namespace engine
