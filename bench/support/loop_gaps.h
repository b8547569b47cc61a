#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include <QElapsedTimer>
#include <QTimer>

// How long the event loop of this thread stalls: the gaps between ticks of a precise timer.
class LoopGaps {
public:
    explicit LoopGaps(int interval_ms)
    {
        tick_.setTimerType(Qt::PreciseTimer);
        tick_.setInterval(interval_ms);
        QObject::connect(&tick_, &QTimer::timeout, [this] {
            const qint64 now = clock_.nsecsElapsed();
            gaps_.push_back(double(now - last_) / 1e6);
            last_ = now;
        });
    }

    void start()
    {
        clock_.start();
        last_ = clock_.nsecsElapsed();
        tick_.start();
    }
    void stop() { tick_.stop(); }

    int ticks() const { return static_cast<int>(gaps_.size()); }
    double longest_ms() const { return gaps_.empty() ? 0 : *std::max_element(gaps_.begin(), gaps_.end()); }
    // The gap that `percent` of the gaps do not pass.
    double percentile_ms(int percent) const
    {
        if (gaps_.empty())
            return 0;
        std::vector<double> sorted = gaps_;
        std::sort(sorted.begin(), sorted.end());
        return sorted[std::min(sorted.size() - 1, sorted.size() * static_cast<std::size_t>(percent) / 100)];
    }

private:
    QTimer tick_;
    QElapsedTimer clock_;
    qint64 last_ = 0;
    std::vector<double> gaps_;
};
