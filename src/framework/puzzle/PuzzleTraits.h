/*
 * Stacks optional abilities onto a record type: each layer derives from its base and from an
 * interface, so a caller can use the ability without knowing the concrete kind. A layer's loading,
 * updating, comparing, describing and validating call the base first and then treat its own field,
 * so one call on the finished record runs through the whole stack. The help layers share one flag
 * file and tell their entries apart by key.
 */
#pragma once

#include <QStringList>

#include "framework/puzzle/BasePuzzleData.h"
#include "framework/save/Saves.h"

// What a record kind may offer, each as an interface and as a layer that implements it:
// `class NumericalPuzzleSo : public WithSolution<WithHint<BasePuzzleData>>`.

class IDetailedHint {
public:
    virtual bool IsHintUnlocked() const = 0;
    virtual QString HintExplained() const = 0;
    // With `writeToFile` false the unlock stays out of the hints file, but is still part of the
    // record's own JSON.
    virtual void UnlockHint(bool writeToFile) = 0;

protected:
    // Protected and not virtual, so a record cannot be deleted through a pointer to this
    // interface.
    ~IDetailedHint() = default;
};

class IDetailedSolution {
public:
    virtual bool IsSolutionUnlocked() const = 0;
    virtual QString SolutionExplained() const = 0;
    virtual void UnlockSolution(bool writeToFile) = 0;

protected:
    ~IDetailedSolution() = default;
};

/// A generated puzzle remembers how long it has been played, and so resumes with its time.
class IEndlessProperties {
public:
    virtual Seconds CurrentTime() const = 0;
    virtual void SetCurrentTime(Seconds seconds) = 0;

protected:
    ~IEndlessProperties() = default;
};

/// Lines of help that the player can buy.
struct Explanation {
    void Unlock(const QString& saveKey, bool writeToFile);
    // A key that was never saved sets the flag to false, the default of the load; a load that
    // fails leaves the flag as it was.
    void LoadUnlocked(const QString& saveKey);

    QStringList lines;
    bool isUnlocked = false;
};

// Adds a hint to a record kind. `Base` has to offer the data methods called below and a
// `UniqueIdentifier`, from which the save key is made.
template <class Base>
class WithHint : public Base, public IDetailedHint {
public:
    bool IsHintUnlocked() const override { return hint.isUnlocked; }
    QString HintExplained() const override { return hint.lines.join('\n'); }
    void UnlockHint(bool writeToFile) override { hint.Unlock(HintKey(), writeToFile); }

    void LoadAssetData() override {
        Base::LoadAssetData();
        hint.LoadUnlocked(HintKey());
    }

    void UpdateAsset(const BasePuzzleData& other) override {
        Base::UpdateAsset(other);
        // Both runtime types must be equal before the unchecked cast, since another kind may have
        // no such layer. Only the lines are taken over, so the unlocked flag of this record stays.
        if (typeid(other) == typeid(*this)) hint.lines = static_cast<const WithHint&>(other).hint.lines;
    }

    bool IsDataDifferent(const BasePuzzleData* other) const override {
        // The cast is unchecked and runs only when `Base` reports no difference, so by then
        // `other` has to be a record with this layer.
        return Base::IsDataDifferent(other) || hint.lines != static_cast<const WithHint*>(other)->hint.lines;
    }

    void Describe(Json::Fields& fields) override {
        Base::Describe(fields);
        // Reading throws if either field is missing, so a record without help still needs false
        // and an empty list.
        fields("hintUnlocked", hint.isUnlocked);
        fields("hintExplained", hint.lines);
    }

protected:
    Explanation hint;

private:
    QString HintKey() const { return SavingData::Puzzles::HintStatusKey(this->UniqueIdentifier()); }
};

// Works as the hint layer does, with its own key and field names, so that both can sit on one
// record without overwriting each other.
template <class Base>
class WithSolution : public Base, public IDetailedSolution {
public:
    bool IsSolutionUnlocked() const override { return solution.isUnlocked; }
    QString SolutionExplained() const override { return solution.lines.join('\n'); }
    void UnlockSolution(bool writeToFile) override { solution.Unlock(SolutionKey(), writeToFile); }

    void LoadAssetData() override {
        Base::LoadAssetData();
        solution.LoadUnlocked(SolutionKey());
    }

    void UpdateAsset(const BasePuzzleData& other) override {
        Base::UpdateAsset(other);
        if (typeid(other) == typeid(*this))
            solution.lines = static_cast<const WithSolution&>(other).solution.lines;
    }

    bool IsDataDifferent(const BasePuzzleData* other) const override {
        return Base::IsDataDifferent(other) ||
               solution.lines != static_cast<const WithSolution*>(other)->solution.lines;
    }

    void Describe(Json::Fields& fields) override {
        Base::Describe(fields);
        fields("solutionUnlocked", solution.isUnlocked);
        fields("solutionExplained", solution.lines);
    }

protected:
    Explanation solution;

private:
    QString SolutionKey() const { return SavingData::Puzzles::SolutionStatusKey(this->UniqueIdentifier()); }
};

// Carries the played time inside the record's JSON, so it is saved and restored with the puzzle
// and needs no key of its own.
template <class Base>
class WithTime : public Base, public IEndlessProperties {
public:
    Seconds CurrentTime() const override { return currentTime; }
    void SetCurrentTime(Seconds seconds) override { currentTime = seconds; }

    void Describe(Json::Fields& fields) override {
        Base::Describe(fields);
        fields("currentTime", currentTime);
    }

    void Validate() const override {
        Base::Validate();
        // Runs after all fields are read. 0 passes, -1 is refused, and the upper limit keeps the
        // time within what an `int` can hold.
        Json::Require(currentTime >= 0 && currentTime <= std::numeric_limits<int>::max(),
                      "an impossible time");
    }

private:
    Seconds currentTime = 0;
};
