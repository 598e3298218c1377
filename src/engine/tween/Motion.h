#pragma once

#include <QEasingCurve>
#include <QPointer>
#include <QVector4D>
#include <functional>
#include <memory>

namespace engine {

/// Something to call for as long as its context object lives.
struct Callback {
    void operator()() const;

    QPointer<QObject> context;
    std::function<void()> action;
};

/// The state behind a `Tween` handle: a stretch of time with a delay, loops and an easing.
/// On its own, with `onComplete`, it is a timeline's callback.
class Motion {
public:
    virtual ~Motion() = default;

    /// Delay and loops included; infinite for endless loops.
    double Length() const;
    /// Moves to this many seconds after the start of the delay.
    void Seek(double parTime);
    /// Back to the start values, ready to play again.
    virtual void Rewind();
    virtual bool HasLiveTarget() const { return target || onComplete.context; }
    bool IsKilled() const { return isKilled || (parent && parent->IsKilled()); }

    double duration = 0;
    double delay = 0;
    double elapsed = 0;
    int loops = 1;
    bool isYoyo = false;
    bool isKilled = false;
    bool isPaused = false;
    bool isStarted = false;
    bool isComplete = false;
    bool isNested = false;
    /// Seeks only in frames in which the ambient clock steps.
    bool isAmbient = false;
    qint64 madeInFrame = 0;
    QEasingCurve easing;
    QPointer<QObject> target;
    const Motion* parent = nullptr;
    Callback onStart, onUpdate, onComplete;

protected:
    virtual void Begin() {}
    /// The progress is eased, and may overshoot.
    virtual void Apply(double) {}
    virtual void BeginNextLoop() {}

private:
    int currentLoop = 0;
};

/// Drives one value of a target, of up to four components.
class Step : public Motion {
public:
    /// The step runs from its end value to the value that the target has now.
    void Reverse();

    std::function<QVector4D()> get;
    std::function<void(QVector4D)> set;
    /// The value at some progress, for movements that are no straight line to `end`.
    std::function<QVector4D(QVector4D parStart, double parProgress)> shape;
    QVector4D end;
    bool isRelative = false;
    /// The components are a quaternion.
    bool isRotation = false;

private:
    void Begin() override;
    void Apply(double parProgress) override;
    QVector4D ValueAt(double parProgress) const;
    QVector4D EndFrom(QVector4D parBase) const;

    QVector4D start;
    bool hasStart = false;
};

/// Motions placed along one time line.
class Sequence : public Motion {
public:
    ~Sequence() override;

    void Insert(double parTime, std::shared_ptr<Motion> parMotion);
    void Rewind() override;
    bool HasLiveTarget() const override;

    double lastInsertTime = 0;

private:
    struct Entry {
        double time;
        std::shared_ptr<Motion> motion;
    };

    void Apply(double parProgress) override;
    void BeginNextLoop() override;

    std::vector<Entry> entries;
    double position = 0;
};

} // namespace engine
