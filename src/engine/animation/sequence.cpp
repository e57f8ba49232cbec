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

Sequence::Sequence(const Object& owner) : Sequence(std::make_shared<Steps>(owner.Lifetime())) {}

Sequence::Sequence(const std::shared_ptr<Steps>& steps) : Tween(steps), _steps(steps) {}

Sequence Sequence::Append(const Tween& step) const {
    return Add(step._timeline.lock(), false);
}

Sequence Sequence::Join(const Tween& step) const {
    return Add(step._timeline.lock(), true);
}

Sequence Sequence::AppendCallback(Delegate<> callback) const {
    if (const auto steps = _steps.lock()) {
        const std::shared_ptr<Timeline> instant = steps->MakeInstant();
        instant->settings.onComplete = std::move(callback);
        steps->Add(instant, false);
    }
    return *this;
}

Sequence Sequence::Add(const std::shared_ptr<Timeline>& step, bool alongside) const {
    if (const auto steps = _steps.lock(); steps && step) {
        steps->Add(step, alongside);
    }
    return *this;
}

} // namespace engine
