#pragma once
// Random numbers in [0, 1), like the runtime's Rnd; seeded from the clock,
// replaceable by a fixed sequence in tests.
#include <QList>
#include <QRandomGenerator>

namespace n7v {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double next() = 0;  // in [0, 1)
};

class SystemRandom final : public RandomSource {
public:
    SystemRandom();
    double next() override { return generator_.generateDouble(); }

private:
    QRandomGenerator generator_;
};

// Repeats the given values in order, for tests.
class FixedRandom final : public RandomSource {
public:
    explicit FixedRandom(QList<double> values)
        : values_(std::move(values))
    {
    }
    double next() override
    {
        if (values_.isEmpty()) return 0.0;
        const double v = values_[index_ % values_.size()];
        ++index_;
        return v;
    }

private:
    QList<double> values_;
    qsizetype index_ = 0;
};

RandomSource& apprandom();
void setapprandom(RandomSource* source);  // nullptr restores the seeded source

}  // namespace n7v
