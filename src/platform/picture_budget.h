// One budget of decoded picture memory over everything held at once: sprite and tile sets, the intro and
// ending pictures, the surfaces built from them and their flash and mirror copies. A picture that would
// take the total past it is refused, as one that cannot be read is.
#pragma once
#include <cstdint>

// Far above the largest scene of real data (a level holds a few tens of MB of pictures), far below what a
// data folder of pictures that each declare 64 million pixels would hold.
constexpr uint64_t DefaultPictureBudget = 512ull << 20;
// The budget in bytes (tests lower it).
extern uint64_t PictureBudget;

// Bytes of the budget held now.
uint64_t PictureBytesHeld();
// True when Bytes more fit within the budget.
bool PictureBudgetAllows(uint64_t Bytes);

// A share of the budget, given back when it is destroyed or set anew. Moves with its owner.
class TPictureCharge {
public:
    TPictureCharge() = default;
    TPictureCharge(const TPictureCharge&) = delete;
    TPictureCharge& operator=(const TPictureCharge&) = delete;
    TPictureCharge(TPictureCharge&& Other) noexcept : FBytes(Other.FBytes) { Other.FBytes = 0; }
    TPictureCharge& operator=(TPictureCharge&& Other) noexcept;
    ~TPictureCharge() { Set(0); }

    // Holds Bytes from now on. Not checked: the holder has checked PictureBudgetAllows before allocating.
    void Set(uint64_t Bytes);
    uint64_t Bytes() const { return FBytes; }

private:
    uint64_t FBytes = 0;
};
