/*
 * Keeps one running total of picture bytes held, which each charge adjusts by its own change.
 */
#include "platform/picture_budget.h"

uint64_t PictureBudget = DefaultPictureBudget;

namespace {
uint64_t Held = 0;
}  // namespace

uint64_t PictureBytesHeld() { return Held; }

// Comparing Held first keeps the subtraction from wrapping when the budget is below it.
bool PictureBudgetAllows(uint64_t Bytes) { return Held <= PictureBudget && Bytes <= PictureBudget - Held; }

TPictureCharge& TPictureCharge::operator=(TPictureCharge&& Other) noexcept {
    if (this != &Other) {
        Set(0);
        FBytes = Other.FBytes;
        Other.FBytes = 0;
    }
    return *this;
}

void TPictureCharge::Set(uint64_t Bytes) {
    Held = Held - FBytes + Bytes;
    FBytes = Bytes;
}
